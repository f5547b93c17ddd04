#include "engine/window/painter.h"

#include "engine/core/files.h"
#include "engine/draw/art.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/run.h"

#include <SDL.h>
#include <cmath>

namespace zestova {

void Painter::Release::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

void Painter::Paint(Run& run) {
  ++frame_;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  run.faults.Contain([&] {
    Submit(run.Draw());
    LoadOneWanted(run.Art().wanted);
  });
  SDL_RenderPresent(renderer_);

  if (std::exchange(screenLoadedAt_, run.time.screenLoadedAt) != run.time.screenLoadedAt) {
    std::erase_if(uploaded_, [this](const auto& entry) { return entry.second.lastUsed != frame_; });
  }
}

void Painter::Submit(const DrawList& list) {
  for (int i = 0; i < list.BatchCount(); ++i) {
    const DrawList::Batch& batch = list.BatchAt(i);
    const int quads = int(batch.quads.size());
    for (int quad = int(indices_.size()) / 6; quad < quads; ++quad) {
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }
    const SDL_Rect clip{int(std::lround(batch.clip.min.x)), int(std::lround(batch.clip.min.y)),
                        int(std::lround(batch.clip.Size().x)), int(std::lround(batch.clip.Size().y))};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_Texture* texture = Upload(*batch.texture);
    SDL_SetTextureBlendMode(texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const Vertex& first = batch.quads[0][0];
    SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, sizeof first,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof first, &first.uv.x,
                          sizeof first, quads * 4, indices_.data(), quads * 6, sizeof(int));
  }
}

void Painter::LoadOneWanted(const std::vector<const Texture*>& wanted) {
  bool loadedOne = false;
  for (const Texture* page : wanted) {
    if (uploaded_.contains(page) || !std::exchange(loadedOne, true)) Upload(*page);
  }
}

SDL_Texture* Painter::Upload(const Texture& texture) {
  Uploaded& uploaded = uploaded_[&texture];
  uploaded.lastUsed = frame_;
  if (uploaded.texture && uploaded.version == texture.version) return uploaded.texture.get();

  const Pixels page = texture.file.empty() ? Pixels() : DecodePage(ReadAsset(texture.file));
  const Pixels& pixels = texture.file.empty() ? texture.pixels : page;
  uploaded.version = texture.version;
  uploaded.texture.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
  SDL_SetTextureScaleMode(uploaded.texture.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(uploaded.texture.get(), nullptr, pixels.rgba.data(), pixels.width * 4);
  return uploaded.texture.get();
}

} // namespace zestova
