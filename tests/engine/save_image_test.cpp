/*
 * Builds saves in memory, changes their bytes and checks what ReadSaveImage and IsOlderSave make
 * of them. ReadAs turns an outcome into one string, so a whole save, a changed one and a refused
 * one are told apart by comparing text. The flipped-bit test relies on this: it reads the
 * untouched bytes once and holds each flipped copy against that string.
 */
#include "engine/save/prefs_database.h"
#include "engine/save/save_errors.h"
#include "engine/save/save_image.h"

#include <gtest/gtest.h>

namespace zestova {
namespace {

std::string Written(const std::vector<SaveChange>& rows, std::uint32_t generation) {
  PrefsDatabase database;
  database.Write(rows, generation);
  return database.Bytes();
}

// ReadAs looks for these rows by key, so a row added here also changes the string and the count
// that the first test expects.
const std::vector<SaveChange> kRows = {
    {"coinsCount", SavedValue(4321)},
    {"gemsCount", SavedValue(-17)},
    {"musicVolume", SavedValue(0.75f)},
    {"chefName", SavedValue(std::string("Mirela"))},
    {"empty", SavedValue(std::string())},
    {"r1l7", SavedValue(3)},
    {"DateOfExit", SavedValue(std::string("2027-01-31T09:00:00"))},
};

/// What a read gives, or "damage".
std::string ReadAs(std::string_view bytes) {
  try {
    const SaveImage image = ReadSaveImage(bytes);
    std::string said = std::to_string(image.generation);
    // A row is named only if its value came back equal, and the total follows. A changed
    // coinsCount would drop its name but leave "of 7"; an extra row would give "of 8".
    for (const SaveChange& row : kRows)
      if (const auto found = image.values.find(row.key); found != image.values.end() && found->second == *row.value)
        said += " " + row.key;
    return said + " of " + std::to_string(image.values.size());
  } catch (const SaveDamage&) {
    return "damage";
  }
}

TEST(SaveImage, ReadsBackEveryRowAndTheGeneration) {
  EXPECT_EQ(ReadAs(Written(kRows, 41)), "41 coinsCount gemsCount musicVolume chefName empty r1l7 DateOfExit of 7");
  EXPECT_EQ(ReadAs(Written({}, 1)), "1 of 0");
}

/// A flipped bit anywhere in the file either reads as it was written or is damage: never as another value. In the
/// bytes of a row, and in the header's mark and generation, it is always damage.
TEST(SaveImage, ItsCheckCatchesAnyFlippedBitThatWouldChangeWhatItHolds) {
  const std::string bytes = Written(kRows, 41);
  const std::string whole = ReadAs(bytes);
  // Positions in the header: the generation takes bytes 60 to 63 and the mark 68 to 71.
  std::vector<std::size_t> mustCatch = {60, 61, 62, 63, 68, 69, 70, 71};
  for (const std::string_view part : {"Mirela", "coinsCount", "2027-01-31T09:00:00", "gemsCount", "r1l7"})
    for (std::size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1))
      for (std::size_t byte = at; byte < at + part.size(); ++byte) mustCatch.push_back(byte);
  // The five texts come to 48 bytes, so finding each once gives 56 positions. If coinsCount were
  // not found there would be 46, and the test stops here instead of passing with less checked.
  ASSERT_GT(mustCatch.size(), 8u + 40u);

  int caught = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at)
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = bytes;
      flipped[at] = char(flipped[at] ^ (1 << bit));
      const std::string read = ReadAs(flipped);
      ASSERT_TRUE(read == whole || read == "damage") << "bit " << bit << " of byte " << at << " reads as " << read;
      caught += read == "damage";
    }
  for (const std::size_t at : mustCatch)
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = bytes;
      flipped[at] = char(flipped[at] ^ (1 << bit));
      EXPECT_EQ(ReadAs(flipped), "damage") << "bit " << bit << " of byte " << at;
    }
  EXPECT_GT(caught, 0);
}

TEST(SaveImage, BytesThatAreNoSaveWrittenWholeAreDamage) {
  const std::string bytes = Written(kRows, 3);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"one byte", "x"},
      {"shorter than its header", bytes.substr(0, 99)},
      {"cut short", bytes.substr(0, bytes.size() / 2)},
      {"text", std::string(4096, 'x')},
      {"a save without its mark",
       [&] {
         std::string unmarked = bytes;
         // The length is given because the text begins with a zero byte, where a plain C string
         // would end.
         unmarked.replace(68, 4, "\0\0\0\1", 4);
         return unmarked;
       }()},
  };
  for (const auto& [what, damaged] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(ReadAs(damaged), "damage");
  }
}

TEST(SaveImage, TellsASaveOfTheGameBeforeItsSavesWereWrittenWhole) {
  std::string bytes = Written(kRows, 3);
  EXPECT_FALSE(IsOlderSave(bytes));
  // Four zero bytes in place of the mark tell an older save; the generation and rows stay as they
  // were.
  bytes.replace(68, 4, std::string(4, '\0'));
  EXPECT_TRUE(IsOlderSave(bytes));
  EXPECT_FALSE(IsOlderSave(bytes.substr(0, 99)));
  bytes.replace(68, 4, "\x5a\x73\x54\x77");
  EXPECT_FALSE(IsOlderSave(bytes)) << "a mark one bit off is a damaged save written whole";
}

} // namespace
} // namespace zestova
