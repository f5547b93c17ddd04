# add_floor(<folder of src> USES <floor below and libraries> PRIVATE <libraries>)
#
# Each floor's include path holds a link to its own folder and nothing else,
# so an include that goes up a floor does not compile.
function(add_floor name)
  cmake_parse_arguments(floor "" "" "USES;PRIVATE" ${ARGN})
  set(folder ${CMAKE_SOURCE_DIR}/src/${name})
  set(doorway ${CMAKE_BINARY_DIR}/floors/${name})
  file(MAKE_DIRECTORY ${doorway})
  file(CREATE_LINK ${folder} ${doorway}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${doorway})
  target_link_libraries(${name} PUBLIC ${floor_USES} PRIVATE ${floor_PRIVATE})
endfunction()
