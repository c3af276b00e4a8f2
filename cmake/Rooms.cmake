# A library sees the headers of its own rooms and of the libraries it links, and no others: its
# include folder in the build tree links to its own rooms only, so an include of a room above it
# or beside it fails to compile, as a call into one fails to link.
function(lumetria_room_includes target)
  set(dir ${PROJECT_BINARY_DIR}/rooms/${target})
  foreach(room IN LISTS ARGN)
    get_filename_component(parent ${dir}/${room} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${room} ${dir}/${room} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${dir})
endfunction()

# One floor of the game: the sources of its rooms in one static library that links only the
# floors below it.
function(lumetria_floor target)
  cmake_parse_arguments(FLOOR "" "" "ROOMS;BELOW" ${ARGN})
  lumetria_glob_sources(sources ${FLOOR_ROOMS})
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC lumetria_options ${FLOOR_BELOW})
  lumetria_room_includes(${target} ${FLOOR_ROOMS})
endfunction()
