#include "fuzz.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace zestova::fuzz {

namespace fs = std::filesystem;

const fs::path& Scratch() {
  struct Folder {
    fs::path path = fs::temp_directory_path() / ("zestova-fuzz-" + std::to_string(getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

fs::path Put(const std::string& name, std::string_view bytes) {
  const fs::path file = Scratch() / name;
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  return file;
}

void WriteSeedsIfAsked(int argc, char** argv, const std::vector<std::string>& seeds) {
  if (argc != 3 || std::string_view(argv[1]) != "--write-seeds") return;
  const fs::path folder = argv[2];
  fs::create_directories(folder);
  for (std::size_t seed = 0; seed < seeds.size(); ++seed) {
    std::ofstream(folder / ("sound-" + std::to_string(seed)), std::ios::binary) << seeds[seed];
  }
  std::exit(0);
}

} // namespace zestova::fuzz
