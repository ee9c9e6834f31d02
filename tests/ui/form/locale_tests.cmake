# The window under the regional settings of a desktop session. Each run of locale_keyboard_tests
# gets its locale from the environment, as a user's session hands it to the program, with the
# C library's locale generated into the build tree (no root needed; LOCPATH points there).
add_executable(locale_keyboard_tests form/locale_keyboard_test.cpp)
target_link_libraries(locale_keyboard_tests PRIVATE rivantix_ui_test_support)

set(RIVANTIX_LOCALE_DIR ${CMAKE_CURRENT_BINARY_DIR}/locale)
add_test(NAME locales_generate
         COMMAND ${CMAKE_COMMAND} -D DIR=${RIVANTIX_LOCALE_DIR} -D "LOCALES=de_DE;en_US"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/form/generate_locales.cmake)
set_tests_properties(locales_generate PROPERTIES FIXTURES_SETUP locales)

# Runs the suites of FILTER with the locale variables of ARGN (as ENVIRONMENT_MODIFICATION
# entries) and no others.
function(add_locale_run name filter)
  add_test(NAME locale_keyboard_${name} COMMAND locale_keyboard_tests --gtest_filter=${filter})
  set_tests_properties(locale_keyboard_${name} PROPERTIES
    FIXTURES_REQUIRED locales
    ENVIRONMENT_MODIFICATION
      "LC_ALL=unset:;LC_NUMERIC=unset:;LANGUAGE=unset:;LOCPATH=set:${RIVANTIX_LOCALE_DIR};${ARGN}")
endfunction()
add_locale_run(de "German/*:Keyboard.*" LANG=set:de_DE.UTF-8)
add_locale_run(en "English/*" LANG=set:en_US.UTF-8)
# English language with German number formats: the numbers follow LC_NUMERIC.
add_locale_run(en_german_numbers "German/*" LANG=set:en_US.UTF-8 LC_NUMERIC=set:de_DE.UTF-8)
