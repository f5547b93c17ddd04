#pragma once

#include "engine/draw/particles.h"

namespace zestova {

/// Works an emitter that does not play by itself.
struct ParticlesPlayer {
  Handle<Particles> particles;

  void ShowParticles(int count) const { particles->Emit(count); }
  void StartContinuousEmission() const { particles->Play(); }
  void StopEmission() const { particles->StopEmitting(); }
};

} // namespace zestova
