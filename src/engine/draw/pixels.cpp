/*
 * Turns PNG, JPEG and atlas page bytes into plain RGBA pixels, and pixels back into PNG or JPEG.
 * Pictures from outside first have their declared size read straight from the header, and reach
 * SDL_image only if it is within the limit. Pages go through PageReader instead. Damage gives an
 * empty optional for a picture but an exception for a page, and a failed encoding gives an empty
 * string.
 */
#include "engine/draw/pixels.h"

#include "engine/draw/page_reader.h"

#include <SDL_image.h>
#include <cstring>
#include <memory>

namespace zestova {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Size {
  std::uint32_t width = 0, height = 0;
};

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  // Reading past the end gives 0, which ends the marker walk below and counts as a refused side.
  if (at + length > bytes.size()) return value;
  for (const char byte : bytes.substr(at, length)) value = value << 8 | std::uint8_t(byte);
  return value;
}

Size DeclaredJpegSize(std::string_view bytes) {
  // Walks the segments behind the two opening bytes. A length counts its own two bytes but not the
  // marker's: ff e0 00 10 at 2 leads on to 2 + 2 + 16 = 20. Even a length of 0 moves on by 2, so
  // the walk ends.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    // A frame header holds one byte of precision after its length, then the height, and only then
    // the width.
    if (marker >= 0xc0 && marker <= 0xc2) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    const bool tableOrNote = marker == 0xc4 || marker == 0xdb || marker == 0xdd || (marker >= 0xe0 && marker <= 0xfe);
    if (!tableOrNote) break;
  }
  return {};
}

std::optional<Pixels> Decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())),
                                                                  SDL_RWclose);
  Surface surface(stream ? load(stream.get()) : nullptr, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The new surface is made before reset frees the old one. If the conversion fails, the surface
    // is null and the test below catches it.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  Pixels pixels(surface->w, surface->h);
  for (int y = 0; y < pixels.height; ++y) {
    // Copied row by row, since a surface's pitch may be more than width * 4.
    std::memcpy(pixels.At(0, y), static_cast<const char*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch,
                std::size_t(pixels.width) * 4);
  }
  return pixels;
}

template <class Save>
std::string Encode(const Pixels& pixels, Save save) {
  // The surface borrows the memory of `pixels` and does not free it. The cast is there because SDL
  // takes a pointer to non-const.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // The memory stream cannot grow, so the room is set beforehand: 100 x 100 pixels get 80000 +
  // 4096 bytes. Afterwards the string is cut to what was written.
  std::string bytes(pixels.rgba.size() * 2 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  bytes.resize(surface && save(surface.get(), stream) == 0 ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return bytes;
}

} // namespace

std::optional<Pixels> DecodePicture(std::string_view bytes, int longestSide) {
  const bool png = bytes.size() > 24 && bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR";
  if (!png && !bytes.starts_with("\xff\xd8")) return std::nullopt;
  const Size size = png ? Size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)} : DeclaredJpegSize(bytes);
  // A small file can declare a huge picture, and the decoder would reserve memory for it: 50000 x
  // 50000 pixels take 10 billion bytes.
  for (const std::uint32_t side : {size.width, size.height}) {
    if (side == 0 || side > std::uint32_t(longestSide)) return std::nullopt;
  }
  return Decode(bytes, png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW);
}

Pixels DecodePage(std::string_view bytes, std::string name) {
  PageReader reader{std::string(bytes), std::move(name)};
  Pixels page(reader.Width(), reader.Height());
  // The buffer holds exactly the whole page, so one call reads every row.
  reader.ReadRows(page.rgba);
  return page;
}

std::string EncodePng(const Pixels& pixels) {
  // The 0 leaves the stream open, because Encode still asks it for its position and then closes
  // it.
  return Encode(pixels, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Pixels& pixels) {
  return Encode(pixels, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, 90); });
}

} // namespace zestova
