#include "engine/save/log_scan.h"

#include "engine/save/journal_bounds.h"
#include "engine/save/save_errors.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zestova {
namespace {

/// The log begins with 32 bytes: a mark (whose lowest bit names the byte order of its sums), the format's version,
/// the page size, a checkpoint count, two salts and the sum of the 24 bytes before it. Each frame then has 24 bytes
/// of its own (the page's number, the save's size in pages when the frame ends a transaction, the salts again and
/// the running sum) and the page.
constexpr std::size_t kHeaderBytes = 32, kSummedHeaderBytes = 24, kFrameHeaderBytes = 24;
constexpr std::uint32_t kMark = 0x377f0682, kVersion = 3007000;
constexpr std::uint32_t kSmallestPage = 512, kLargestPage = 65536;

std::uint32_t Word(std::string_view bytes, std::size_t at, bool bigEndian = true) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return bigEndian ? std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3]
                   : std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 | b[0];
}

struct Sums {
  std::uint32_t first = 0, second = 0;
  bool operator==(const Sums&) const = default;
};

Sums StoredAt(std::string_view bytes, std::size_t at) {
  return {Word(bytes, at), Word(bytes, at + 4)};
}

Sums Summed(std::string_view bytes, bool bigEndian, Sums sums) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sums.first += Word(bytes, at, bigEndian) + sums.second;
    sums.second += Word(bytes, at + 4, bigEndian) + sums.first;
  }
  return sums;
}

bool IsPageSize(std::uint32_t size) {
  return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

std::uint32_t PageSizeOf(std::string_view save) {
  if (save.size() < 18) return 0;
  const std::uint32_t size = std::uint32_t(std::uint8_t(save[16])) << 8 | std::uint8_t(save[17]);
  return size == 1 ? kLargestPage : size;
}

/// One way to read the frames: their page size and the salts that mark them as this log's.
struct Layout {
  std::uint32_t page;
  std::string salts;
  std::size_t FrameBytes() const { return kFrameHeaderBytes + page; }
};

/// Whether the frame at `at`, whole, follows sums `before` in either byte order.
bool Follows(std::string_view log, std::size_t at, const Layout& layout, Sums before) {
  const std::string_view frame = log.substr(at, layout.FrameBytes());
  for (const bool bigEndian : {true, false}) {
    const Sums summed =
        Summed(frame.substr(kFrameHeaderBytes), bigEndian, Summed(frame.substr(0, 8), bigEndian, before));
    if (summed == StoredAt(frame, 16)) return true;
  }
  return false;
}

/// Pages by their numbers, as frames hold them.
using Pages = std::map<std::uint32_t, std::string_view>;

/// Whether a frame of another log, begun before this one, stands at `at`: a page's number and salts that are not zero
/// and not this log's. Zeroed bytes are a lost block, not an older frame.
bool OlderFrameAt(std::string_view log, std::size_t at, const Layout& layout) {
  if (at + kFrameHeaderBytes > log.size() || Word(log, at) == 0) return false;
  const std::string_view salts = log.substr(at + 8, 8);
  return salts != layout.salts && salts != std::string_view("\0\0\0\0\0\0\0\0", 8);
}

/// Whether the page differs from the page as SQLite leaves it once it has played what it plays: a page that the
/// save or the played frames hold already lost nothing.
bool Differs(std::uint32_t number, std::string_view page, std::string_view save, std::uint32_t pageSize,
             const Pages& played) {
  const auto replayed = played.find(number);
  if (replayed != played.end()) return replayed->second != page;
  const std::size_t at = std::size_t(number - 1) * pageSize;
  return at >= save.size() || save.substr(at, pageSize) != page;
}

/// Whether frames of this log's salts from `from` on hold a committed transaction whose pages the save does not
/// hold. The log is searched at every byte, for frames behind a lost block stand where the blocks before them put
/// them. A commit's frame that is the last of this log's, breaks the chain of sums and has an older frame after it
/// is the torn one that a killed game was writing over a log begun again.
bool HoldsLostCommit(std::string_view log, std::string_view save, const Layout& layout, std::size_t from,
                     Sums headerSums, const Pages& played = {}) {
  struct Found {
    std::size_t at;
    std::uint32_t number;
    bool commits;
  };
  std::vector<Found> found;
  // Zeroed bytes are no log's salts.
  if (layout.salts == std::string(8, '\0')) return false;
  // No two frames' headers overlap, so the search goes on after each one found.
  for (std::size_t salts = log.find(layout.salts, from + 8); salts != std::string_view::npos;
       salts = log.find(layout.salts, salts + kFrameHeaderBytes)) {
    const std::size_t at = salts - 8;
    if (at + layout.FrameBytes() > log.size()) break;
    if (const std::uint32_t number = Word(log, at); number != 0) found.push_back({at, number, Word(log, at + 4) != 0});
  }
  std::optional<std::size_t> lastCommit;
  for (std::size_t one = 0; one < found.size(); ++one)
    if (found[one].commits) lastCommit = one;
  if (lastCommit && *lastCommit + 1 == found.size()) {
    const std::size_t at = found.back().at;
    const bool chained = at == kHeaderBytes
                             ? Follows(log, at, layout, headerSums)
                             : at >= kHeaderBytes + layout.FrameBytes() &&
                                   Follows(log, at, layout, StoredAt(log, at - layout.FrameBytes() + 16));
    if (!chained && OlderFrameAt(log, at + layout.FrameBytes(), layout)) {
      // Torn: the commit before it, if any, is the last.
      lastCommit.reset();
      for (std::size_t one = 0; one + 1 < found.size(); ++one)
        if (found[one].commits) lastCommit = one;
    }
  }
  if (!lastCommit) return false;
  // A checkpoint may have copied them into the save before the log was damaged: then nothing is lost. They are
  // compared with the pages as SQLite leaves them, once it has played what it plays.
  Pages pages;
  for (std::size_t one = 0; one <= *lastCommit; ++one)
    pages[found[one].number] = log.substr(found[one].at + kFrameHeaderBytes, layout.page);
  for (const auto& [number, page] : pages)
    if (Differs(number, page, save, layout.page, played)) return true;
  return false;
}

/// Whether the log ends within the page of a frame of its own. SQLite writes a frame's header and its page with a
/// write each, so a killed game leaves a log that ends at a frame's end or right after a frame's header; one that
/// ends within a page was cut short, and what stood after the cut, which no byte of it tells, is lost.
bool CutThroughAPage(std::string_view log, const Layout& layout) {
  const std::size_t last = kHeaderBytes + (log.size() - kHeaderBytes) / layout.FrameBytes() * layout.FrameBytes();
  return log.size() > last + kFrameHeaderBytes && log.substr(last + 8, 8) == layout.salts && Word(log, last) != 0;
}

} // namespace

LogScan ScanLog(std::string_view log, std::string_view save) {
  if (log.size() < kHeaderBytes) return {};
  const std::uint32_t mark = Word(log, 0), page = Word(log, 8), savePage = PageSizeOf(save);
  const Sums headerSums = StoredAt(log, 24);
  const bool bigEndian = mark & 1;
  const std::string salts(log.substr(16, 8));
  const bool sound = (mark & ~1u) == kMark && Word(log, 4) == kVersion && IsPageSize(page) && page == savePage &&
                     Summed(log.substr(0, kSummedHeaderBytes), bigEndian, {}) == headerSums;
  if (sound) {
    // The frames that SQLite plays: up to the first that breaks the chain, the last of them ending a transaction.
    const Layout layout{page, salts};
    std::size_t at = kHeaderBytes, played = kHeaderBytes;
    Sums sums = headerSums;
    Pages playedPages;
    for (; at + layout.FrameBytes() <= log.size(); at += layout.FrameBytes()) {
      const std::string_view frame = log.substr(at, layout.FrameBytes());
      if (frame.substr(8, 8) != salts || Word(frame, 0) == 0) break;
      const Sums summed =
          Summed(frame.substr(kFrameHeaderBytes), bigEndian, Summed(frame.substr(0, 8), bigEndian, sums));
      if (summed != StoredAt(frame, 16)) break;
      sums = summed;
      if (const std::uint32_t size = Word(frame, 4); size != 0) {
        if (size > kLargestOlderSave / page) throw SaveDamage("its log makes it larger than any save");
        played = at + layout.FrameBytes();
      }
    }
    for (std::size_t frame = kHeaderBytes; frame < played; frame += layout.FrameBytes())
      playedPages[Word(log, frame)] = log.substr(frame + kFrameHeaderBytes, page);
    return {true, HoldsLostCommit(log, save, layout, played, headerSums, playedPages) || CutThroughAPage(log, layout)};
  }
  // SQLite plays nothing behind such a header. What it held is looked for in each way that it may have said.
  std::vector<std::uint32_t> pageSizes;
  for (const std::uint32_t size : {savePage, page})
    if (IsPageSize(size) && (pageSizes.empty() || pageSizes[0] != size)) pageSizes.push_back(size);
  for (const std::uint32_t size : pageSizes) {
    std::vector<std::string> candidates{salts};
    // A log begun again is written from its first frame, so the first frame that stands is of this log.
    for (std::size_t at = kHeaderBytes; at + kFrameHeaderBytes + size <= log.size(); at += kFrameHeaderBytes + size)
      if (Word(log, at) != 0 && Word(log, at + 8) != 0) {
        candidates.emplace_back(log.substr(at + 8, 8));
        break;
      }
    for (const std::string& candidate : candidates)
      if (HoldsLostCommit(log, save, {size, candidate}, kHeaderBytes, headerSums)) return {false, true};
  }
  return {};
}

} // namespace zestova
