# The Debian package carries the version the application shows: the first entry of
# debian/changelog names VERSION, or VERSION with a local suffix ("+guias1") for a package
# built for another service.

file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^ventora \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG}: not a changelog entry of ventora: ${first}")
endif()
set(package_version ${CMAKE_MATCH_1})
string(LENGTH "${VERSION}" length)
string(SUBSTRING "${package_version}" 0 ${length} head)
string(SUBSTRING "${package_version}" ${length} -1 suffix)
if(NOT head STREQUAL VERSION OR NOT suffix MATCHES "^(\\+[a-z][a-z0-9.]*)?$")
  message(FATAL_ERROR "${CHANGELOG} is at version ${package_version}, the application at ${VERSION}")
endif()
