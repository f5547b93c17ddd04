#include "sidegame/install.h"

namespace zestova {

void InstallSideGame(Run&) {}

} // namespace zestova
