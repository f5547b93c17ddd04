/*
 * Opens a shared library and looks up its functions, keeping the first failure as the message.
 */
#include "engine/core/late_library.h"

#include <dlfcn.h>
#include <utility>

namespace zestova {

LateLibrary::LateLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) error_ = dlerror();
}

void* LateLibrary::Symbol(const char* name) {
  if (!handle_) return nullptr;
  void* symbol = dlsym(handle_, name);
  // The exchange clears whole_, so later misses leave the first message standing.
  if (!symbol && std::exchange(whole_, false)) error_ = std::string(name) + " is missing from the library";
  return symbol;
}

} // namespace zestova
