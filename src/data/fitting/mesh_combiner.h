#pragma once

#include "engine/draw/visual.h"

#include <array>
#include <string>
#include <vector>

namespace zestova {

/// Shows quads cut from one picture that was made at run time (see Art::Adopt).
class MeshRenderer : public Visual {
public:
  /// Clockwise from the top left. Texture coordinates have v up.
  struct Quad {
    std::array<Vec2, 4> corners, uv;
  };

  std::string texture;
  std::vector<Quad> mesh;
  /// It never moves, so it may be merged with others.
  bool isStatic = false;

  void Draw(const Brush& brush) override;
};

/// On its first frame, packs the pictures of some meshes into one atlas so that they draw in one call, and merges the
/// static ones into a mesh on its own object. The pictures must be square, equal in size, and at most 64.
class CombineMeshesAndTextures : public Component {
public:
  std::vector<Handle<MeshRenderer>> objectsToCombine;

  void Combine();
  void OnStarted() override { Combine(); }

private:
  void MergeStaticMeshes(const std::string& atlas);
};

} // namespace zestova
