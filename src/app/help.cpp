/*
 * Returns the text that help.inc supplies as a literal when compiled.
 */
#include "app/help.h"

namespace zestova {

std::string_view GameHelp() {
  return
#include "help.inc"
      ;
}

} // namespace zestova
