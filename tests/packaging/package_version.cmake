# The Debian package carries the version the application shows: the first entry of
# debian/changelog names VERSION.

file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^ventora \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG}: not a changelog entry of ventora: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG} is at version ${CMAKE_MATCH_1}, the application at ${VERSION}")
endif()
