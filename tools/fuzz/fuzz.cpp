#include "fuzz.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace zestova::fuzz {

namespace fs = std::filesystem;

namespace {

/// In memory where the system has a folder for that, so that the disk neither slows the runs nor wears.
fs::path ScratchParent() {
  const fs::path memory = "/dev/shm";
  return access(memory.c_str(), W_OK | X_OK) == 0 ? memory : fs::temp_directory_path();
}

constexpr std::string_view kFolderName = "zestova-fuzz-";

/// The folders of targets that ended at a finding, which were kept for a look, go once their process is gone.
void RemoveFoldersOfTheGone(const fs::path& parent) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kFolderName)) continue;
    const long process = std::strtol(name.c_str() + kFolderName.size(), nullptr, 10);
    if (process > 0 && kill(pid_t(process), 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), error);
  }
}

} // namespace

const fs::path& Scratch() {
  struct Folder {
    fs::path path = ScratchParent() / (std::string(kFolderName) + std::to_string(getpid()));
    Folder() {
      RemoveFoldersOfTheGone(path.parent_path());
      fs::create_directories(path);
    }
    ~Folder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

const fs::path& Fresh() {
  const fs::path& folder = Scratch();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  return folder;
}

fs::path Put(const std::string& name, std::string_view bytes) {
  const fs::path file = Fresh() / name;
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  return file;
}

void Fail(std::string_view what) {
  std::fprintf(stderr, "%.*s\n", int(what.size()), what.data());
  std::abort();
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
