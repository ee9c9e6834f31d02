# Starts the program with one command line and checks its exit status and what it printed.
# Called by ctest with PROGRAM, VERSION and CASE, one of the cases below. Every case runs without
# a display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset); those that need the
# application object to take Qt's own options first choose the offscreen platform by -platform;
# Qt may print notes of its own before their message.
set(unset_display --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)
if(CASE STREQUAL "help")
  set(arguments --help)
  set(expected_status 0)
  set(expected_stdout "^Usage: [^\n]*rivantix \\[options\\]\n.*-h, --help.*-v, --version")
  set(expected_stderr "^$")
elseif(CASE STREQUAL "version")
  set(arguments --version)
  set(expected_status 0)
  set(expected_stdout "^rivantix ${VERSION}\n$")
  set(expected_stderr "^$")
elseif(CASE STREQUAL "no_display")
  set(arguments)
  set(expected_status 1)
  set(expected_stdout "^$")
  set(expected_stderr "^rivantix: no display found [^\n]*\n$")
elseif(CASE STREQUAL "unreachable_display")
  # A display that is set but answers no connection: a local one, a remote one, and the X11
  # platform asked for by name.
  set(environments "DISPLAY=:177" "DISPLAY=127.0.0.1:177" "QT_QPA_PLATFORM=xcb")
  set(arguments)
  set(expected_status 1)
  set(expected_stdout "^$")
  set(expected_stderr "^rivantix: no display found [^\n]*\n$")
elseif(CASE STREQUAL "unknown_option_without_display")
  set(arguments --bogus)
  set(expected_status 1)
  set(expected_stdout "^$")
  set(expected_stderr "^rivantix: Unknown option 'bogus'\\.\n$")
elseif(CASE STREQUAL "unknown_option")
  set(arguments -platform offscreen --bogus)
  set(expected_status 1)
  set(expected_stdout "^$")
  set(expected_stderr "rivantix: Unknown option 'bogus'\\.\n$")
elseif(CASE STREQUAL "argument")
  set(arguments -platform offscreen flow.txt)
  set(expected_status 1)
  set(expected_stdout "^$")
  set(expected_stderr
      "rivantix: unexpected argument 'flow\\.txt'; the calculator takes none\\.\n$")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

# Each case runs once per environment; by default in one that changes nothing of note.
if(NOT DEFINED environments)
  set(environments "RIVANTIX_COMMAND_LINE_CASE=${CASE}")
endif()
foreach(environment IN LISTS environments)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${unset_display} ${environment} "${PROGRAM}"
                          ${arguments}
                  RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(what "${environment} rivantix ${arguments}")
  # An abort shows as a text ("Child aborted"), not as a number.
  if(NOT status STREQUAL "${expected_status}")
    message(SEND_ERROR "${what}: exit status '${status}', expected ${expected_status}")
  endif()
  if(NOT stdout MATCHES "${expected_stdout}")
    message(SEND_ERROR "${what}: standard output\n${stdout}\ndoes not match\n${expected_stdout}")
  endif()
  if(NOT stderr MATCHES "${expected_stderr}")
    message(SEND_ERROR "${what}: standard error\n${stderr}\ndoes not match\n${expected_stderr}")
  endif()
endforeach()
