# The game folders call each other both ways (the model calls audio, the awaiters call the
# scene manager), so they build into one library; the folders keep the layout.
lumetria_glob_sources(game_sources data server frame ui shop puzzle menu meta services)
find_package(nlohmann_json 3 REQUIRED)
if(game_sources)
  add_library(lumetria_game STATIC ${game_sources})
  target_link_libraries(lumetria_game PUBLIC lumetria_options korvalin_common lumetria_engine nlohmann_json::nlohmann_json)
else()
  add_library(lumetria_game INTERFACE)
  target_link_libraries(lumetria_game INTERFACE lumetria_options korvalin_common lumetria_engine)
endif()
# The advertising service's key and unit ids for the product: empty here, where no service exists.
set(LUMETRIA_ADVERTISING_KEY "" CACHE STRING "Advertising mediation service key")
set(LUMETRIA_ADVERTISING_INTERSTITIAL_UNIT_ID "" CACHE STRING "Advertising interstitial unit id")
set(LUMETRIA_ADVERTISING_REWARDED_UNIT_ID "" CACHE STRING "Advertising rewarded unit id")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/services/advertisement/providers/AppLovinMax.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS LUMETRIA_ADVERTISING_KEY="${LUMETRIA_ADVERTISING_KEY}"
  LUMETRIA_ADVERTISING_INTERSTITIAL_UNIT_ID="${LUMETRIA_ADVERTISING_INTERSTITIAL_UNIT_ID}"
  LUMETRIA_ADVERTISING_REWARDED_UNIT_ID="${LUMETRIA_ADVERTISING_REWARDED_UNIT_ID}")
