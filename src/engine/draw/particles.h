#pragma once

#include "engine/core/color.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/draw/visual.h"

#include <string>
#include <vector>

namespace zestova {

struct Sprite;

/// Lengths are in the units of the emitter's space. A pair is the range that each particle draws from.
struct ParticleStyle {
  std::vector<std::string> sprites;
  std::vector<Color> colors{kWhite};
  /// Particles at the start of play, and then each second while it loops.
  int burst = 0;
  float rate = 0;
  Vec2 life{0.8f, 1.2f};
  Vec2 speed{};
  /// Degrees; 90 is up.
  Vec2 direction{0, 360};
  Vec2 spin{};
  /// The rectangle in which they are born.
  Vec2 area{};
  Vec2 gravity{};
  float startScale = 1;
  float endScale = 1;
  bool additive = false;
  Clock clock = Clock::Game;
  bool playsWhenShown = true;
  /// For one-off effects: the object goes with its last particle.
  bool destroysObject = false;
};

/// Steam, sparkles, confetti. Particles move with their object and fade in and out. They draw their own random
/// numbers, so looks never change the course of a seeded game.
class Particles : public Visual {
public:
  explicit Particles(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

  ParticleStyle style;

  void Play();
  /// No new particles; those in the air finish.
  void StopEmitting() { emitting_ = false; }
  void Emit(int count);
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAnimate() override;
  void Draw(const Brush& brush) override;

private:
  struct Particle {
    const Sprite* sprite;
    Color color;
    Vec2 position, velocity;
    float angle, spin, age, life;
  };

  std::vector<Particle> particles_;
  Random dice_{0};
  float owed_ = 0;
  bool emitting_ = false;
};

} // namespace zestova
