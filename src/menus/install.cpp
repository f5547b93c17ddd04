#include "menus/install.h"

namespace zestova {

void InstallMenus(Run&) {}

} // namespace zestova
