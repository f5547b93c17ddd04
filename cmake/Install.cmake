# `cmake --install build --prefix DIR`. The folders are fixed: the game looks for its assets in ../share/games/zestova.
# They are not in share/zestova because, with the prefix ~/.local, that is where the save lives.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

install(TARGETS zestova DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/games/zestova)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zestova.svg)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/com.zestova.kitchen.metainfo.xml DESTINATION share/metainfo)

# The entry names the program by its whole path, which is known only when installing.
install(CODE "set(template \"${CMAKE_CURRENT_LIST_DIR}/zestova.desktop.in\")")
install(CODE [[
  get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
  set(entry "${prefix}/share/applications/zestova.desktop")
  message(STATUS "Installing: $ENV{DESTDIR}${entry}")
  configure_file("${template}" "$ENV{DESTDIR}${entry}" @ONLY NO_SOURCE_PERMISSIONS)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
]])

# The font, the instruments and the voices come from these packages, and so do their notices.
foreach(package fonts-cherrybomb fluidr3mono-gm-soundfont flite)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/zestova/licences RENAME ${package}.txt)
endforeach()
