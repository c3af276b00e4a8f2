# The game folders call each other both ways (the model calls audio, the awaiters call the
# scene manager), so they build into one library; the folders keep the layout.
lumetria_glob_sources(game_sources data server frame ui puzzle meta services)
find_package(nlohmann_json 3 REQUIRED)
if(game_sources)
  add_library(lumetria_game STATIC ${game_sources})
  target_link_libraries(lumetria_game PUBLIC lumetria_options korvalin_common lumetria_engine nlohmann_json::nlohmann_json)
else()
  add_library(lumetria_game INTERFACE)
  target_link_libraries(lumetria_game INTERFACE lumetria_options korvalin_common lumetria_engine)
endif()
