# Writes a module's answer key text into a C++ source as bytes, so that no character of the key
# can change the meaning of the generated code. Run as
#   cmake -DNN=23 -DINPUT=.../23/key.txt -DOUTPUT=.../key_23.cpp -P embed_key.cmake
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n    "
       bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
"// Written by the build from modules/${NN}/key.txt: do not edit.
namespace modules {

const char* KeyText${NN}() {
  static const char text[] = {
    ${bytes}0};
  return text;
}

}  // namespace modules
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
