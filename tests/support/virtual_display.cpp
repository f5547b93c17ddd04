/*
 * Starts an Xvfb server that keeps its screen in a file, and compares single pixels of that file
 * with a picture. The server picks a free display number and prints it with a line end, so the
 * constructor waits for the line end before Variable can parse a whole number.
 */
#include "support/virtual_display.h"

#include "engine/core/files.h"
#include "engine/draw/pixels.h"

#include <algorithm>
#include <array>
#include <csignal>

namespace zestova {

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", "-nolisten", "tcp", "-fbdir", folder_.Path()}) {
  Eventually([this] { return server_.Output().ends_with('\n'); });
}

VirtualDisplay::~VirtualDisplay() {
  server_.Send(SIGTERM);
  server_.Finish();
}

std::string VirtualDisplay::Variable() const {
  return "DISPLAY=:" + std::to_string(std::stoi(server_.Output()));
}

bool VirtualDisplay::Shows(const Pixels& picture, Vec2 at) const {
  // The file ends with the pixels: blue, green, red and a spare byte.
  const std::string screen = ReadFile(folder_ / "Xvfb_screen0").value();
  // The picture must be as large as the screen: its 640 * 360 * 4 = 921600 bytes, taken from the
  // file's size, skip the header.
  const std::size_t pixel =
      screen.size() - picture.rgba.size() + (std::size_t(at.y) * picture.width + std::size_t(at.x)) * 4;
  return std::ranges::all_of(std::array{0, 1, 2}, [&](int channel) {
    return std::abs(std::uint8_t(screen[pixel + 2 - channel]) - picture.At(int(at.x), int(at.y))[channel]) < 16;
  });
}

} // namespace zestova
