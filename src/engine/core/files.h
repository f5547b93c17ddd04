#pragma once

#include "engine/core/folder_sync.h"
#include "engine/core/write_fault.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zestova {

/// Why a file gave no bytes.
enum class ReadFault { None, Missing, NotRegular, TooLarge, Unreadable };

/// Whether a link in place of the file is followed. The data folder's files are the game's own and never links;
/// the settings file and the installed assets may be.
enum class Links { Refuse, Follow };

/// No file that the game reads is larger; each reader of the data folder names a tighter limit of its own.
inline constexpr std::size_t kLargestFile = std::size_t(256) << 20;

/// A file's bytes, or why there are none.
struct FileBytes {
  std::optional<std::string> bytes;
  ReadFault fault = ReadFault::None;
  /// What the system said, when it said something: errno of the call that failed.
  int error = 0;

  /// Something stands in the file's place that the game cannot have written: not a regular file, or too large.
  bool Damaged() const { return fault == ReadFault::NotRegular || fault == ReadFault::TooLarge; }
};

/// Reads a regular file of at most `limit` bytes. It never waits on a pipe or a device, and follows no link unless
/// told to.
FileBytes ReadRegularFile(const std::filesystem::path& file, std::size_t limit, Links links = Links::Refuse);

/// Nothing when the file is missing, cannot be read, is not a regular file or is larger than `limit`.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t limit = kLargestFile,
                                    Links links = Links::Refuse);

/// Why a file is damaged, for a message: "it is not a regular file", "it is larger than 1 MB".
std::string DamageOf(ReadFault fault, std::size_t limit);
/// Why there are no bytes, with what the system said: "it is missing", "it cannot be read (Permission denied)".
std::string WhyUnread(const FileBytes& read, std::size_t limit);

/// Makes the file afresh and writes all of the bytes to the disk. Whatever stood under its name is removed (a folder
/// with something in it is set aside), and never written through.
Written WriteNewFile(const std::filesystem::path& file, std::string_view bytes);

/// Writes a new file beside this one and renames it over, so a crash leaves the old bytes or the new, and the new
/// once it returns. The file beside is made afresh and never through a link or anything else that stands in its
/// place. Makes missing folders. A folder that the disk fails to sync fails the write, though the new bytes may stand.
Written ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Moves whatever stands at `file`, never following it, to the first of `nameFor(1)`, `nameFor(2)`… under which
/// nothing stands, not even a dangling link: nothing is ever moved over, and the move is on the disk when it returns.
/// The name that it took, or nothing when the move failed.
std::optional<std::filesystem::path> MoveToFreeName(const std::filesystem::path& file,
                                                    const std::function<std::filesystem::path(int)>& nameFor);

/// Moves what stands at `file` aside, as "<file>.damaged" or, when that is taken, "<file>.damaged-2" and so on.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// Sets aside, as SetAside does and with a line in the log, whatever stands at `place` (never followed) that is not a
/// `kind` of the game's own: a link, a pipe, a folder in place of a file, a file in place of a folder. False when it
/// could not be moved, and stays in the way.
bool MakeRoomFor(const std::filesystem::path& place, std::filesystem::file_type kind);

/// NotWritable: a file stands there that the player may not write, in a folder that may still be writable.
enum class Appended { Yes, NotRegular, NotWritable, Failed };

/// Adds the bytes at the end of a regular file, making it if it is missing. Nothing is written where a link, a pipe,
/// a folder or anything else stands in its place.
Appended AppendToFile(const std::filesystem::path& file, std::string_view bytes);

/// The baked assets: beside the program in a build folder, under share/ once installed.
std::filesystem::path AssetFolder();

/// A file below AssetFolder(). Throws, saying why, when it cannot be read.
std::string ReadAsset(std::string_view path);

} // namespace zestova
