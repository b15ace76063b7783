# The game: application shell, room engine, screens and rooms. No SDL here.
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/app/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/engine/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/screens/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/museum/*.cpp)
add_library(mr_game STATIC ${game_sources})
target_link_libraries(mr_game PUBLIC mr_display mr_platform mr_services)
mr_game_target(mr_game)
mr_optimise(mr_game -Og)
mr_precompile(mr_game)
