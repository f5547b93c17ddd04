#include "kitchen/install.h"

namespace zestova {

void InstallKitchen(Run&) {}

} // namespace zestova
