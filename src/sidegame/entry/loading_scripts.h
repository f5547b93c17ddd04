#pragma once

#include "engine/scene/component.h"

namespace zestova::sidegame {

/// The loader screen: a second behind the curtain, then on to what `SceneToLoad` asks for.
class LoadingScripts : public Component {
public:
  void OnCreated() override;
};

void BuildLoaderScreen(Run& run);

} // namespace zestova::sidegame
