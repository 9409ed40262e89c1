# cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=name [-DSQUEEZE=ON] -P embed.cmake
# Writes a C++ source defining `extern const char SYMBOL[]` with the file's bytes and a NUL.
# SQUEEZE leaves each line's indent out: the stored layouts are XML, whose indents say nothing,
# and on the page every byte of them is loaded.
if(SQUEEZE)
  file(READ "${INPUT}" text)
  string(REGEX REPLACE "\n[ \t]+" "\n" text "${text}")
  file(WRITE "${OUTPUT}.txt" "${text}")
  file(READ "${OUTPUT}.txt" hex HEX)
  file(REMOVE "${OUTPUT}.txt")
else()
  file(READ "${INPUT}" hex HEX)
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "((('\\\\x[0-9a-f][0-9a-f]',){16}))" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT}; edit that file instead.\n"
  "extern const char ${SYMBOL}[];\nconst char ${SYMBOL}[] = {\n${bytes}'\\0'};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
