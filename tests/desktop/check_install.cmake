# Installs the build into PREFIX and checks that a desktop finds everything it needs there:
# the program, the launcher entry and the AppStream file (both passing their validators),
# and the icon as SVG and as PNG files of the size their folder names; and that a terminal
# finds ventora-cli, both manual pages and the shell completion.

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(app_id com.kelmar.Ventora)
set(desktop_file ${PREFIX}/share/applications/${app_id}.desktop)
set(metainfo_file ${PREFIX}/share/metainfo/${app_id}.metainfo.xml)
foreach(expected bin/ventora share/applications/${app_id}.desktop share/metainfo/${app_id}.metainfo.xml
                 share/icons/hicolor/scalable/apps/${app_id}.svg bin/ventora-cli share/man/man1/ventora.1
                 share/man/man1/ventora-cli.1 share/bash-completion/completions/ventora-cli
                 ${ZSH_COMPLETION_DIR}/_ventora-cli)
  if(NOT EXISTS ${PREFIX}/${expected})
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()

foreach(size 16 24 32 48 64 128 256 512)
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "not installed: ${png}")
  endif()
  # The PNG signature, then the IHDR chunk's width and height, 4 bytes each.
  file(READ ${png} signature LIMIT 8 HEX)
  file(READ ${png} dimensions OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${dimensions}" 0 8 width)
  string(SUBSTRING "${dimensions}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png}: not a ${size}x${size} PNG (${width}x${height})")
  endif()
endforeach()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_file} RESULT_VARIABLE valid OUTPUT_VARIABLE said
                ERROR_VARIABLE said)
if(NOT valid EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${said}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo_file} RESULT_VARIABLE valid
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT valid EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${said}")
endif()
message(STATUS "installed and valid: ${PREFIX}")
