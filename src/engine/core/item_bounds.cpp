/*
 * Measures untrusted JSON and CBOR against limits on items and nesting without building a
 * document. JSON goes through the library's event parser, whose callbacks return false to stop it;
 * CBOR is walked by hand, with a stack of counts in place of recursion. Both give the first breach
 * as a Beyond, which WordsFor turns into text.
 */
#include "engine/core/item_bounds.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace zestova {
namespace {

/// Counts what the parser meets, and stops it at the first item too many.
class ItemCounter : public nlohmann::json_sax<nlohmann::json> {
public:
  explicit ItemCounter(ItemBounds bounds) : bounds_(bounds) {}

  Beyond beyond = Beyond::Nothing;

  bool null() override { return Count(); }
  bool boolean(bool) override { return Count(); }
  bool number_integer(number_integer_t) override { return Count(); }
  bool number_unsigned(number_unsigned_t) override { return Count(); }
  bool number_float(number_float_t, const string_t&) override { return Count(); }
  bool string(string_t&) override { return Count(); }
  bool binary(binary_t&) override { return Count(); }
  bool start_object(std::size_t) override { return Open(); }
  bool key(string_t&) override { return Count(); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
  bool Count() {
    // The first verdict stands, since nothing is counted after it. An object with one entry costs
    // three items: itself, its key and its value.
    if (beyond == Beyond::Nothing && ++items_ > bounds_.items) beyond = Beyond::TooMany;
    return beyond == Beyond::Nothing;
  }
  bool Open() {
    if (beyond == Beyond::Nothing && ++depth_ > bounds_.depth) beyond = Beyond::TooDeep;
    return Count();
  }
  bool Close() {
    --depth_;
    return true;
  }

  ItemBounds bounds_;
  std::size_t items_ = 0;
  int depth_ = 0;
};

enum CborKind { kUnsigned, kNegative, kBytes, kText, kArray, kMap, kTag, kSimple };
constexpr int kFirstLongForm = 24, kLastLongForm = 27;

} // namespace

Beyond JsonBeyond(std::string_view text, ItemBounds bounds) {
  ItemCounter counter(bounds);
  // The parser's own result is ignored: a syntax error stops it but leaves `beyond` at Nothing.
  nlohmann::json::sax_parse(text, &counter);
  return counter.beyond;
}

Beyond CborBeyond(std::string_view bytes, ItemBounds bounds) {
  // What each open container still holds, below one item for the whole.
  std::vector<std::uint64_t> open{1};
  std::size_t items = 0;
  std::size_t at = 0;
  while (!open.empty()) {
    if (at == bytes.size()) return Beyond::CutShort;
    if (++items > bounds.items) return Beyond::TooMany;
    const auto head = std::uint8_t(bytes[at++]);
    // The top three bits give the kind, the low five either a small value or how many bytes of
    // length follow.
    const int kind = head >> 5, form = head & 31;
    // Items of open length are ended by a mark instead of a count, and the game writes none.
    if (form > kLastLongForm || kind == kTag) return Beyond::Foreign;
    // Forms 24 to 27 mean 1, 2, 4 or 8 bytes: head 0x19 has form 25, so two bytes follow, and 0x01
    // 0xF4 read high byte first make 500.
    const int lengthBytes = form < kFirstLongForm ? 0 : 1 << (form - kFirstLongForm);
    if (std::size_t(lengthBytes) > bytes.size() - at) return Beyond::CutShort;
    std::uint64_t length = form < kFirstLongForm ? std::uint64_t(form) : 0;
    for (int byte = 0; byte < lengthBytes; ++byte) length = length << 8 | std::uint8_t(bytes[at++]);

    // Each item inside takes a byte at least, and each entry of a map two.
    const std::size_t left = bytes.size() - at;
    // The item is taken off its container before its own contents are pushed, as the push changes
    // what back() is.
    --open.back();
    if (kind == kBytes || kind == kText) {
      // Compared with what is left, not added to `at`, because a 64-bit length could overflow the
      // sum.
      if (length > left) return Beyond::CutShort;
      at += std::size_t(length);
    } else if ((kind == kArray || kind == kMap) && length > 0) {
      // The stack holds one entry for the whole besides the open containers, so at depth 1 a list
      // passes with size 1 and a filled list inside it fails with size 2. Empty containers are
      // never pushed and do not count as depth.
      if (int(open.size()) > bounds.depth) return Beyond::TooDeep;
      // This check also keeps the doubling below from overflowing.
      if (length > (kind == kMap ? left / 2 : left)) return Beyond::CutShort;
      open.push_back(kind == kMap ? 2 * length : length);
    }
    while (!open.empty() && open.back() == 0) open.pop_back();
  }
  return at == bytes.size() ? Beyond::Nothing : Beyond::Foreign;
}

std::string WordsFor(Beyond beyond, ItemBounds bounds) {
  switch (beyond) {
  case Beyond::Nothing: return "it is within its bounds";
  case Beyond::TooMany:
    return fmt::format("it holds more than {} keys, values, lists and objects in all", bounds.items);
  case Beyond::TooDeep: return fmt::format("it nests lists and objects more than {} deep", bounds.depth);
  case Beyond::CutShort: return "it is cut short";
  case Beyond::Foreign: return "it holds what the game never writes";
  }
  return "";
}

} // namespace zestova
