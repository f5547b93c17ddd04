/*
 * Holds raw CBOR and JSON bytes against limits on item count and nesting. Short byte strings are
 * put together by hand, checked under one shared set of bounds, and matched with the reason
 * expected for a refusal. The CBOR check also refuses input that is cut off or of a form it does
 * not take, while the JSON check passes an unclosed list on to the parser.
 */
#include "engine/core/item_bounds.h"
#include "support/cbor_bytes.h"

#include <gtest/gtest.h>

namespace zestova {
namespace {

using namespace cbor;

// A container is an item itself, so an array of 19 numbers fills the 20. A number adds no level,
// so three arrays around one are still within the depth.
constexpr ItemBounds kBounds{.items = 20, .depth = 3};

std::string Nested(int depth) {
  std::string bytes;
  for (int level = 0; level < depth; ++level) bytes += Head(kArray, 1);
  return bytes + Head(kUnsigned, 0);
}

TEST(CborBounds, AreKeptByWhatTheGameWritesAndRefuseLyingCountsBeforeAnythingIsBuilt) {
  // The last value is a float of four zero bytes after its \xfa, so the case that drops two bytes
  // from the end stops inside it.
  const std::string record =
      Head(kMap, 2) + Text("a") + Head(kArray, 2) + Text("xy") + "\xf5" + Text("b") + "\xfa" + std::string(4, '\0');
  const std::pair<const char*, std::string> kept[] = {
      {"a record", record},
      {"one number", Head(kUnsigned, 1'000'000)},
      {"as many items as the bounds allow", Head(kArray, 19) + std::string(19, '\0')},
      {"as deep as the bounds allow", Nested(3)},
      {"empty containers", Head(kArray, 2) + Head(kArray, 0) + Head(kMap, 0)},
  };
  for (const auto& [what, bytes] : kept) EXPECT_TRUE(CborIsWithin(bytes, kBounds)) << what;

  // What is wrong, as the line in the log will say it.
  const struct {
    // The reason also settles which check wins: 2^32 items break the item limit too, yet are
    // CutShort because the bytes cannot hold them. 2^63 entries are twice as many items, which
    // wraps to 0 in 64 bits and must not pass for an empty map.
    const char* what;
    std::string bytes;
    Beyond beyond;
  } refused[] = {
      {"2^32 items in a file of 10 bytes", Head(kArray, 1ull << 32) + std::string(5, '\0'), Beyond::CutShort},
      {"2^63 entries", Head(kMap, 1ull << 63) + std::string(9, '\0'), Beyond::CutShort},
      {"entries of two bytes in one", Head(kMap, 2) + std::string(3, '\0'), Beyond::CutShort},
      {"a text longer than the file", Head(kText, 1ull << 32) + "abc", Beyond::CutShort},
      {"bytes longer than the file", Head(kBytes, 4) + "abc", Beyond::CutShort},
      {"a count cut off", std::string("\x9a\x00\x01", 3), Beyond::CutShort},
      {"an item short", Head(kArray, 3) + std::string(2, '\0'), Beyond::CutShort},
      {"a record cut short", record.substr(0, record.size() - 2), Beyond::CutShort},
      {"nothing", "", Beyond::CutShort},
      {"one item too many", Head(kArray, 20) + std::string(20, '\0'), Beyond::TooMany},
      {"one level too deep", Nested(4), Beyond::TooDeep},
      {"an array of open length", "\x9f\x00\xff", Beyond::Foreign},
      {"a text of open length", "\x7f\x61x\xff", Beyond::Foreign},
      {"a tag", Head(kTag, 6) + Text("x"), Beyond::Foreign},
      {"a reserved form", "\x1c", Beyond::Foreign},
      {"bytes after the item", record + '\0', Beyond::Foreign},
  };
  for (const auto& [what, bytes, beyond] : refused) EXPECT_EQ(CborBeyond(bytes, kBounds), beyond) << what;
}

TEST(JsonBounds, RefuseManyItemsAndDeepNestingAndLeaveTheRestToTheParser) {
  EXPECT_TRUE(JsonIsWithin(R"({"a": [1, "b", null, true, 2.5], "c": {"d": []}})", kBounds));
  EXPECT_TRUE(JsonIsWithin(R"([[[1]]])", kBounds));
  EXPECT_TRUE(JsonIsWithin("[1, 2", kBounds)) << "the parser says where it goes wrong";
  EXPECT_EQ(JsonBeyond(R"([[[[1]]]])", kBounds), Beyond::TooDeep);
  std::string numbers = "[0";
  for (int number = 1; number < 20; ++number) numbers += ",0";
  EXPECT_EQ(JsonBeyond(numbers + "]", kBounds), Beyond::TooMany) << "twenty numbers and their list";
  // The fourth bracket is already too deep, long before a 21st item.
  EXPECT_EQ(JsonBeyond(std::string(1'000'000, '['), kBounds), Beyond::TooDeep);
}

} // namespace
} // namespace zestova
