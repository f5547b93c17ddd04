#include "engine/save/journal_bounds.h"

#include "engine/save/save_errors.h"

#include <cstdint>
#include <cstring>

namespace zestova {
namespace {

/// A journal is made of parts, each of one sector: a header (a mark, the count of pages that follow, the start of
/// their sums, the save's size in pages before the transaction, the sector size and the page size) and then the
/// pages, each as its number, its bytes and a sum. A journal that names a super-journal ends with its name, the
/// name's length and sum, and the mark again.
constexpr unsigned char kMark[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kHeaderBytes = 28, kSmallestSector = 32, kLargestSector = 65536;
constexpr std::uint32_t kSmallestPage = 512, kLargestPage = 65536;
/// A count of pages that means "as many as the journal holds".
constexpr std::uint32_t kCountedBySize = 0xffffffff;
/// The longest name of a file that SQLite reads at the end of a journal.
constexpr std::uint32_t kLongestName = 512;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | std::uint32_t(b[3]);
}

bool IsPowerOfTwo(std::uint64_t value, std::uint64_t smallest, std::uint64_t largest) {
  return value >= smallest && value <= largest && (value & (value - 1)) == 0;
}

bool MarkedAt(std::string_view bytes, std::size_t at) {
  return at + sizeof kMark <= bytes.size() && std::memcmp(bytes.data() + at, kMark, sizeof kMark) == 0;
}

/// As SQLite reads a super-journal's name: only one whose sum checks counts.
bool NamesASuperJournal(std::string_view journal) {
  const std::size_t size = journal.size();
  if (size < 16 || !MarkedAt(journal, size - 8)) return false;
  const std::uint32_t length = BigEndian(journal, size - 16);
  if (length == 0 || length >= kLongestName || length > size - 16) return false;
  std::uint32_t sum = BigEndian(journal, size - 12);
  for (std::size_t at = size - 16 - length; at < size - 16; ++at) sum -= std::uint8_t(journal[at]);
  return sum == 0;
}

std::uint32_t PageSizeOf(std::string_view save) {
  if (save.size() < 18) return 0;
  const std::uint32_t size = std::uint32_t(std::uint8_t(save[16])) << 8 | std::uint8_t(save[17]);
  return size == 1 ? kLargestPage : size;
}

/// The sum that SQLite keeps of a page in its journal: one byte in every 200, from the end.
std::uint32_t PageSum(std::string_view page, std::uint32_t start) {
  for (std::int64_t at = std::int64_t(page.size()) - 200; at > 0; at -= 200) start += std::uint8_t(page[at]);
  return start;
}

[[noreturn]] void Damaged(const char* what) {
  throw SaveDamage(std::string("its rollback journal ") + what);
}

} // namespace

JournalKind ExamineJournal(std::string_view journal, std::string_view save) {
  // SQLite plays a journal back only when its first byte is not zero.
  if (journal.empty() || journal[0] == 0) return JournalKind::Cold;
  if (NamesASuperJournal(journal)) return JournalKind::Foreign;
  if (journal.size() < kHeaderBytes || !MarkedAt(journal, 0)) Damaged("has no header");

  const std::uint32_t savePage = PageSizeOf(save);
  if (!IsPowerOfTwo(savePage, kSmallestPage, kLargestPage)) Damaged("lies beside a save without a page size");
  std::uint32_t page = BigEndian(journal, 24);
  const std::uint64_t sector = BigEndian(journal, 20);
  if (page == 0) page = savePage;
  if (page != savePage) Damaged("is of another page size than its save");
  if (!IsPowerOfTwo(sector, kSmallestSector, kLargestSector)) Damaged("has no sector size that SQLite writes");
  // SQLite writes the whole of a part's first sector before any page.
  if (journal.size() < sector) Damaged("is cut short");

  const std::uint64_t record = std::uint64_t(page) + 8, largestPages = kLargestOlderSave / page;
  const std::uint64_t savePages = (save.size() + page - 1) / page;
  std::uint64_t highest = savePages, at = 0;
  for (bool first = true; at + sector <= journal.size() && MarkedAt(journal, at); first = false) {
    std::uint64_t count = BigEndian(journal, at + 8);
    const std::uint32_t sums = BigEndian(journal, at + 12), pagesBefore = BigEndian(journal, at + 16);
    const std::uint64_t pages = at + sector;
    if (first && count == kCountedBySize) count = (journal.size() - pages) / record;
    if (count > (journal.size() - pages) / record) Damaged("counts more pages than it holds");
    if (pagesBefore > largestPages) Damaged("rolls its save back to more pages than a save holds");
    for (std::uint64_t one = 0; one < count; ++one) {
      const std::uint64_t start = pages + one * record;
      const std::uint32_t number = BigEndian(journal, start);
      if (number == 0 || number > largestPages) Damaged("holds a page that no save has");
      if (PageSum(journal.substr(start + 4, page), sums) != BigEndian(journal, start + 4 + page))
        Damaged("holds a page that fails its sum");
      if (number <= pagesBefore && number > highest) highest = number;
    }
    if (pagesBefore > highest) Damaged("rolls its save back to more pages than it holds");
    // The next part begins at the next sector.
    at = (pages + count * record + sector - 1) / sector * sector;
  }
  return JournalKind::Hot;
}

} // namespace zestova
