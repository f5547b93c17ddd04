// Loaded into a test program with LD_PRELOAD, this makes its disk a slow one: each sync of a file or a folder takes
// ZESTOVA_SYNC_MS milliseconds (100 unless set) before it is done, as on a busy or failing disk. A frame that waits for
// the disk then takes at least that long.

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

namespace {

using Sync = int (*)(int);

void Linger() {
  static const long milliseconds = [] {
    const char* set = std::getenv("ZESTOVA_SYNC_MS");
    return set ? std::atol(set) : 100L;
  }();
  timespec left{milliseconds / 1000, (milliseconds % 1000) * 1'000'000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

int Slowly(const char* name, int descriptor) {
  Linger();
  static_assert(sizeof(void*) == sizeof(Sync));
  return reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name))(descriptor);
}

} // namespace

extern "C" int fsync(int descriptor) {
  return Slowly("fsync", descriptor);
}

extern "C" int fdatasync(int descriptor) {
  return Slowly("fdatasync", descriptor);
}
