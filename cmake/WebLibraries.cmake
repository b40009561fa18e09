# The browser build's libraries: those scripts/web-libs built with emscripten under CH_WEB_LIBS,
# and the header-only ones it links there, as the same targets the native build finds.
if(NOT CH_WEB_LIBS)
  message(FATAL_ERROR "the browser build needs -DCH_WEB_LIBS=<prefix printed by scripts/web-libs>")
endif()
set(CH_WEB_SOURCE ${CMAKE_SOURCE_DIR}/src/backends/web)

# libc++ 13 lacks <coroutine> and floating-point <charconv>; these stand in for them.
include_directories(BEFORE SYSTEM ${CH_WEB_SOURCE}/libcxx)
# SDL's emscripten port is built from Debian's source: emcc's own SDL 1 headers must stay out.
add_compile_options(-sUSE_SDL=0 -fwasm-exceptions)
add_link_options(-sUSE_SDL=0 -fwasm-exceptions)

function(ch_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} SYSTEM INTERFACE ${L_INCLUDES})
  list(TRANSFORM L_LIBS PREPEND ${CH_WEB_LIBS}/lib/lib)
  list(TRANSFORM L_LIBS APPEND .a)
  target_link_libraries(${name} INTERFACE ${L_LIBS})
endfunction()

ch_web_library(glm::glm INCLUDES ${CH_WEB_LIBS}/include)
ch_web_library(nlohmann_json::nlohmann_json INCLUDES ${CH_WEB_LIBS}/include)
ch_web_library(Threads::Threads)
ch_web_library(SQLite::SQLite3 INCLUDES ${CH_WEB_LIBS}/include LIBS sqlite3)
ch_web_library(PkgConfig::BULLET INCLUDES ${CH_WEB_LIBS}/include/bullet LIBS BulletDynamics BulletCollision LinearMath)
ch_web_library(recast INCLUDES ${CH_WEB_LIBS}/include/recastnavigation LIBS DetourCrowd Detour Recast)
ch_web_library(SDL2::SDL2 INCLUDES ${CH_WEB_LIBS}/include/SDL2 LIBS SDL2)
ch_web_library(SDL2_mixer::SDL2_mixer INCLUDES ${CH_WEB_LIBS}/include/SDL2 LIBS SDL2_mixer)
ch_web_library(PkgConfig::STB INCLUDES ${CH_WEB_LIBS}/include LIBS stb)
# The browser's GL is OpenGL ES 3.0 (WebGL 2): a thin header stands where epoxy's stands.
ch_web_library(PkgConfig::EPOXY INCLUDES ${CH_WEB_SOURCE}/gles)
