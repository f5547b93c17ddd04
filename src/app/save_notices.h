#pragma once

#include "engine/save/save_condition.h"
#include "engine/scene/component.h"

namespace zestova {

/// Tells the player about trouble with the save: at the start that it was damaged, and whenever writes start failing
/// after they had worked (once for each stretch of failures, however long). A run-long service.
class SaveNotices : public Component {
public:
  explicit SaveNotices(SaveCondition found) : found_(found) {}

  void OnStarted() override;

private:
  Routine WatchWrites();

  SaveCondition found_;
};

} // namespace zestova
