#pragma once

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zestova {

/// An open file of the system's, closed with this. Whoever opens a file with open(2) holds it in one.
class Descriptor {
public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  bool IsRegular() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
  }
  /// Closing may be where a full disk shows.
  bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }

private:
  int descriptor_;
};

} // namespace zestova
