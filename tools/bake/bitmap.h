#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory with straight (not premultiplied) alpha, top row first.
class Bitmap {
public:
  Bitmap() = default;
  Bitmap(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

  /// The smallest rectangle that holds everything visible, plus one clear pixel on each side.
  PixelRect InkBounds() const;
  Bitmap Cropped(const PixelRect& rect) const;

  /// Gives clear pixels their neighbours' colour, so that filtering leaves no dark fringe.
  void BleedColour();

  /// Copies `source` to (x, y) and repeats its edge `border` pixels outwards.
  void Paste(const Bitmap& source, int x, int y, int border);

  /// QOI, because the game decodes it several times faster than PNG.
  void SaveQoi(const std::filesystem::path& file) const;

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

} // namespace bake
