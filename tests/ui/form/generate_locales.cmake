# Compiles the C library locales LOCALES (e.g. de_DE) with UTF-8 into DIR/<locale>.UTF-8, from the
# sources of the Debian package locales. Called by ctest with DIR and LOCALES.
foreach(locale IN LISTS LOCALES)
  if(EXISTS "${DIR}/${locale}.UTF-8/LC_NUMERIC")
    continue()
  endif()
  file(MAKE_DIRECTORY "${DIR}")
  execute_process(COMMAND localedef -i ${locale} -f UTF-8 "${DIR}/${locale}.UTF-8"
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "localedef ${locale}: ${result} ${error} (package locales installed?)")
  endif()
endforeach()
