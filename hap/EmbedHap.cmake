# Writes a C++ source that holds the bytes of a HAP image.
#   cmake -DAPPLET=<name> -DINPUT=<image> -DOUTPUT=<source.cpp> -P EmbedHap.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
if(size EQUAL 0)
    message(FATAL_ERROR "${INPUT} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 sixteen)
string(REGEX REPLACE "(${sixteen})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${APPLET}.hap; do not edit.
#include \"px5hap/${APPLET}.h\"

extern \"C\" {
const unsigned char px5hap_${APPLET}_bytes[] = {
${bytes}};
const std::size_t px5hap_${APPLET}_size = ${size};
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
