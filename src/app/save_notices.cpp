/*
 * Tells the player how the save was found and, from then on, when it stops being written.
 * OnStarted picks a notice by the condition found and starts WatchWrites, a routine that waits in
 * turn for writes to fail and to recover for as long as it runs.
 */
#include "app/save_notices.h"

#include "app/lost_visit_notice.h"
#include "engine/save/save_store.h"
#include "engine/scene/run.h"
#include "engine/widgets/button.h"
#include "platform/desktop/sheet.h"

#include <fmt/core.h>

namespace zestova {
namespace {

constexpr SystemNotice kRestored{"SaveRestored", "Save Restored", "chef/welcome", "Your saved game was damaged.",
                                 "We went back to the copy from your last visit. The damaged file has been kept in the "
                                 "game's data folder."};
constexpr SystemNotice kLost{
    "SaveLost", "Save Damaged", "chef/sad", "Your saved game could not be read.",
    "There was no good copy, so this is a new game. The damaged file has been kept in the game's "
    "data folder."};
// Names the notice, and is also how WatchWrites finds one that is still up.
constexpr const char* kFailing = "SaveFailing";

/// Names the copy that could not be read where the save recorded a plain name in the data folder for it.
Button& ShowUnreadCopy(Run& run, const SaveStore& prefs) {
  const std::string name = prefs.GetString(kCopyKeptAs);
  // The stored name goes into the sentence as it is, so it has to be short and without a slash.
  // "save.bad" is shown; "a/b" or a name of 65 characters is left out, and the sentence still
  // reads.
  const bool plain = !name.empty() && name.size() <= 64 && name.find('/') == std::string::npos;
  const std::string details = fmt::format("Nor could the copy from your last visit, so this is a new game. That copy "
                                          "is kept{} in the game's data folder, beside the damaged file.",
                                          plain ? " as " + name : "");
  return ShowNotice(run, {kLost.name, kLost.title, kLost.picture, kLost.headline, details});
}

void ShowFailing(Run& run, WriteFault fault) {
  const std::string details = fmt::format("{} {} before you quit: the game keeps trying and will catch up by itself.",
                                          CauseSentence(fault), Remedy(fault));
  ShowNotice(run, {kFailing, "Cannot Save", "chef/sad", "Your progress is not being saved.", details});
}

} // namespace

void SaveNotices::OnStarted() {
  if (found_ != SaveCondition::Sound) {
    // Owed until seen: a start that ends before then shows it again.
    using enum SaveCondition;
    // Only CopyUnreadable needs a text put together at run time. The others are constants, and
    // kRestored serves whatever condition remains.
    Button& ok = found_ == CopyUnreadable ? ShowUnreadCopy(Game(), Prefs())
                                          : ShowNotice(Game(), found_ == LastVisitLost   ? LostVisitNotice()
                                                               : found_ == StartedAfresh ? kLost
                                                                                         : kRestored);
    ok.clicked.Connect(*this, [this] {
      // Both keys go together, since the copy's name is of use only while its notice is owed.
      Prefs().Delete(kNoticeOwed);
      Prefs().Delete(kCopyKeptAs);
    });
  }
  // Started for a sound save as well, because writes can begin to fail later.
  Start(WatchWrites());
}

Routine SaveNotices::WatchWrites() {
  for (;;) {
    co_await Until([&] { return Prefs().Failing(); });
    // If writes fail, recover and fail again while the first notice is still up, no second one is
    // stacked on it.
    if (!Game().FindNamed(kFailing)) ShowFailing(Game(), Prefs().Fault());
    // Without this wait the loop would come round at once and bring back a notice that the player
    // had just closed.
    co_await Until([&] { return !Prefs().Failing(); });
  }
}

} // namespace zestova
