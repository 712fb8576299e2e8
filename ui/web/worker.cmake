# Writes the service worker with the build id of the page it keeps, which names its cache.
# cmake -DPAGE=... -DTEMPLATE=... -DOUTPUT=... -P worker.cmake
cmake_minimum_required(VERSION 3.24)

file(READ "${PAGE}" page)
if(NOT page MATCHES "<meta name=\"tovrin-build\" content=\"([0-9a-f]+)\">")
    message(FATAL_ERROR "${PAGE} names no build")
endif()
file(READ "${TEMPLATE}" worker)
string(REPLACE "@BUILD@" "${CMAKE_MATCH_1}" worker "${worker}")
file(WRITE "${OUTPUT}" "${worker}")
