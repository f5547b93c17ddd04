/*
 * Holds the fixed text of one notice.
 */
#include "app/lost_visit_notice.h"

namespace zestova {

const SystemNotice& LostVisitNotice() {
  // Static, so the returned reference stays good for the whole program.
  static constexpr SystemNotice kLostVisit{
      "LastVisitLost", "Last Visit Lost", "chef/sad", "Your last visit could not be read.",
      "The game goes on from the visit before. A copy of what could not be read has been kept in the game's data "
      "folder."};
  return kLostVisit;
}

} // namespace zestova
