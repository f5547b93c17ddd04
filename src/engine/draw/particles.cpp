/*
 * Runs a small particle simulation for one emitter. Play and the steady rate both create particles
 * through Emit; OnAnimate then ages and moves them, and Draw derives size and fading from the
 * share of life that has passed. Positions are relative to the emitter, so the particles follow
 * it. Disabling the emitter drops them all at once.
 */
#include "engine/draw/particles.h"

#include "engine/draw/art.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/run.h"

#include <algorithm>
#include <cmath>

namespace zestova {

namespace {

struct Dice {
  Random random{0};
};

} // namespace

void Particles::OnCreated() {
  // The shared dice only hand out seeds, so each emitter goes on with a sequence of its own.
  dice_ = Random(Shared<Dice>().random.Range(0, 1 << 30));
  // Room for a burst and a full stream: burst 10, rate 20 and a longest life of 1.2 give 10 + 24 +
  // 2 = 36. Emit may still go beyond it.
  particles_.reserve(std::size_t(float(style.burst) + style.rate * style.life.y) + 2);
}

void Particles::OnEnabled() {
  if (style.playsWhenShown) Play();
}

void Particles::OnDisabled() {
  particles_.clear();
  emitting_ = false;
}

void Particles::Play() {
  Emit(style.burst);
  emitting_ = style.rate > 0;
}

void Particles::Emit(int count) {
  const auto within = [this](Vec2 range) { return dice_.Range(range.x, range.y); };
  for (int i = 0; i < count && !style.sprites.empty(); ++i) {
    const Sprite* sprite = Game().Art().Get(dice_.Pick(style.sprites));
    if (!sprite) return;
    const Vec2 heading = Transform::From({}, Vec2(1), within(style.direction)).xAxis;
    // Values in braces are worked out from left to right, so the order of these fields is also the
    // order of the draws.
    particles_.push_back({sprite, dice_.Pick(style.colors),
                          style.area * Vec2{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})},
                          heading * within(style.speed), style.spin == Vec2() ? 0 : within({0, 360}),
                          within(style.spin), 0, within(style.life)});
  }
}

void Particles::OnAnimate() {
  const float delta = Time().Delta(style.clock);
  for (Particle& particle : particles_) {
    particle.age += delta;
    particle.velocity += style.gravity * delta;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  // The dead go before Draw can see them, which keeps the share of life lived below 1 and the fade
  // from turning negative.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting_) {
    float whole = 0;
    // The fraction is carried over, or a low rate would never emit. Rate 30 at 0.025 seconds owes
    // 0.75, so nothing comes; the next frame makes it 1.5, which emits one and keeps 0.5.
    owed_ = std::modf(owed_ + style.rate * delta, &whole);
    Emit(int(whole));
  }
  if (style.destroysObject && !IsPlaying()) Self().Destroy();
}

void Particles::Draw(const Brush& brush) {
  constexpr float kFadeIn = 0.1f, kFadeOut = 0.4f;
  Brush each = brush;
  each.additive = style.additive;
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    const float scale = std::lerp(style.startScale, style.endScale, lived) * brush.artPixel;
    each.toWindow = brush.toWindow * Transform::From(particle.position, Vec2(scale), particle.angle);
    // The lowest of the three wins: at 0.05 of its life a particle is half faded in, at 0.8 half
    // faded out, and between 0.1 and 0.6 it has the brush's full alpha.
    each.alpha = brush.alpha * std::min({lived / kFadeIn, (1 - lived) / kFadeOut, 1.f});
    each.Draw(*particle.sprite->texture, particle.sprite->box, particle.sprite->uv, particle.color);
  }
}

} // namespace zestova
