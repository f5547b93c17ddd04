# add_program(NAME SOURCES... LINKS libraries... NEEDS targets...) makes a program whose running needs other targets,
# such as the baked art and sounds or the programs that a test starts. Its sources are compiled in a library of their
# own, so that only the link waits for those targets, and a build compiles them while the art is being baked.
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS;NEEDS")
  add_library(${name}-objects OBJECT ${arg_SOURCES})
  target_link_libraries(${name}-objects PUBLIC ${arg_LINKS})
  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${name}-objects)
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
endfunction()
