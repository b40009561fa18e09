# Writes OUT, the source of ContentBuildId::Get(): one hash over the sources that make the
# procedural content and the compiler that builds them, so a cached copy of the content made
# by another build is never taken for this one's.
#   cmake -DROOT=<source dir> -DOUT=<file> -DCOMPILER=<id, version, flags> -P ContentBuildId.cmake
file(GLOB sources RELATIVE ${ROOT} ${ROOT}/src/content/*.cpp ${ROOT}/src/content/*.h ${ROOT}/src/platform/*.h
     ${ROOT}/src/platform/rendering/*.h)
list(SORT sources)
set(text "${COMPILER}")
foreach(source ${sources})
  file(SHA256 ${ROOT}/${source} digest)
  string(APPEND text ";${source}=${digest}")
endforeach()
string(SHA256 id "${text}")
string(SUBSTRING "${id}" 0 32 id)
set(code "#include \"content/ContentBuildId.h\"\n\nnamespace ch {\n\nconst char* ContentBuildId::Get() { return \"${id}\"; }\n\n}  // namespace ch\n")
# Written only when it changes, so an unchanged build recompiles nothing.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT "${old}" STREQUAL "${code}")
  file(WRITE ${OUT} "${code}")
endif()
