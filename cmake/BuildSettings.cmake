# Build-time settings of the client, written into a generated header.

set(VTA_API_URL "https://guias.example.com/ventora/Servico.asmx"
    CACHE STRING "HTTPS address of the service's SOAP endpoint")
set(VTA_SERVICE_NAMESPACE "https://guias.example.com/ventora/"
    CACHE STRING "Namespace of the service's operations (an absolute URI ending in /)")
option(VTA_DEMO_MODE "Sign in against the built-in demonstration profiles instead of the service" OFF)
set(VTA_DEMO_USER "tavi" CACHE STRING "User name accepted by the demonstration sign-in")
set(VTA_DEMO_PASSWORD "lupo847" CACHE STRING "Password accepted by the demonstration sign-in")
set(VTA_EXTRA_CA_FILE "" CACHE FILEPATH "Extra trusted CA certificate (PEM), for the local stand-in service only")

if(NOT VTA_SERVICE_NAMESPACE MATCHES "^[A-Za-z][A-Za-z0-9+.-]*:.*/$")
  message(FATAL_ERROR "VTA_SERVICE_NAMESPACE must be an absolute URI ending in '/': ${VTA_SERVICE_NAMESPACE}")
endif()

# The build says which service its programs will speak to: nothing else does until sign-in.
message(STATUS "Service endpoint: ${VTA_API_URL}")
message(STATUS "Service namespace: ${VTA_SERVICE_NAMESPACE}")

# A release build never signs in with the demonstration profiles; asking for it
# there makes sign-in unavailable instead.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  set(VTA_RELEASE_BUILD ON)
else()
  set(VTA_RELEASE_BUILD OFF)
endif()

# The application's id, by which a desktop knows its launcher entry, AppStream file and
# icon (the files in desktop/ are named after it).
set(VTA_APP_ID "com.kelmar.Ventora")

function(vta_cpp_string out value)
  string(REPLACE "\\" "\\\\" escaped "${value}")
  string(REPLACE "\"" "\\\"" escaped "${escaped}")
  set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()

vta_cpp_string(VTA_APP_ID_LITERAL "${VTA_APP_ID}")
vta_cpp_string(VTA_APP_VERSION_LITERAL "${VTA_APP_VERSION}")
vta_cpp_string(VTA_API_URL_LITERAL "${VTA_API_URL}")
vta_cpp_string(VTA_SERVICE_NAMESPACE_LITERAL "${VTA_SERVICE_NAMESPACE}")
vta_cpp_string(VTA_DEMO_USER_LITERAL "${VTA_DEMO_USER}")
vta_cpp_string(VTA_DEMO_PASSWORD_LITERAL "${VTA_DEMO_PASSWORD}")
vta_cpp_string(VTA_EXTRA_CA_FILE_LITERAL "${VTA_EXTRA_CA_FILE}")
if(VTA_DEMO_MODE)
  set(VTA_DEMO_MODE_LITERAL true)
else()
  set(VTA_DEMO_MODE_LITERAL false)
endif()
if(VTA_RELEASE_BUILD)
  set(VTA_RELEASE_BUILD_LITERAL true)
else()
  set(VTA_RELEASE_BUILD_LITERAL false)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_config.h.in ${CMAKE_BINARY_DIR}/generated/build_config.h @ONLY)
