#pragma once

#include "engine/draw/draw_list.h"
#include "engine/window/texture_cache.h"

namespace zestova {

class Run;

/// Paints a run's frames with the window's renderer. A texture is uploaded when it is first needed or wanted ahead.
/// Whenever other pages are wanted, as for a new screen, those that are neither wanted nor in sight are let go.
class Painter {
public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

  void Paint(Run& run, const DrawList& list);

private:
  using Batches = std::span<const DrawList::Batch>;

  Batches InSight(Batches batches) const;
  bool IsSolid(const DrawList::Batch& batch) const;
  void LetGoOfTheRest(Run& run, Batches inSight);
  void Submit(const DrawList::Batch& batch);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  std::vector<int> indices_;
  std::vector<const Texture*> wanted_;
};

} // namespace zestova
