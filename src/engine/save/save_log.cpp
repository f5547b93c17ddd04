#include "engine/save/save_log.h"

#include <array>
#include <cstdint>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zestova {
namespace {

/// The log begins with 32 bytes: a mark, the format's version, the page size, a checkpoint count, two salts and the
/// sum of the 24 bytes before it. Each frame then has 24 bytes of its own (the page's number, the save's size in
/// pages when the frame ends a transaction, the salts again and the running sum) and the page.
constexpr std::size_t kHeaderBytes = kLogHeaderBytes, kSummedHeaderBytes = 24, kFrameHeaderBytes = 24;
constexpr std::uint32_t kMark = 0x377f0682, kVersion = 3007000;
constexpr std::uint32_t kSmallestPage = 512, kLargestPage = 65536;

std::uint32_t BigEndian(std::span<const unsigned char> bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
         std::uint32_t(bytes[at + 3]);
}

std::uint32_t LittleEndian(std::span<const unsigned char> bytes, std::size_t at) {
  return std::uint32_t(bytes[at + 3]) << 24 | std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 1]) << 8 |
         std::uint32_t(bytes[at]);
}

struct Sums {
  std::uint32_t first = 0, second = 0;
  bool operator==(const Sums&) const = default;
};

Sums StoredAt(std::span<const unsigned char> bytes, std::size_t at) {
  return {BigEndian(bytes, at), BigEndian(bytes, at + 4)};
}

/// The log's own sum, over words of the byte order that its mark names.
Sums Summed(std::span<const unsigned char> bytes, bool bigEndian, Sums sums) {
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sums.first += (bigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at)) + sums.second;
    sums.second += (bigEndian ? BigEndian(bytes, at + 4) : LittleEndian(bytes, at + 4)) + sums.first;
  }
  return sums;
}

bool IsPageSize(std::uint32_t size) {
  return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

/// One way to read the frames: their size, the byte order of their sums and the salts that mark them as this log's.
struct Layout {
  std::uint32_t pageSize = 0;
  bool bigEndian = false;
  Sums salts;
};

class Frames {
public:
  Frames(int log, off_t size, const Layout& layout)
      : log_(log), size_(size), layout_(layout), frame_(kFrameHeaderBytes + layout.pageSize) {}

  /// Reads the frame that begins at `at`, when the log holds all of it.
  bool Read(off_t at) {
    if (at + off_t(frame_.size()) > size_) return false;
    for (std::size_t done = 0; done < frame_.size();) {
      const ssize_t got = pread(log_, frame_.data() + done, frame_.size() - done, at + off_t(done));
      if (got <= 0) return false;
      done += std::size_t(got);
    }
    return true;
  }
  off_t Size() const { return off_t(frame_.size()); }
  /// The running sum through the frame read last.
  Sums SumThrough(Sums before) const {
    const std::span<const unsigned char> whole(frame_);
    return Summed(whole.subspan(kFrameHeaderBytes), layout_.bigEndian,
                  Summed(whole.first(8), layout_.bigEndian, before));
  }
  Sums Stored() const { return StoredAt(frame_, 16); }
  bool Sound(Sums before) const {
    return StoredAt(frame_, 8) == layout_.salts && BigEndian(frame_, 0) != 0 && SumThrough(before) == Stored();
  }
  bool EndsATransaction() const { return BigEndian(frame_, 4) != 0; }

private:
  int log_;
  off_t size_;
  Layout layout_;
  std::vector<unsigned char> frame_;
};

/// Whether the frames from `at` on, each sound in the chain from `sums`, reach the end of a transaction.
bool ReachesACommit(Frames& frames, off_t at, Sums sums) {
  for (; frames.Read(at); at += frames.Size()) {
    if (!frames.Sound(sums)) return false;
    if (frames.EndsATransaction()) return true;
    sums = frames.Stored();
  }
  return false;
}

/// SQLite plays the frames up to the first that is not sound. One damaged frame there, in its bytes or in its stored
/// sum, leaves the chain after it whole from one or the other; a torn frame, the last that a killed game wrote, has
/// nothing of this log's after it.
bool CommitBeyondDamagedFrame(Frames& frames, Sums sums) {
  for (off_t at = kHeaderBytes; frames.Read(at); at += frames.Size()) {
    if (frames.Sound(sums)) {
      sums = frames.Stored();
      continue;
    }
    const Sums through = frames.SumThrough(sums), stored = frames.Stored();
    return ReachesACommit(frames, at + frames.Size(), through) || ReachesACommit(frames, at + frames.Size(), stored);
  }
  return false;
}

} // namespace

bool LogHoldsUnplayableCommit(int log) {
  struct stat status {};
  std::array<unsigned char, kHeaderBytes> header{};
  if (fstat(log, &status) != 0 || pread(log, header.data(), header.size(), 0) != ssize_t(header.size())) return false;
  const std::uint32_t mark = BigEndian(header, 0), pageSize = BigEndian(header, 8);
  const Sums salts = StoredAt(header, 16), stored = StoredAt(header, 24);
  const bool marked = (mark & ~1u) == kMark;
  if (marked && BigEndian(header, 4) == kVersion && IsPageSize(pageSize) &&
      Summed(std::span(header).first(kSummedHeaderBytes), mark & 1, {}) == stored) {
    Frames frames(log, status.st_size, {pageSize, bool(mark & 1), salts});
    return CommitBeyondDamagedFrame(frames, stored);
  }
  // A damaged header tells only some of how to read the frames: each way that it may have said is tried.
  for (std::uint32_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
    if (IsPageSize(pageSize) && size != pageSize) continue;
    for (const bool bigEndian : {false, true}) {
      if (marked && bigEndian != bool(mark & 1)) continue;
      std::array<unsigned char, kFrameHeaderBytes> first{};
      const bool hasFrame = pread(log, first.data(), first.size(), kHeaderBytes) == ssize_t(first.size());
      for (const Sums frameSalts : {salts, hasFrame ? StoredAt(first, 8) : salts}) {
        Frames frames(log, status.st_size, {size, bigEndian, frameSalts});
        const Sums summed = Summed(std::span(header).first(kSummedHeaderBytes), bigEndian, {});
        if (ReachesACommit(frames, kHeaderBytes, stored) || ReachesACommit(frames, kHeaderBytes, summed)) return true;
      }
    }
  }
  return false;
}

} // namespace zestova
