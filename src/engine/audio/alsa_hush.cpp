#include "engine/audio/alsa_hush.h"

#include "engine/core/late_library.h"
#include "engine/core/log.h"

namespace zestova {

namespace {

// As the library declares them. It is not linked: the game gets it by its name, as SDL does, and so reaches the very
// copy that SDL uses.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int(ErrorHandler);

void Drop(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void HushAlsa() {
  if (LogIsVerbose()) return;
  static LateLibrary library("libasound.so.2");
  if (SetErrorHandler* const set = library.Find<SetErrorHandler>("snd_lib_error_set_handler")) set(&Drop);
}

} // namespace zestova
