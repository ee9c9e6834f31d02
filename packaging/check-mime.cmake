# Builds a MIME database from the measuring point file's type alone and checks that the type is
# in it with its suffix. Called by ctest with SOURCE (the type's XML) and DIR (a folder of its own).
file(REMOVE_RECURSE "${DIR}")
file(MAKE_DIRECTORY "${DIR}/packages")
configure_file("${SOURCE}" "${DIR}/packages/rivantix.xml" COPYONLY)
execute_process(COMMAND update-mime-database "${DIR}" RESULT_VARIABLE result
                ERROR_VARIABLE error OUTPUT_VARIABLE output)
# It notes that the folder is not where desktops look; any error or warning fails.
if(NOT result EQUAL 0 OR error MATCHES "[Ee]rror|[Ww]arning|[Uu]nknown|[Ii]nvalid")
  message(FATAL_ERROR "update-mime-database: ${result} ${error}")
endif()
if(NOT EXISTS "${DIR}/application/x-rivantix.xml")
  message(FATAL_ERROR "the database has no application/x-rivantix")
endif()
file(READ "${DIR}/globs2" globs)
if(NOT globs MATCHES "application/x-rivantix:\\*\\.rivantix")
  message(FATAL_ERROR "the database does not give *.rivantix the type: ${globs}")
endif()
