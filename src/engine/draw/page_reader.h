#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace zestova {

/// Decodes an atlas page, a QOI file from the baker, a few rows at a time, so that it never has to lie in memory whole.
/// It throws, giving its name, when the file is damaged.
class PageReader {
public:
  explicit PageReader(std::string file, std::string name = "an atlas page");

  int Width() const { return width_; }
  int Height() const { return height_; }
  int RowsRead() const { return rowsRead_; }

  /// Fills `rgba` with as many of the next rows as fit, and returns how many that were.
  int ReadRows(std::span<std::uint8_t> rgba);

private:
  using Pixel = std::array<std::uint8_t, 4>;

  std::string file_, name_;
  std::size_t next_;
  int width_ = 0, height_ = 0, rowsRead_ = 0;
  std::array<Pixel, 64> seen_{};
  Pixel pixel_{0, 0, 0, 255};
  /// How often `pixel_` is still to be written.
  int repeats_ = 0;
};

} // namespace zestova
