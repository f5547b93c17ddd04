/*
 * Holds one SDL texture for each Texture in use, keyed by its address. Those with a file are
 * decoded, strip by strip in Fetch or whole on threads in FetchTogether; those without one are
 * copied from their pixels in memory and kept current by CatchUp. SDL is called only on the
 * caller's thread, while the workers just read and decode.
 */
#include "engine/window/texture_cache.h"

#include "engine/core/files.h"
#include "engine/draw/art.h"
#include "engine/draw/page_reader.h"

#include <SDL.h>
#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

namespace zestova {

namespace {

// A page 2048 wide takes 8192 bytes a row, so a strip holds 64 rows of it.
constexpr std::size_t kStripBytes = 512 << 10;
/// Enough for the loading overlay's pages, and little beside the memory that a busy screen takes.
constexpr std::size_t kMostBytesTogether = 24 << 20;

bool AllOpaque(std::span<const std::uint8_t> rgba) {
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
    if (rgba[alpha] != 255) return false;
  }
  return true;
}

} // namespace

void TextureCache::Release::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), strip_(kStripBytes) {}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Entry& entry = entries_[&texture];
  // CatchUp leaves a texture behind or throws, so Fetch below runs only for pages with a file.
  if (texture.file.empty()) CatchUp(entry, texture);
  if (!entry.texture) Fetch(entry, texture);
  return entry.texture.get();
}

bool TextureCache::IsOpaque(const Texture& texture) const {
  const auto found = entries_.find(&texture);
  return found != entries_.end() && found->second.opaque;
}

void TextureCache::FetchAhead(const std::vector<const Texture*>& pages) {
  // The lookup adds an empty entry for a page it does not find, so an entry alone does not mean
  // that the texture is here.
  const auto next = std::ranges::find_if(pages, [this](const Texture* page) { return !entries_[page].texture; });
  if (next != pages.end()) Get(**next);
}

void TextureCache::FetchTogether(const std::vector<const Texture*>& pages) {
  struct Decoded {
    const Texture* page;
    std::vector<std::uint8_t> rgba;
    std::exception_ptr error;
    bool opaque = false;
  };
  std::vector<Decoded> decoded;
  std::size_t bytes = 0;
  for (const Texture* page : pages) {
    const bool isNew = std::ranges::none_of(decoded, [&](const Decoded& each) { return each.page == page; });
    const auto size = std::size_t(page->size.x * page->size.y * 4);
    // A page over the limit does not end the search: after one of 16 MiB a second is skipped, but
    // a later one of 4 MiB still fits.
    if (!isNew || page->file.empty() || entries_[page].texture || bytes + size > kMostBytesTogether) continue;
    decoded.push_back({page, {}, {}});
    bytes += size;
  }
  // Declared after decoded, whose elements the threads write to: if something throws, they are
  // joined before it goes. From here on decoded must not grow, as that would move the elements.
  std::vector<std::jthread> workers;
  for (Decoded& each : decoded) {
    const auto decode = [&each] {
      try {
        PageReader reader(ReadAsset(each.page->file), each.page->file);
        each.rgba.resize(std::size_t(reader.Width()) * reader.Height() * 4);
        reader.ReadRows(each.rgba);
        each.opaque = AllOpaque(each.rgba);
      } catch (...) {
        // An exception that left the thread would end the program.
        each.error = std::current_exception();
      }
    };
    try {
      workers.emplace_back(decode);
    } catch (const std::system_error&) {
      // No thread can be made: the page is read in place.
      decode();
      // An empty thread keeps the indices of workers and decoded in step.
      workers.emplace_back();
    }
  }
  // Meanwhile the renderer makes room for them.
  for (const Decoded& each : decoded) {
    Create(entries_[each.page], int(each.page->size.x), int(each.page->size.y));
  }
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (workers[i].joinable()) workers[i].join();
    Entry& entry = entries_[decoded[i].page];
    const std::vector<std::uint8_t>& rgba = decoded[i].rgba;
    const int width = int(decoded[i].page->size.x);
    // The texture was sized from the page's stated size, so pixels of another size cannot go into
    // it.
    if (decoded[i].error || rgba.size() != std::size_t(width) * int(decoded[i].page->size.y) * 4) {
      // Fetched again by itself when drawn, which reports why it fails.
      entry.texture.reset();
      continue;
    }
    SDL_UpdateTexture(entry.texture.get(), nullptr, rgba.data(), width * 4);
    entry.opaque = decoded[i].opaque;
  }
}

void TextureCache::KeepOnly(const std::vector<const Texture*>& needed) {
  // Erasing an entry destroys its SDL texture; Get makes it anew when it is needed again.
  std::erase_if(entries_, [&](const auto& entry) { return std::ranges::count(needed, entry.first) == 0; });
}

void TextureCache::Create(Entry& entry, int width, int height) {
  // The old texture goes first, so that the two are not held at once.
  entry.texture.reset();
  entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!entry.texture) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
}

void TextureCache::Fetch(Entry& entry, const Texture& page) {
  PageReader reader(ReadAsset(page.file), page.file);
  Create(entry, reader.Width(), reader.Height());
  bool opaque = true;
  while (reader.RowsRead() < reader.Height()) {
    // The starting row is noted before ReadRows moves it on; the height is what ReadRows then
    // returns.
    SDL_Rect area{0, reader.RowsRead(), reader.Width(), 0};
    area.h = reader.ReadRows(strip_);
    SDL_UpdateTexture(entry.texture.get(), &area, strip_.data(), area.w * 4);
    opaque = opaque && AllOpaque(std::span(strip_).first(std::size_t(area.w) * area.h * 4));
  }
  entry.opaque = opaque;
}

void TextureCache::CatchUp(Entry& entry, const Texture& picture) {
  const Pixels& pixels = picture.pixels;
  const auto send = [&](const Rect& part) {
    const SDL_Rect area{int(part.min.x), int(part.min.y), int(part.Size().x), int(part.Size().y)};
    SDL_UpdateTexture(entry.texture.get(), &area, pixels.At(area.x, area.y), pixels.width * 4);
  };
  // A new version is sent whole, which counts as sending its patches so far. Otherwise only later
  // patches go: with 3 of 5 sent, those at indices 3 and 4.
  if (!entry.texture || entry.version != picture.version) {
    Create(entry, pixels.width, pixels.height);
    send({{}, picture.size});
    entry.version = picture.version;
    entry.patches = picture.patches.size();
  }
  while (entry.patches < picture.patches.size()) send(picture.patches[entry.patches++]);
}

} // namespace zestova
