# The game's floors, lowest first. Each links the floor below it, so a room reaches every lower
# room; the puzzle and the menu stand side by side and link only the shop's floor.
find_package(nlohmann_json 3 REQUIRED)
lumetria_floor(lumetria_data ROOMS data BELOW korvalin_common nlohmann_json::nlohmann_json)
lumetria_floor(lumetria_server ROOMS server BELOW lumetria_data)
lumetria_floor(lumetria_services ROOMS services BELOW lumetria_server)
lumetria_floor(lumetria_meta ROOMS meta BELOW lumetria_services)
lumetria_floor(lumetria_frame_base ROOMS frame/base BELOW lumetria_meta)
lumetria_floor(lumetria_ui ROOMS ui BELOW lumetria_frame_base)
lumetria_floor(lumetria_shop ROOMS shop BELOW lumetria_ui)
lumetria_floor(lumetria_puzzle ROOMS puzzle BELOW lumetria_shop)
lumetria_floor(lumetria_menu ROOMS menu BELOW lumetria_shop)
lumetria_floor(lumetria_scenes ROOMS frame/scenes BELOW lumetria_puzzle lumetria_menu)

# The whole game, as the program, its tests and benchmarks link it.
add_library(lumetria_game INTERFACE)
target_link_libraries(lumetria_game INTERFACE lumetria_scenes)

# The advertising service's key and unit ids for the product: empty here, where no service exists.
set(LUMETRIA_ADVERTISING_KEY "" CACHE STRING "Advertising mediation service key")
set(LUMETRIA_ADVERTISING_INTERSTITIAL_UNIT_ID "" CACHE STRING "Advertising interstitial unit id")
set(LUMETRIA_ADVERTISING_REWARDED_UNIT_ID "" CACHE STRING "Advertising rewarded unit id")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/services/advertisement/providers/AppLovinMax.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS LUMETRIA_ADVERTISING_KEY="${LUMETRIA_ADVERTISING_KEY}"
  LUMETRIA_ADVERTISING_INTERSTITIAL_UNIT_ID="${LUMETRIA_ADVERTISING_INTERSTITIAL_UNIT_ID}"
  LUMETRIA_ADVERTISING_REWARDED_UNIT_ID="${LUMETRIA_ADVERTISING_REWARDED_UNIT_ID}")
