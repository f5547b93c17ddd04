#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zestova {
class Run;
} // namespace zestova

namespace zestova::sidegame {

/// The level list. Reached by `Shared<LevelsParser>()`, which reads it.
class LevelsParser {
public:
  struct LevelStruct {
    int levelNumber = 0;
    int levelGoal = 0;
    /// 0, or the number of the picture that the unlock popup shows.
    int levelUnlockedItem = 0;
    std::array<std::string, 3> levelUnlockedTitleWorld, levelUnlockedMessageWorld;
  };

  LevelsParser() = default;
  explicit LevelsParser(Run& run);

  std::vector<LevelStruct> ListOfLevels;

  /// Appends the records up to the first damaged one.
  void ParseXML(std::string_view xml);
  /// By position, from 1. Past the end the last goal goes on, with nothing more to unlock.
  LevelStruct Level(int number) const;
};

/// The customer types. Reached by `Shared<CharacterParser>()`, which reads them.
class CharacterParser {
public:
  struct CharacterStruct {
    std::string characterName;
    int maxTip = 0;
    int patience = 0;
  };

  explicit CharacterParser(Run& run);

  std::vector<CharacterStruct> ListOfCharacters;

  void ParseXML(std::string_view xml);
};

} // namespace zestova::sidegame
