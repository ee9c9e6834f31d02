# Installs the build into PREFIX and checks that every file lands in its standard place.
# Called by ctest with BUILD_DIR, PREFIX, APP_ID, ICON_SIZES and MODULES (relative to PREFIX).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected bin/rivantix ${MODULES} share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/mime/packages/${APP_ID}.xml
             share/icons/hicolor/scalable/apps/${APP_ID}.svg
             share/man/man1/rivantix.1.gz share/doc/rivantix/copyright
             share/doc/rivantix/changelog.Debian.gz share/lintian/overrides/rivantix)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(SEND_ERROR "not installed: ${path}")
  endif()
endforeach()
foreach(size IN LISTS ICON_SIZES)
  # The PNG header holds width and height as 32-bit big-endian numbers from byte 16 on.
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  if(EXISTS "${png}")
    file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      message(SEND_ERROR "${size}x${size}/apps/${APP_ID}.png is ${width} x ${height}")
    endif()
  endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/bin/rivantix" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(SEND_ERROR "bin/rivantix is not executable")
endif()

file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(REMOVE_ITEM installed ${expected})
if(installed)
  message(SEND_ERROR "installed but not expected: ${installed}")
endif()
