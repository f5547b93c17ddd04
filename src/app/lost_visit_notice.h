#pragma once

#include "platform/desktop/sheet.h"

namespace zestova {

/// The notice of a start whose save's log held the last visit but could not be read: the game goes on from the visit
/// before, and the log is kept. Shown by SaveNotices, as long as the save owes it.
const SystemNotice& LostVisitNotice();

} // namespace zestova
