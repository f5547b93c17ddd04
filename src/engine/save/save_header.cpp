#include "engine/save/save_header.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace zestova {
namespace {

constexpr char kMark[] = "SQLite format 3";
constexpr std::size_t kWriteVersion = 18, kReadVersion = 19, kShares = 21;
constexpr unsigned char kWithoutLog = 1;
/// The largest and smallest share of a page that a row may fill, and the smallest on a leaf.
constexpr unsigned char kSharesOfAPage[] = {64, 32, 32};
constexpr std::size_t kHeaderEnd = kShares + sizeof kSharesOfAPage;

} // namespace

void MendHeader(unsigned char* save, std::size_t size) {
  if (size < kHeaderEnd) return;
  std::memcpy(save, kMark, sizeof kMark);
  save[kWriteVersion] = save[kReadVersion] = kWithoutLog;
  std::copy(std::begin(kSharesOfAPage), std::end(kSharesOfAPage), save + kShares);
}

} // namespace zestova
