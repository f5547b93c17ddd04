/*
 * Puts short-lived objects into the world's effects layer, each at a point the caller gives.
 * Bursts are left to a particle emitter whose style destroys the object; the text and the coin get
 * a component that starts its tweens in OnStarted and destroys the object when the movement is
 * over. Nothing is returned, so a caller gets no hold on an effect once it is shown.
 */
#include "level/effects/level_effects.h"

#include "engine/behaviour.h"
#include "engine/draw/particles.h"
#include "engine/kit/kit.h"
#include "level/seats.h"
#include "level/world_layers.h"

namespace zestova {
namespace {

Object& AddEffect(Run& run, std::string name, Vec2 at) {
  Object& effect = run.World().AddChild(std::move(name), at);
  effect.layer = layer::kEffects;
  return effect;
}

/// A text that swells as it leaps up, and then drifts on and fades.
class TextMeshController : public Component {
public:
  void OnStarted() override { Start(Float()); }

private:
  Routine Float() {
    constexpr float kLeapSeconds = 0.38f, kDriftSeconds = 2, kFadeSeconds = 0.83f;
    ScaleTo(Self(), {2, 2}, kLeapSeconds, Ease::OutBack);
    MoveTo(Self(), Self().GlobalPosition() + Vec2(0, 0.575f), kLeapSeconds);
    // The second move reads the position anew, so it must wait until the leap has ended. Together
    // they raise the text by 0.575 + 1.2 = 1.775 units.
    co_await Seconds(kLeapSeconds);
    MoveTo(Self(), Self().GlobalPosition() + Vec2(0, 1.2f), kDriftSeconds, Ease::Linear);
    // Shorter than the drift it starts with: the text has faded 0.38 + 0.83 = 1.21 s after the
    // start, and its object goes at 2.38 s.
    FadeTo(Self(), 0, kFadeSeconds, Ease::In);
    co_await Seconds(kDriftSeconds);
    Self().Destroy();
  }
};

/// A coin that flies up and to the left, towards the level's takings.
class CoinsAnimation : public Component {
public:
  void OnStarted() override {
    constexpr float kSeconds = 1.35f;
    constexpr Vec2 kFlight{-5.4f, 5.4f};
    MoveTo(Self(), Self().GlobalPosition() + kFlight, kSeconds, Ease::Linear);
    // Fades in 1.35 * 0.7 = 0.945 s, when the linear flight has covered 70% of its way, 3.78 units
    // left and 3.78 up, so the coin is out of sight before it stops.
    FadeTo(Self(), 0, kSeconds * 0.7f, Ease::In);
    After(kSeconds, [this] { Self().Destroy(); });
  }
};

} // namespace

void ShowSparkle(Run& run, Vec2 at) {
  AddEffect(run, "Sparkle", at)
      .Add<Particles>(ParticleStyle{.sprites = {"ui/sparkle"},
                                    .colors = {kWhite, kGold},
                                    .burst = 16,
                                    .life = {0.45f, 0.8f},
                                    .speed = {0.8f, 2.6f},
                                    .direction = {10, 170},
                                    .spin = {-180, 180},
                                    .area = ArtSize(120, 40),
                                    .gravity = {0, -2},
                                    .startScale = 1.3f,
                                    .endScale = 0.3f,
                                    .destroysObject = true});
}

void ShowRevealBurst(Run& run, Vec2 at) {
  // Makes a separate object with its own emitter, so the sparkles and the stars end independently.
  ShowSparkle(run, at);
  AddEffect(run, "RevealBurst", at)
      .Add<Particles>(ParticleStyle{.sprites = {"ui/star"},
                                    .burst = 14,
                                    .life = {0.8f, 1.2f},
                                    .speed = {3, 5.5f},
                                    .direction = {35, 145},
                                    .spin = {-240, 240},
                                    .area = ArtSize(80, 30),
                                    .gravity = {0, -7},
                                    .startScale = 0.6f,
                                    .endScale = 0.25f,
                                    .destroysObject = true});
}

void ShowFloatingText(Run& run, std::string_view text, Vec2 at) {
  Object& effect = AddEffect(run, "FloatingText", at);
  AddLabel(effect, text, {}, 22).style.color = kGold;
  effect.Add<TextMeshController>();
}

void ShowFlyingCoin(Run& run, Vec2 at) {
  Object& effect = AddEffect(run, "FlyingCoin", at);
  AddImage(effect, "ui/coin", {}, ArtSize(64, 64));
  effect.Add<CoinsAnimation>();
}

} // namespace zestova
