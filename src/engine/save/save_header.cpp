/*
 * Tests and resets the same 21 of a save's first 24 bytes: the page size at 16 and the byte at 20
 * are left alone.
 */
#include "engine/save/save_header.h"

#include <algorithm>
#include <cstring>

namespace zestova {
namespace {

// The closing zero is part of the mark, so `sizeof` counts 16 bytes, not 15.
constexpr char kMark[] = "SQLite format 3";
constexpr std::size_t kWriteVersion = 18, kReadVersion = 19, kShares = 21;
constexpr unsigned char kWithLog = 2, kWithoutLog = 1;
/// The largest and smallest share of a page that a row may fill, and the smallest on a leaf.
constexpr unsigned char kSharesOfAPage[] = {64, 32, 32};
constexpr std::size_t kHeaderEnd = kShares + sizeof kSharesOfAPage;

bool IsVersion(unsigned char byte) {
  return byte == kWithLog || byte == kWithoutLog;
}

} // namespace

bool HasOddHeader(std::string_view save) {
  // Under 24 bytes (21 + 3), the last share would be read past the end.
  if (save.size() < kHeaderEnd) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(save.data());
  return std::memcmp(bytes, kMark, sizeof kMark) != 0 || !IsVersion(bytes[kWriteVersion]) ||
         !IsVersion(bytes[kReadVersion]) ||
         !std::equal(std::begin(kSharesOfAPage), std::end(kSharesOfAPage), bytes + kShares);
}

void MendHeader(unsigned char* save, std::size_t size) {
  if (size < kHeaderEnd) return;
  std::memcpy(save, kMark, sizeof kMark);
  // A valid 2 becomes 1 too.
  save[kWriteVersion] = save[kReadVersion] = kWithoutLog;
  std::copy(std::begin(kSharesOfAPage), std::end(kSharesOfAPage), save + kShares);
}

} // namespace zestova
