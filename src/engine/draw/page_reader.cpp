/*
 * Decodes a QOI file code by code; each code gives one pixel or a run of equal ones, often in
 * terms of earlier pixels. The constructor checks the header, and each ReadRows call goes on where
 * the last one stopped. For that, the place in the file, the last pixel, the rest of a run and 64
 * remembered colours are kept between calls.
 */
#include "engine/draw/page_reader.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace zestova {

namespace {

constexpr std::size_t kHeaderBytes = 14, kEndMarkBytes = 8;
constexpr int kLongestSide = 8192;
constexpr int kSeen = 0, kSmallStep = 1, kGreenStep = 2;
constexpr int kNewColour = 0xfe, kNewColourAndAlpha = 0xff;

[[noreturn]] void ThrowDamaged(const std::string& name) {
  throw std::runtime_error(name + " is damaged");
}

int SideAt(const std::string& file, std::size_t at, const std::string& name) {
  std::uint32_t side = 0;
  // Without the cast, a byte from 0x80 up could spread its sign over the bytes before it. 00 00 02
  // 00 gives 512.
  for (const char byte : file.substr(at, 4)) side = side << 8 | std::uint8_t(byte);
  if (side == 0 || side > kLongestSide) ThrowDamaged(name);
  return int(side);
}

} // namespace

PageReader::PageReader(std::string file, std::string name)
    : file_(std::move(file)), name_(std::move(name)), next_(kHeaderBytes) {
  // The size test comes first, so that both sides can be read and the end mark cannot begin inside
  // the header.
  if (file_.size() < kHeaderBytes + kEndMarkBytes || !file_.starts_with("qoif")) ThrowDamaged(name_);
  width_ = SideAt(file_, 4, name_);
  height_ = SideAt(file_, 8, name_);
}

int PageReader::ReadRows(std::span<std::uint8_t> rgba) {
  const int rows = std::min(int(rgba.size() / 4 / width_), height_ - rowsRead_);
  const auto* const bytes = reinterpret_cast<const std::uint8_t*>(file_.data());
  // No code is longer than the end mark, so one that starts before the mark can be read whole.
  const std::uint8_t* const endMark = bytes + file_.size() - kEndMarkBytes;
  const std::uint8_t* in = bytes + next_;
  auto [r, g, b, a] = pixel_;
  int repeats = repeats_;

  std::uint8_t* out = rgba.data();
  for (int left = rows * width_; left > 0;) {
    if (repeats == 0) {
      if (in >= endMark) ThrowDamaged(name_);
      const int code = *in++, kind = code >> 6, value = code & 63;
      repeats = 1;
      if (kind == kSeen) {
        r = seen_[value][0], g = seen_[value][1], b = seen_[value][2], a = seen_[value][3];
      } else if (kind == kSmallStep) {
        // The channels are bytes and wrap round, so 255 + 1 is 0. Code 0x79 holds the steps 3, 2,
        // 1: red +1, green 0, blue -1.
        r += (value >> 4) - 2, g += (value >> 2 & 3) - 2, b += (value & 3) - 2;
      } else if (kind == kGreenStep) {
        const int green = value - 32, others = *in++;
        r += green + (others >> 4) - 8, g += green, b += green + (others & 15) - 8;
      } else if (code >= kNewColour) {
        r = *in++, g = *in++, b = *in++;
        if (code == kNewColourAndAlpha) a = *in++;
      } else {
        // With the 1 set above, 0xc0 stands for one pixel and 0xfd for 62. What does not fit in
        // `rgba` waits in `repeats_` for the next call.
        repeats += value;
      }
    }
    const Pixel pixel{r, g, b, a};
    seen_[(r * 3 + g * 5 + b * 7 + a * 11) % seen_.size()] = pixel;
    for (; repeats > 0 && left > 0; --repeats, --left, out += 4) std::memcpy(out, pixel.data(), 4);
  }

  next_ = in - bytes;
  pixel_ = {r, g, b, a};
  repeats_ = repeats;
  rowsRead_ += rows;
  return rows;
}

} // namespace zestova
