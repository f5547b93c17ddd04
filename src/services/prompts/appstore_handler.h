#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// For a button that leads to the game's store page. Under the testing switch the game is not left.
class AppstoreHandler : public Component {
public:
  void OpenAppInStore();
  void appstoreClosed();
};

} // namespace zestova
