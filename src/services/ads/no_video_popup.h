#pragma once

namespace zestova {

class Object;

/// The template "NoAdsAwailable". The ad service opens it when a video is asked for and none is ready.
void BuildNoVideoPopup(Object& root);

} // namespace zestova
