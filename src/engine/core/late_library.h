#pragma once

#include <string>

namespace zestova {

/// A shared library opened when the game first needs it instead of when the program starts, so that the first frame
/// waits neither for it nor for the many libraries that it brings along. It stays open until the program ends.
class LateLibrary {
public:
  /// By the name the linker gives it, such as "libcurl.so.4".
  explicit LateLibrary(const char* file);

  /// Every function asked for so far was found.
  bool IsWhole() const { return handle_ && whole_; }
  /// Why it is not whole.
  const std::string& Error() const { return error_; }

  /// The function of that name, which must have the type that the library's header declares; empty when it is missing.
  template <class Function>
  Function* Find(const char* name) {
    return reinterpret_cast<Function*>(Symbol(name));
  }

private:
  void* Symbol(const char* name);

  void* handle_;
  bool whole_ = true;
  std::string error_;
};

} // namespace zestova
