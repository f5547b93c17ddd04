/*
 * Cuts, pads and encodes the baker's pictures. InkBounds finds the rectangle that Cropped cuts
 * out, BleedColour recolours clear pixels without changing any alpha, and Paste lays one picture
 * into a larger one. SaveQoi walks the pixels once and writes them as a QOI stream, with PutChange
 * choosing the bytes for a new colour. At checks no bounds, so callers must keep coordinates
 * inside the picture.
 */
#include "bitmap.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

// Alpha 0 and 1 count as empty, so a haze nobody can see does not widen the crop.
constexpr int kFaintestInk = 2;

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char(value >> shift);
}

// Picks the shortest form that holds the change. Alpha is compared first because only the
// five-byte form carries it.
void PutChange(std::string& out, Pixel from, Pixel to) {
  // The differences wrap in eight bits, as they do in a QOI decoder: from 255 to 0 counts as +1.
  const auto red = std::int8_t(to.r - from.r);
  const auto green = std::int8_t(to.g - from.g);
  const auto blue = std::int8_t(to.b - from.b);
  const auto fits = [](int value, int half) { return value >= -half && value < half; };
  if (from.a != to.a) {
    out += {char(0xff), char(to.r), char(to.g), char(to.b), char(to.a)};
  } else if (fits(red, 2) && fits(green, 2) && fits(blue, 2)) {
    // Changes of +1, 0 and -1 give 0x40 | 3 << 4 | 2 << 2 | 1 = 0x79.
    out += char(0x40 | (red + 2) << 4 | (green + 2) << 2 | (blue + 2));
  } else if (fits(green, 32) && fits(red - green, 8) && fits(blue - green, 8)) {
    out += {char(0x80 | (green + 32)), char((red - green + 8) << 4 | (blue - green + 8))};
  } else {
    out += {char(0xfe), char(to.r), char(to.g), char(to.b)};
  }
}

} // namespace

PixelRect Bitmap::InkBounds() const {
  int left = width_, top = height_, right = -1, bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a < kFaintestInk) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // No ink was found. Paint recognises this by the zero width.
  if (right < 0) return {};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // Ink in columns 3 to 5 of a picture 10 wide gives left 2 and width 7 - 2 = 5.
  return {left, top, std::min(right + 2, width_) - left, std::min(bottom + 2, height_) - top};
}

Bitmap Bitmap::Cropped(const PixelRect& rect) const {
  Bitmap part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) std::copy_n(&At(rect.x, rect.y + y), rect.width, &part.At(0, y));
  return part;
}

void Bitmap::BleedColour() {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a != 0) continue;
      Pixel strongest;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height_ - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width_ - 1); ++column) {
          // Clear pixels never win this strict comparison, so colours already filled in do not
          // spread further. Without an inked neighbour the pixel turns black.
          if (At(column, row).a > strongest.a) strongest = At(column, row);
        }
      }
      At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int border) {
  for (int row = -border; row < source.height_ + border; ++row) {
    for (int column = -border; column < source.width_ + border; ++column) {
      At(x + column, y + row) =
          source.At(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
    }
  }
}

void Bitmap::SaveQoi(const std::filesystem::path& file) const {
  // Runs of 63 and 64 would encode as 0xfe and 0xff, which mark the full-colour forms.
  constexpr int kLongestRun = 62;
  std::string out = "qoif";
  PutBigEndian(out, width_);
  PutBigEndian(out, height_);
  out += {4, 0};

  // A decoder starts with the same empty table and opaque black, so neither may change here.
  std::array<Pixel, 64> seen{};
  Pixel previous{0, 0, 0, 255};
  int run = 0;
  const auto endRun = [&] {
    if (run > 0) out += char(0xc0 | (run - 1));
    run = 0;
  };
  for (const Pixel pixel : pixels_) {
    if (pixel == previous) {
      if (++run == kLongestRun) endRun();
      continue;
    }
    // The waiting run stands for earlier pixels, so it must be written before this one.
    endRun();
    const int slot = (pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64;
    if (seen[slot] == pixel) {
      out += char(slot);
    } else {
      PutChange(out, previous, pixel);
    }
    previous = seen[slot] = pixel;
  }
  endRun();
  out += {0, 0, 0, 0, 0, 0, 0, 1};

  if (!(std::ofstream(file, std::ios::binary) << out)) throw std::runtime_error("cannot write " + file.string());
}

} // namespace bake
