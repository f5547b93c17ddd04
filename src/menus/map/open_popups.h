#pragma once

namespace zestova {

class Object;

/// Whether a popup, or the loading overlay, is shown anywhere below `root`.
bool IsAnyPopupOpen(const Object& root);

} // namespace zestova
