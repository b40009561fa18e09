# The browser build's game: crewhunt.js, .wasm and .data (the content folder and the baked font
# packed at the paths the native build reads them from). scripts/web lays out the site around it.
set(CH_WEB_FONT "" CACHE FILEPATH "the font with only the game's glyphs (made by scripts/web)")
if(NOT EXISTS "${CH_WEB_FONT}")
  message(FATAL_ERROR "the browser build needs -DCH_WEB_FONT=<font file with the game's glyphs>")
endif()

file(WRITE ${CMAKE_BINARY_DIR}/sdl-audio-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
ch_module(ch_web DIRS backends/web LIBS ch_engine)
target_link_libraries(ch_app PUBLIC ch_web)
target_compile_definitions(ch_app PUBLIC CREWHUNT_WEB=1)
target_link_libraries(crewhunt PRIVATE ch_web)
set_target_properties(crewhunt PROPERTIES SUFFIX ".js")
# What the link packs or pastes in: a change to any of it links again.
file(GLOB_RECURSE ch_web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET crewhunt APPEND PROPERTY LINK_DEPENDS ${CH_WEB_SOURCE}/pre.js ${CH_WEB_FONT} ${ch_web_content})
target_link_options(crewhunt PRIVATE
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=0
  -lidbfs.js
  # SDL's audio code reaches these from inline JavaScript, which the linker does not see (a file,
  # since make would mangle their '$').
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl-audio-functions.json
  # SHELL: keeps each flag with its value (CMake drops repeated flags otherwise).
  "SHELL:--pre-js ${CH_WEB_SOURCE}/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${CH_WEB_FONT}@/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
