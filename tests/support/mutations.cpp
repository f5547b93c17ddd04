/*
 * Damages a sound text at random but repeatably and feeds each result to a reader. Each round
 * starts from a fresh copy and seeds its dice with the round number, so the same round always
 * yields the same damage for the same text.
 */
#include "support/mutations.h"

#include "engine/core/random.h"
#include "support/rounds.h"

#include <gtest/gtest.h>

namespace zestova {
namespace {

constexpr std::string_view kNumbers[] = {"-1",    "0",   "99999", "2147483647", "-2147483648", "99999999999",
                                         "1e999", "nan", ""};
// The null byte carries its length, since a view made from the bare literal would end before it.
constexpr std::string_view kPieces[] = {"[",       "{\"a\":", "<array>", "<dict><key>a</key>",
                                        "\x81",    "\x7f",    "\xff",    "\\ud800",
                                        "&#0;",    "<",       "=",       "+",
                                        ",",       "%",       "!",       "\"",
                                        {"\0", 1}, "null"};
constexpr const char* kDigits = "0123456789";
constexpr int kDeepNesting = 100'000;

void Mutate(std::string& bytes, Random& dice) {
  // The position may equal the size, which the string calls below accept, so an empty text can be
  // changed too.
  const std::size_t at = dice.Range(0, int(bytes.size()) + 1), length = dice.Range(1, 24);
  const auto anywhere = [&] { return std::size_t(dice.Range(0, int(bytes.size()) + 1)); };
  switch (dice.Range(0, 8)) {
  // At the very end there is nothing to replace, and the byte is appended.
  case 0: bytes.replace(at, 1, 1, char(dice.Range(0, 256))); break;
  case 1: bytes.erase(at, length); break;
  case 2: bytes.resize(at); break;
  case 3: bytes.insert(at, bytes.substr(anywhere(), length)); break;
  case 4: bytes.insert(at, dice.Pick(kPieces)); break;
  case 5: {
    const std::string_view piece = dice.Pick(kPieces);
    std::string run;
    // Mostly 40 copies; the rare 100,000 are there to exhaust readers that recurse per level, and
    // would be slow in every round.
    for (int count = dice.Range(0, 20) == 0 ? kDeepNesting : 40; count > 0; --count) run += piece;
    bytes.insert(dice.Range(0, 4) == 0 ? 0 : at, run);
    break;
  }
  default:
    // In "a=120;" from position 0, the digits at 2 to 4 are replaced whole; from position 3, the 1
    // stays and only "20" goes. A number that ends the text works too, as replace limits the
    // count. Without a digit ahead nothing changes.
    if (const std::size_t number = bytes.find_first_of(kDigits, at); number != bytes.npos) {
      bytes.replace(number, bytes.find_first_not_of(kDigits, number) - number, dice.Pick(kNumbers));
    }
  }
}

} // namespace

void ForEachMutation(const std::string& sound, int usualRounds, const std::function<void(const std::string&)>& read) {
  for (int round = 0; round < Rounds(usualRounds); ++round) {
    Random dice(round);
    std::string bytes = sound;
    for (int changes = dice.Range(1, 4); changes > 0; --changes) Mutate(bytes, dice);
    EXPECT_NO_THROW(read(bytes));
    // FAIL returns from this function, so the first bad round is the last one run.
    if (testing::Test::HasFailure())
      FAIL() << "in round " << round << ": " << testing::PrintToString(bytes.substr(0, 400));
  }
}

} // namespace zestova
