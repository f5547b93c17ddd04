/*
 * Makes a uniquely named folder under the system's temporary directory, and ignores errors on
 * removal, since a destructor must not throw.
 */
#include "support/temp_folder.h"

#include <cstdlib>

namespace zestova {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "zestova-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

} // namespace zestova
