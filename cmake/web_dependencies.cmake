# The browser build's libraries, linked by their archive paths under the
# prefix that tools/web-build fills. The targets carry the desktop's names so
# the rest of the build reads the same. The browser has no fontconfig: fonts
# are the bundled files.
set(BW_WEB_PREFIX "" CACHE PATH "Where tools/web-build installed the browser libraries")
if(NOT EXISTS "${BW_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "BW_WEB_PREFIX (${BW_WEB_PREFIX}) holds no browser libraries: run tools/web-build")
endif()

function(bw_web_library target archive)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(${target} INTERFACE "${BW_WEB_PREFIX}/lib/${archive}" ${ARGN})
  target_include_directories(${target} SYSTEM INTERFACE
    "${BW_WEB_PREFIX}/include" "${BW_WEB_PREFIX}/include/SDL2")
endfunction()

bw_web_library(ZLIB::ZLIB libz.a)
bw_web_library(PkgConfig::SDL2 libSDL2.a)
bw_web_library(bw_web_png libpng16.a ZLIB::ZLIB)
bw_web_library(bw_web_freetype libfreetype.a bw_web_png)
target_include_directories(bw_web_freetype SYSTEM INTERFACE "${BW_WEB_PREFIX}/include/freetype2")
bw_web_library(bw_web_harfbuzz libharfbuzz.a bw_web_freetype)
bw_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a PkgConfig::SDL2 bw_web_png)
bw_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a PkgConfig::SDL2 bw_web_harfbuzz bw_web_freetype)
bw_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a PkgConfig::SDL2)
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
bw_web_library(PkgConfig::POLYCLIPPING libpolyclipping.a)
target_include_directories(PkgConfig::POLYCLIPPING SYSTEM INTERFACE "${BW_WEB_PREFIX}/include/polyclipping")
foreach(lib Recast Detour DetourCrowd)
  bw_web_library(Recast::${lib} lib${lib}.a)
  target_include_directories(Recast::${lib} SYSTEM INTERFACE "${BW_WEB_PREFIX}/include/recastnavigation")
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${BW_WEB_PREFIX}/json/include")
