#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace zestova {

class DrawList;
class Run;
struct Texture;

/// Paints a run's frames with the window's renderer. It uploads a texture when it is first needed or wanted ahead,
/// and lets go of those that a new screen does not use.
class Painter {
public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void Paint(Run& run);

private:
  struct Release {
    void operator()(SDL_Texture* texture) const;
  };
  struct Uploaded {
    std::unique_ptr<SDL_Texture, Release> texture;
    int version = 0;
    std::uint64_t lastUsed = 0;
  };

  SDL_Texture* Upload(const Texture& texture);
  void Submit(const DrawList& list);
  void LoadOneWanted(const std::vector<const Texture*>& wanted);

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Uploaded> uploaded_;
  std::vector<int> indices_;
  std::uint64_t frame_ = 0;
  double screenLoadedAt_ = 0;
};

} // namespace zestova
