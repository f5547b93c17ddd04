/*
 * Small building blocks for popups: centred rows, headings, a burst of twinkles and a breathing
 * picture on a card. The row's layout is computed afresh from the children shown at that moment,
 * while the others build their objects once and leave them to their own animation.
 */
#include "level/popups/popup_pieces.h"

#include "engine/draw/particles.h"
#include "engine/kit/kit.h"
#include "engine/kit/ornaments.h"
#include "engine/motion/animator.h"
#include "engine/scene/run.h"
#include "services/look/notice.h"

#include <algorithm>

namespace zestova {

void CentreShownChildren(const Object& row, float step) {
  std::vector<Object*> shown = row.Children();
  // Hidden children take no place in the row and keep their old position.
  std::erase_if(shown, [](const Object* child) { return !child->IsShownItself(); });
  if (shown.empty()) return;
  // Three children at step 100 stand at -100, 0 and 100. In a row 240 wide the step shrinks to 80,
  // which gives -80, 0 and 80. A width of zero sets no limit.
  if (row.size.x > 0) step = std::min(step, row.size.x / float(shown.size()));
  float x = -step * float(shown.size() - 1) / 2;
  for (Object* child : shown) child->position.x = std::exchange(x, x + step);
}

// Runs again with each animation update, so showing or hiding a child needs no call to re-centre
// the rest.
void CentredRow::OnAnimate() {
  CentreShownChildren(Self(), step_);
}

void AddHeading(Object& parent, std::string_view text, Vec2 at, float width) {
  constexpr float kTextRoom = 180;
  AddNote(parent, text, at, 27, {kTextRoom, 0});
  // With a width of 510 each rule is 165 long and centred 172.5 from the middle, so it runs from
  // 90 to 255 and leaves the 180 for the text free. The width must be more than 180.
  for (const float side : {-1.f, 1.f}) {
    Image& rule =
        AddImage(parent, "ui/white", at + Vec2(side * (width + kTextRoom) / 4, 0), {(width - kTextRoom) / 2, 3});
    rule.fit = Image::Fit::Stretch;
    rule.color = Color::Hex(0xe3bd85);
  }
}

Particles& AddTwinkleBurst(Object& parent) {
  return parent.AddChild("Twinkles")
      .Add<Particles>(ParticleStyle{.sprites = {"ui/sparkle"},
                                    .colors = {kWhite, kGold},
                                    .burst = 12,
                                    .life = {0.45f, 0.75f},
                                    .speed = {130, 240},
                                    .spin = {-180, 180},
                                    .endScale = 0.3f,
                                    .clock = Clock::Real,
                                    .playsWhenShown = false});
}

Object& AddShowpiece(Object& parent, std::string_view card, std::string_view picture, Vec2 at, Vec2 size) {
  Object& showcase = AddShowcase(parent, "Showcase", card, at, size);
  Object& shown = AddImage(showcase, picture, {0, 4}, size * 0.62f).Self();
  Breathe(shown);
  return shown;
}

} // namespace zestova
