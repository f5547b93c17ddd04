# Fills <build>/assets with what the game reads: an atlas for each folder of art, the font, the icon and the text files.
set(assets_in ${CMAKE_SOURCE_DIR}/assets)
set(assets_out ${CMAKE_BINARY_DIR}/assets)
set(baked)

file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/bake/*.cpp)
add_executable(zestova-bake ${sources})
target_link_libraries(zestova-bake PkgConfig::RSVG CLI11::CLI11 fmt::fmt nlohmann_json::nlohmann_json pugixml::pugixml)
# The baker is a step of the build, so it is fast and plain whatever the game is built with.
target_compile_options(zestova-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(zestova-bake PRIVATE -fno-sanitize=all)

file(GLOB_RECURSE sheets CONFIGURE_DEPENDS RELATIVE ${assets_in}/art ${assets_in}/art/*/*.svg)
list(TRANSFORM sheets REPLACE "/[^/]*$" "" OUTPUT_VARIABLE atlases)
list(REMOVE_DUPLICATES atlases)

# All build folders share one cache of atlases for each version of the baker.
file(GLOB baker_sources ${CMAKE_SOURCE_DIR}/tools/bake/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${baker_sources})
set(baker_version "")
foreach(source IN LISTS baker_sources)
  file(READ ${source} text)
  string(MD5 baker_version "${baker_version}${text}")
endforeach()
set(art_cache ${CMAKE_SOURCE_DIR}/.cache/art/${baker_version})

foreach(atlas IN LISTS atlases)
  file(GLOB own_sheets ${assets_in}/art/${atlas}/*.svg)
  set(index ${assets_out}/art/${atlas}.json)
  string(MAKE_C_IDENTIFIER ${atlas} depfile)
  set(depfile ${CMAKE_BINARY_DIR}/CMakeFiles/${depfile}.art.d)
  add_custom_command(OUTPUT ${index}
    COMMAND zestova-bake ${assets_in}/art ${atlas} ${assets_out}/art --depfile ${depfile} --cache ${art_cache}
    DEPENDS ${own_sheets}
    DEPFILE ${depfile}
    COMMENT "Baking ${atlas}")
  list(APPEND baked ${index})
endforeach()

macro(copy_asset from to)
  add_custom_command(OUTPUT ${assets_out}/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${assets_out}/${to}
    DEPENDS ${from}
    COMMENT "Copying ${to}")
  list(APPEND baked ${assets_out}/${to})
endmacro()

file(GLOB_RECURSE texts CONFIGURE_DEPENDS RELATIVE ${assets_in} ${assets_in}/*.json ${assets_in}/*.xml ${assets_in}/*.plist)
foreach(text IN LISTS texts)
  copy_asset(${assets_in}/${text} ${text})
endforeach()

find_file(GAME_FONT CherryBomb-Regular.otf PATHS /usr/share/fonts/opentype/cherrybomb REQUIRED)
copy_asset(${GAME_FONT} font.otf)
copy_asset(${assets_in}/icon.svg icon.svg)

add_custom_target(assets ALL DEPENDS ${baked})
