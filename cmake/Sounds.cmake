# The `sounds` target: renders each source under assets/sounds/<group>/ to
# <build>/assets/sounds/<group>/<name>.ogg. See docs/sound.md.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH sound_root)

foreach(tool abc2midi fluidsynth sox flite awk)
  find_program(ZESTOVA_TOOL_${tool} ${tool} REQUIRED)
  mark_as_advanced(ZESTOVA_TOOL_${tool})
endforeach()
find_file(ZESTOVA_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED
  DOC "The General MIDI soundfont that plays the music")

set(sound_renderer "${sound_root}/tools/sounds/render.sh")
file(GLOB sound_sources CONFIGURE_DEPENDS RELATIVE "${sound_root}/assets"
  "${sound_root}/assets/sounds/*/*.abc" "${sound_root}/assets/sounds/*/*.recipe")

# The renderer's tools keep their scratch in the build folder, and nothing outside it.
set(sound_scratch "${CMAKE_BINARY_DIR}/CMakeFiles/sounds")
file(MAKE_DIRECTORY "${sound_scratch}")

set(sound_clips)
foreach(source IN LISTS sound_sources)
  cmake_path(REPLACE_EXTENSION source ogg OUTPUT_VARIABLE clip)
  add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/assets/${clip}"
    COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${sound_scratch}" sh "${sound_renderer}" "${sound_root}/assets/${source}"
            "${CMAKE_BINARY_DIR}/assets/${clip}" "${ZESTOVA_SOUNDFONT}"
    DEPENDS "${sound_root}/assets/${source}" "${sound_renderer}" "${sound_root}/tools/sounds/bubbles.awk"
    COMMENT "Rendering ${clip}"
    VERBATIM)
  list(APPEND sound_clips "${CMAKE_BINARY_DIR}/assets/${clip}")
endforeach()

add_custom_target(sounds ALL DEPENDS ${sound_clips})
