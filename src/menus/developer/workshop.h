#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zestova {

class Object;
class Run;

/// "Workshop": a developer screen with one card for each small component that no screen of play uses.
void RegisterWorkshopScreen(Run& run);

/// What the workshop's cards are built with.
namespace workshop {

/// The middle of what a card shows.
inline constexpr Vec2 kExhibitAt{0, 12};

struct Exhibit {
  std::string_view name, title;
  void (*build)(Object& card);
};

struct Action {
  std::string_view label;
  std::function<void()> act;
};

/// A row of buttons along the card's foot, each named as it is labelled.
void AddActions(Object& card, const std::vector<Action>& actions);
/// A line there instead.
void AddHint(Object& card, std::string_view hint);
Object& AddIcon(Object& card, std::string_view name, std::string_view sprite, float x = 0);

std::vector<Exhibit> ScreenExhibits();
std::vector<Exhibit> PlayExhibits();

} // namespace workshop
} // namespace zestova
