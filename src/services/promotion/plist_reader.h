#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zestova {

struct PlistValue;
struct PlistEntry;

/// A dictionary of an XML property list, in the order in which its keys were read.
struct PlistReader {
  /// The index and the ad list are a few kB. A document larger by far is damaged, and reading it would hold up the
  /// frame.
  static constexpr std::size_t kLongestDocument = 64 * 1024;

  std::vector<PlistEntry> entries;

  /// Throws std::runtime_error for anything but a well-formed list of the known elements, nested to a sane depth and
  /// no longer than kLongestDocument. Entities that the document declares are left as they stand.
  static PlistReader Parse(std::string_view xml);
  const PlistValue* Find(std::string_view key) const;
};

struct PlistValue {
  std::variant<std::string, int, float, bool, PlistReader, std::vector<PlistValue>> held;

  /// Throws std::runtime_error when the value is of another kind.
  template <class T>
  const T& As() const {
    const T* value = std::get_if<T>(&held);
    if (!value) ThrowWrongKind();
    return *value;
  }

private:
  [[noreturn]] static void ThrowWrongKind();
};

struct PlistEntry {
  std::string key;
  PlistValue value;
};

} // namespace zestova
