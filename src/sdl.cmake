# The SDL2 desktop host: window, renderer, input, audio, lifecycle.
pkg_check_modules(MR_SDL2 REQUIRED IMPORTED_TARGET GLOBAL sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(MR_PNG REQUIRED IMPORTED_TARGET GLOBAL libpng zlib)
file(GLOB sdl_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl/*.cpp)
add_library(mr_sdl STATIC ${sdl_sources})
target_link_libraries(mr_sdl PUBLIC mr_display mr_platform PRIVATE PkgConfig::MR_SDL2 PkgConfig::MR_PNG)
mr_game_target(mr_sdl)
mr_optimise(mr_sdl -Og)
mr_precompile(mr_sdl)
