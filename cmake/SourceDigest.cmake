# cmake -DOUT=HEADER -DNAME=CONSTANT -DSOURCES="A;B;..." -P SourceDigest.cmake
# Writes HEADER with one constant: the first 64 bits of a SHA-256 over the sources' names and
# contents. The header is rewritten only when the digest changes, so that what includes it is
# rebuilt only then.
set(text "")
foreach(source IN LISTS SOURCES)
    get_filename_component(name "${source}" NAME)
    file(READ "${source}" content HEX)
    string(APPEND text "${name}:${content};")
endforeach()
string(SHA256 digest "${text}")
string(SUBSTRING "${digest}" 0 16 digest)
set(header "#pragma once\n\n#include <cstdint>\n\ninline constexpr std::uint64_t ${NAME} = 0x${digest}ull;\n")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT "${old}" STREQUAL "${header}")
    file(WRITE "${OUT}" "${header}")
endif()
