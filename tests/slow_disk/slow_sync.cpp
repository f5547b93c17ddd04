// Loaded into a test program with LD_PRELOAD, this makes its disk a slow one: each sync of a file or a folder keeps
// the calling thread busy for ZESTOVA_SYNC_MS milliseconds of its processor time (100 unless set) before it is done.
// A real sync waits instead, and the step timer leaves the system's waits out; as processor time, a frame that syncs
// is as long as the sync, on any machine.

#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

namespace {

using Sync = int (*)(int);

double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void Linger() {
  static const double milliseconds = [] {
    const char* set = std::getenv("ZESTOVA_SYNC_MS");
    return set ? std::atof(set) : 100.0;
  }();
  const double until = ProcessorMilliseconds() + milliseconds;
  while (ProcessorMilliseconds() < until) {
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
