/*
 * Makes a private temporary folder, fills it with files on request and removes it with its owner.
 * The constructor fixes path_, which Put writes under and the destructor clears; a failure to make
 * or write goes through Unmade, which turns the system's error number into a SaveReadError.
 */
#include "engine/save/scratch_folder.h"

#include "engine/save/save_errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

SaveReadError Unmade(std::string_view what, const fs::path& where, int error) {
  return SaveReadError(fmt::format("The game cannot {} in {} ({})", what, where.string(), std::strerror(error)));
}

} // namespace

ScratchFolder::ScratchFolder() {
  std::error_code error;
  const fs::path parent = fs::temp_directory_path(error);
  if (error) throw Unmade("find a folder for its scratch files", "the system's temporary folder", error.value());
  // Made with mode 0700 under a name that nobody else can have taken.
  std::string name = (parent / "zestova-save-XXXXXX").string();
  // mkdtemp fills in the X's within name itself, so path_ is taken from it only afterwards.
  if (!mkdtemp(name.data())) throw Unmade("make a scratch folder", parent, errno);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::Put(std::string_view name, std::string_view bytes) const {
  const fs::path file = path_ / name;
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) throw Unmade("write a scratch file", path_, errno);
  // One write may take only part of the bytes: if 6 of 10 go, the next call offers 4 from offset
  // 6.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      const int cause = wrote < 0 ? errno : ENOSPC;
      close(descriptor);
      throw Unmade("write a scratch file", path_, cause);
    }
    done += std::size_t(wrote);
  }
  // Some file systems report a failed write only at close.
  if (close(descriptor) != 0) throw Unmade("write a scratch file", path_, errno);
  return file;
}

} // namespace zestova
