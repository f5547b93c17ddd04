#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace zestova {

struct Texture;

/// The renderer's copies of a run's textures. An atlas page goes from its file to the renderer strip by strip.
/// Owned by the painter.
class TextureCache {
public:
  explicit TextureCache(SDL_Renderer* renderer);

  /// Up to date. Throws when a page's file is missing or damaged.
  SDL_Texture* Get(const Texture& texture);
  /// A page that is here, and of which no pixel lets anything through.
  bool IsOpaque(const Texture& texture) const;
  /// Fetches the first of the pages that is not here yet.
  void FetchAhead(const std::vector<const Texture*>& pages);
  /// Fetches the pages that are not here yet at once, each decoded whole on a thread of its own. That takes memory for
  /// each whole page, so it is for the first frame, which would otherwise wait for them one by one, and stops at a few
  /// pages' worth; the rest are fetched when drawn.
  void FetchTogether(const std::vector<const Texture*>& pages);
  bool IsEmpty() const { return entries_.empty(); }
  void KeepOnly(const std::vector<const Texture*>& needed);

private:
  struct Release {
    void operator()(SDL_Texture* texture) const;
  };
  struct Entry {
    std::unique_ptr<SDL_Texture, Release> texture;
    bool opaque = false;
    int version = 0;
    std::size_t patches = 0;
  };

  void Create(Entry& entry, int width, int height);
  void Fetch(Entry& entry, const Texture& page);
  void CatchUp(Entry& entry, const Texture& picture);

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Entry> entries_;
  std::vector<std::uint8_t> strip_;
};

} // namespace zestova
