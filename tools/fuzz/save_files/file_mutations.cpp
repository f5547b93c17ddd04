/*
 * Damages the bytes of SQLite's files in place, one randomly chosen kind of damage for each call.
 * The mutators find a field or a record by its offset, read it with Word, and write an edge value
 * or a random one back with Put. Log and journal then have their sums made again in half the
 * calls, which must come last, since the sums cover the bytes just changed. All chance comes from
 * the caller's generator, so the same state and bytes give the same result.
 */
#include "save_files/file_mutations.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zestova::fuzz {

// The bound is checked first because 0 - 1 would wrap round to the largest size.
std::size_t Below(Random& random, std::size_t bound) {
  return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

namespace {

constexpr std::size_t kBlock = 4096, kLogHeader = 32, kFrameHeader = 24;

// Past the end it gives 0 instead of reading, so callers may ask for fields of a file cut short.
std::uint32_t Word(const std::string& bytes, std::size_t at, bool bigEndian = true) {
  if (at + 4 > bytes.size()) return 0;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return bigEndian ? std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3]
                   : std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 | b[0];
}

// Always big-endian, the order in which both files keep their fields. A field that does not fit
// whole is left alone, so the string never grows.
void Put(std::string& bytes, std::size_t at, std::uint32_t value) {
  if (at + 4 > bytes.size()) return;
  for (int shift = 24, to = 0; shift >= 0; shift -= 8, ++to) bytes[at + to] = char(value >> shift & 0xff);
}

/// A field's value at an edge of what it may hold, or next to what it held.
std::uint32_t Edge(Random& random, std::uint32_t was) {
  // The last four wrap as unsigned numbers do: from 0, was - 1 gives 0xffffffff.
  const std::array<std::uint32_t, 16> edges = {0,          1,       2,       0x7fffffff, 0x80000000, 0xffffffff,
                                               0xfffffffe, 32,      512,     4096,       65536,      1u << 30,
                                               was + 1,    was - 1, was * 2, was / 2};
  return edges[Below(random, edges.size())];
}

// A damaged page size falls back to 4096, so that a frame always has a usable length to step by
// and divide by.
std::uint32_t PageOf(const std::string& log) {
  const std::uint32_t page = Word(log, 8);
  return page >= 512 && page <= 65536 && (page & (page - 1)) == 0 ? page : 4096;
}

/// The log's sums made again from its header on, over the frames as they now are.
void ResumLog(std::string& log) {
  if (log.size() < kLogHeader) return;
  // The lowest bit of the first word tells the order in which words are read for summing; the sums
  // themselves are stored big-endian either way.
  const bool bigEndian = Word(log, 0) & 1;
  std::uint32_t first = 0, second = 0;
  const auto sum = [&](std::size_t from, std::size_t to) {
    // Words are taken in pairs and each sum feeds the other, so the order of these two lines
    // matters.
    for (std::size_t at = from; at + 8 <= to; at += 8) {
      first += Word(log, at, bigEndian) + second;
      second += Word(log, at + 4, bigEndian) + first;
    }
  };
  // The two sums are never reset: each frame's carry on from the header and all frames before it,
  // so one changed byte spoils every later sum.
  sum(0, 24);
  Put(log, 24, first);
  Put(log, 28, second);
  const std::size_t frame = kFrameHeader + PageOf(log);
  for (std::size_t at = kLogHeader; at + frame <= log.size(); at += frame) {
    // Of the frame's header only the page number and commit size are summed; the salts and the
    // sums' own place are passed over.
    sum(at, at + 8);
    sum(at + kFrameHeader, at + frame);
    Put(log, at + 16, first);
    Put(log, at + 20, second);
  }
}

/// Each page's sum in the journal made again, part by part, over the pages as they now are.
void ResumJournal(std::string& journal) {
  const std::uint32_t page = Word(journal, 24), sector = Word(journal, 20);
  // These bounds keep the steps below from being zero and the sector long enough for the header's
  // 28 bytes.
  if (page < 512 || page > 65536 || sector < 32 || sector > 65536) return;
  for (std::size_t at = 0; at + sector <= journal.size() && Word(journal, at) == 0xd9d505f9;) {
    const std::uint32_t sums = Word(journal, at + 12);
    std::size_t record = at + sector, count = Word(journal, at + 8);
    for (; count > 0 && record + page + 8 <= journal.size(); --count, record += page + 8) {
      std::uint32_t sum = sums;
      // Every 200th byte is added, counted back from the page's end: for 1024 these are 824, 624,
      // 424, 224 and 24. The counter is signed so that it can pass below zero and stop.
      for (std::int64_t byte = std::int64_t(page) - 200; byte > 0; byte -= 200)
        sum += std::uint8_t(journal[record + 4 + std::size_t(byte)]);
      Put(journal, record + 4 + page, sum);
    }
    // The next header starts on a sector's edge: with sectors of 512, records that end at 1500
    // lead to 1536.
    at = (record + sector - 1) / sector * sector;
  }
}

} // namespace

void MutateLog(std::string& log, Random& random) {
  const std::size_t frame = kFrameHeader + PageOf(log),
                    frames = log.size() > kLogHeader ? (log.size() - 32) / frame : 0;
  // The start of a random frame: with pages of 4096, a log of 8272 bytes has two, at 32 and 4152.
  // Without a whole frame it is 32, which may lie past the end.
  const std::size_t some = kLogHeader + Below(random, std::max<std::size_t>(frames, 1)) * frame;
  switch (Below(random, 9)) {
  case 0: // a frame zeroed
    if (some + frame <= log.size()) std::fill_n(log.begin() + std::ptrdiff_t(some), frame, '\0');
    break;
  case 1: // a block of the disk zeroed or lost
  case 2:
    // The last block may be a short one: 8272 bytes give starts at 0, 4096 and 8192, the last with
    // 80 bytes. A start at the very end changes nothing.
    if (const std::size_t at = Below(random, log.size() / kBlock + 1) * kBlock; at < log.size()) {
      const std::size_t length = std::min(kBlock, log.size() - at);
      if (random() & 1)
        log.erase(at, length);
      else
        std::fill_n(log.begin() + std::ptrdiff_t(at), length, '\0');
    }
    break;
  case 3: Put(log, 4 * Below(random, 8), Edge(random, Word(log, 0))); break; // a field of the header
  case 4:                                                                    // the byte order
    if (log.size() > 3) log[3] = char(log[3] ^ 1);
    break;
  case 5: // the salts, of the header or of a frame
    // SQLite takes a frame only if its salts equal the header's, so changing either side cuts
    // frames off.
    Put(log, random() & 1 ? 16 + 4 * Below(random, 2) : some + 8 + 4 * Below(random, 2), std::uint32_t(random()));
    break;
  // SQLite reads a nonzero value here as the end of a transaction, and zero as a frame with more
  // to follow.
  case 6: Put(log, some + 4, Edge(random, Word(log, some + 4))); break; // a commit's size in pages
  case 7: Put(log, some, Edge(random, Word(log, some))); break;         // a frame's page
  default: log.resize(Below(random, 2) ? some : Below(random, log.size() + 1));
  }
  if (random() & 1) ResumLog(log);
}

void MutateJournal(std::string& journal, Random& random) {
  const std::uint32_t page = std::max<std::uint32_t>(Word(journal, 24), 512), sector = 512;
  const std::size_t records = journal.size() > sector ? (journal.size() - sector) / (page + 8) : 0;
  const std::size_t some = sector + Below(random, std::max<std::size_t>(records, 1)) * (page + 8);
  switch (Below(random, 7)) {
  // The words from 8 to 24; the first eight bytes stay, so that the header is still recognized.
  case 0: Put(journal, 8 + 4 * Below(random, 5), Edge(random, Word(journal, 8))); break; // a field of the header
  case 1: Put(journal, some, Edge(random, Word(journal, some))); break;                  // a page's number
  case 2: Put(journal, some + 4 + page, std::uint32_t(random())); break;                 // a page's sum
  case 3: // a page zeroed, or one of the disk's blocks
    if (some + page + 8 <= journal.size()) std::fill_n(journal.begin() + std::ptrdiff_t(some), page + 8, '\0');
    break;
  case 4: journal.resize(Below(random, 2) ? some : Below(random, journal.size() + 1)); break;
  case 5: std::fill_n(journal.begin(), std::min<std::size_t>(journal.size(), 28), '\0'); break;
  default: { // the name of a super-journal
    const std::string name = Below(random, 2) ? "save.db-mj0" : "/nonexistent/zestova-mj";
    std::uint32_t sum = 0;
    for (const char letter : name) sum += std::uint8_t(letter);
    std::string tail(4, '\0');
    tail += name + std::string(8, '\0') + "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
    // The name follows four zero bytes, then come its length, its sum and the eight closing bytes.
    // For save.db-mj0, 11 letters, the length is at 15 and the sum at 19.
    Put(tail, 4 + name.size(), std::uint32_t(name.size()));
    Put(tail, 8 + name.size(), sum);
    journal += tail;
  }
  }
  if (random() & 1) ResumJournal(journal);
}

void MutateSave(std::string& save, Random& random) {
  constexpr std::array<std::size_t, 8> kFields = {16, 18, 19, 21, 24, 28, 32, 52};
  switch (Below(random, 4)) {
  case 0: {
    const std::size_t at = kFields[Below(random, kFields.size())];
    // Four bytes are written whatever the field's own width, so a write at 16 also covers 18 and
    // 19.
    if (at + 4 <= save.size()) Put(save, at, Edge(random, Word(save, at)));
    break;
  }
  case 1:
    if (save.size() > 18) save[18 + Below(random, 2)] = char(Below(random, 4));
    break;
  case 2: // a page zeroed
    if (const std::size_t at = Below(random, save.size() / kBlock + 1) * kBlock; at < save.size())
      std::fill_n(save.begin() + std::ptrdiff_t(at), std::min(kBlock, save.size() - at), '\0');
    break;
  // Cut to whole blocks, never longer: 10000 bytes become 0, 4096 or 8192.
  default: save.resize(Below(random, save.size() / kBlock + 1) * kBlock);
  }
}

} // namespace zestova::fuzz
