#include "engine/save/older_save.h"

#include "engine/save/prefs_database.h"
#include "engine/save/save_errors.h"

namespace zestova {

// A save without its log or journal is a database as it stands: it is read in memory, as a save written whole is.
OlderSave ReadOlderSave(const OlderSaveFiles& files) {
  if (files.log || files.journal) throw SaveDamage("its log or journal cannot be read");
  return {PrefsDatabase(files.save).Read(0).values, false};
}

} // namespace zestova
