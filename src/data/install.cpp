#include "data/install.h"

namespace zestova {

void InstallData(Run&) {}

} // namespace zestova
