#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zestova {

/// A picture in memory: red, green, blue and straight alpha, top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Pixels() = default;
  Pixels(int columns, int rows) : width(columns), height(rows), rgba(std::size_t(columns) * rows * 4) {}

  std::uint8_t* At(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

/// A PNG or JPEG from outside. Nothing when it is damaged, of another format, or says that a side is longer than
/// `longestSide`, which is tested before anything is decoded.
std::optional<Pixels> DecodePicture(std::string_view bytes, int longestSide);
/// An atlas page of our own. Throws when it is damaged.
Pixels DecodePage(std::string_view bytes, std::string name = "an atlas page");
std::string EncodePng(const Pixels& pixels);
std::string EncodeJpeg(const Pixels& pixels);

} // namespace zestova
