#include "data/screen_names.h"
#include "drive/look.h"
#include "engine/draw/text.h"
#include "engine/scene/screens.h"
#include "support/journey.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zestova {
namespace {

/// What a card's rim takes from its face, in the card's own units, and the room that a text keeps from its sides.
constexpr float kCardRim = 8, kClearance = 8;

/// Every text that stands on a card keeps clear of the card's rim: on every screen and in every popup.
class CardTexts : public Journey, public testing::WithParamInterface<Vec2> {
protected:
  void SetUp() override { windowSize = GetParam(); }

  /// Where the letters are drawn, in window pixels: a text with a box of two sides fills only part of it.
  static Rect Ink(const Sighting& seen) {
    Text& text = seen.object->Require<Text>();
    const Vec2 box = seen.object->RectSize();
    if (box.x <= 0 || box.y <= 0) return seen.rect;
    const float scale = seen.rect.Size().x / box.x;
    const Vec2 extent = text.Extent() * scale;
    const float side = text.style.align == Align::Left ? -1 : text.style.align == Align::Right ? 1 : 0;
    return Rect::Around(seen.rect.Centre() + Vec2(side * (seen.rect.Size().x - extent.x) / 2, 0), extent);
  }

  /// "where: text" for each text that runs on to or past its card's rim. A text belongs to the nearest picture that it
  /// stands on, so a label on a plate over a card is the plate's.
  std::vector<std::string> TextsOverRims(std::string_view where) {
    std::vector<std::string> faults;
    const std::vector<Sighting> seen = Look(Game());
    for (const Sighting& text : seen) {
      if (text.text.empty() || !text.object->Get<Text>()) continue;
      for (const Object* up = text.object->Parent(); up; up = up->Parent()) {
        const auto card =
            std::ranges::find_if(seen, [&](const Sighting& each) { return each.object == up && !each.sprite.empty(); });
        if (card == seen.end()) continue;
        const float perUnit = card->rect.Size().x / up->RectSize().x;
        // A card cut by a scrolled list's edge is measured when it is in view.
        if (!card->sprite.starts_with("ui/card") || std::abs(card->rect.Size().y - up->RectSize().y * perUnit) > 1)
          break;
        const Vec2 inset = Vec2(kCardRim + kClearance, kCardRim) * perUnit;
        const Rect face{card->rect.min + inset, card->rect.max - inset};
        const Rect ink = Ink(text);
        if (ink.Intersection(face) != ink) faults.push_back(fmt::format("{}: {}", where, text.text));
        break;
      }
    }
    return faults;
  }
};

TEST_P(CardTexts, StayClearOfTheirRims) {
  std::vector<std::string> faults;
  const auto look = [&](std::string_view where) {
    std::ranges::move(TextsOverRims(where), std::back_inserter(faults));
  };
  Launch();
  for (const std::string& screen : Game().Screens().Names()) {
    Open(screen);
    Wait(2.5);
    look(screen);
  }
  for (const std::string& name : Game().Templates().Names()) {
    Open(kMapScreen);
    Game().Spawn(name).Show();
    Wait(1.5);
    look(name);
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, CardTexts, testing::Values(Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)));

} // namespace
} // namespace zestova
