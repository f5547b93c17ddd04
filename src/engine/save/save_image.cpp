#include "engine/save/save_image.h"

#include "engine/save/prefs_database.h"
#include "engine/save/save_errors.h"

#include <cstring>

namespace zestova {
namespace {

/// `PRAGMA application_id`, as the header holds it: four bytes, most significant first.
constexpr std::size_t kMarkAt = 68;

std::uint32_t MarkIn(std::string_view bytes) {
  std::uint32_t mark = 0;
  for (std::size_t at = kMarkAt; at < kMarkAt + 4; ++at) mark = mark << 8 | std::uint8_t(bytes[at]);
  return mark;
}

} // namespace

SaveImage ReadSaveImage(std::string_view bytes) {
  if (bytes.empty()) throw SaveDamage("it is empty");
  if (bytes.size() < kSaveHeaderBytes) throw SaveDamage("it is shorter than its header");
  const PrefsDatabase database(bytes);
  if (database.Mark() != kSaveMark) throw SaveDamage("it does not bear the mark of a save written whole");
  const std::uint64_t generation = database.Generation();
  PrefsDatabase::Rows rows = database.Read(generation);
  if (!rows.stored) throw SaveDamage("its check is missing");
  if (*rows.stored != rows.check) throw SaveDamage("it does not match its check");
  return {std::move(rows.values), generation};
}

bool IsOlderSave(std::string_view bytes) {
  // The mark is zero in every save that the game wrote before it marked them; one that differs from both by some
  // bits is a marked save damaged.
  return bytes.size() >= kSaveHeaderBytes && MarkIn(bytes) == 0;
}

} // namespace zestova
