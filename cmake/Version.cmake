# The version of the programs and of their desktop metadata, and the date of that release:
# the first entry of debian/changelog, which dch writes, so that a package given a version of
# its own (dch --local, 1.1.2+4+guias1) shows that version. A change to the changelog
# configures the build again.

set(VTA_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VTA_CHANGELOG})

file(STRINGS ${VTA_CHANGELOG} vta_changelog_lines)
set(VTA_APP_VERSION "")
set(VTA_APP_RELEASE_DATE "")
foreach(line IN LISTS vta_changelog_lines)
  if(VTA_APP_VERSION STREQUAL "")
    if(NOT line MATCHES "^ventora \\(([0-9][A-Za-z0-9.+~]*)\\) ")
      message(FATAL_ERROR "${VTA_CHANGELOG}: the first line is not an entry of ventora: ${line}")
    endif()
    set(VTA_APP_VERSION ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month LESS 0)
      message(FATAL_ERROR "${VTA_CHANGELOG}: no month in the first entry's date: ${line}")
    endif()
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    if(month LESS 10)
      set(month 0${month})
    endif()
    if(day MATCHES "^[0-9]$")
      set(day 0${day})
    endif()
    set(VTA_APP_RELEASE_DATE ${year}-${month}-${day})
    break()
  endif()
endforeach()
if(VTA_APP_RELEASE_DATE STREQUAL "")
  message(FATAL_ERROR "${VTA_CHANGELOG}: the first entry has no signature line with a date")
endif()

# project() takes the numbers only: 1.1.2+4 is 1.1.2 there, and AppStream's release too.
string(REGEX MATCH "^[0-9]+(\\.[0-9]+)*" VTA_APP_RELEASE_VERSION "${VTA_APP_VERSION}")
unset(vta_changelog_lines)
