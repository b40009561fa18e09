# Writes OUT, the source of CLASS::Get() (declared in HEADER): one hash over the INPUTS (source
# globs relative to ROOT, and library files by full path) and the compiler that builds them, so
# a cached product made by another build is never taken for this one's.
#   cmake -DROOT=<dir> -DOUT=<file> -DCLASS=<name> -DHEADER=<include> -DINPUTS=<a,b> -DCOMPILER=<text> -P BuildId.cmake
string(REPLACE "," ";" INPUTS "${INPUTS}")
set(text "${COMPILER}")
foreach(input ${INPUTS})
  if(IS_ABSOLUTE ${input})
    file(SHA256 ${input} digest)
    string(APPEND text ";${input}=${digest}")
    continue()
  endif()
  file(GLOB sources RELATIVE ${ROOT} ${ROOT}/${input})
  list(SORT sources)
  foreach(source ${sources})
    file(SHA256 ${ROOT}/${source} digest)
    string(APPEND text ";${source}=${digest}")
  endforeach()
endforeach()
string(SHA256 id "${text}")
string(SUBSTRING "${id}" 0 32 id)
set(code "#include \"${HEADER}\"\n\nnamespace ch {\n\nconst char* ${CLASS}::Get() { return \"${id}\"; }\n\n}  // namespace ch\n")
# Written only when it changes, so an unchanged build recompiles nothing.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${code}")
  file(WRITE ${OUT} "${code}")
endif()
