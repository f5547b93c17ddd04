#include "app/wayland_hush.h"

#include "engine/core/late_library.h"
#include "engine/core/log.h"

#include <cstdarg>

namespace zestova {

namespace {

// As the library declares them. It is not linked: SDL opens it by its name when it looks for a display, and so reaches
// this very copy.
using LogHandler = void (*)(const char* format, va_list arguments);
using SetLogHandler = void(LogHandler);

void Drop(const char*, va_list) {}

} // namespace

void HushWayland() {
  if (LogIsVerbose()) return;
  static LateLibrary library("libwayland-client.so.0");
  if (SetLogHandler* const set = library.Find<SetLogHandler>("wl_log_set_handler_client")) set(&Drop);
}

} // namespace zestova
