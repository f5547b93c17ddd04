/*
 * Fixes the text by which each screen is named; a constant and its text can differ widely, as the
 * map's "LevelsLayer" shows.
 */
#pragma once

#include <array>
#include <string_view>

namespace zestova {

inline constexpr std::string_view kBootScreen = "Boot";
inline constexpr std::string_view kMainMenuScreen = "GameStartLayer";
inline constexpr std::string_view kStoryScreen = "StoryBoard 1";
inline constexpr std::string_view kMapScreen = "LevelsLayer";
inline constexpr std::string_view kSideGameLoaderScreen = "LoadingGamePlayScene";
// Names the side game's screen in spite of its general text; the restaurants' kitchens are in
// resSceneNames.
inline constexpr std::string_view kSideGameScreen = "GamePlay";

/// The kitchens, by restaurant id.
inline constexpr std::array<std::string_view, 9> resSceneNames{
    "0-Dumplings-Restaurant", "1-French-Restaurant",   "2-Seafood-Restaurant",
    "3-Pizza-Restaurant",     "4-Chinese-Restaurant",  "5-Indian-Restaurant",
    "6-Salad-Restaurant",     "7-IceCream-Restaurant", "8-Bakery-Restaurant"};

} // namespace zestova
