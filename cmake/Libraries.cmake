find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
# Opened by name when first needed (engine/core/late_library.h), so only their headers are used.
pkg_check_modules(MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

foreach(package CLI11 CURL SQLite3 fmt glm nlohmann_json pugixml spdlog)
  find_package(${package} REQUIRED)
endforeach()
