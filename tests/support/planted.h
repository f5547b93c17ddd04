#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zestova {

/// What someone with a hand in the data folder may put in place of one of the game's files, or, last, a regular file
/// of their own.
enum class Planted { Pipe, Socket, Link, DanglingLink, Folder, FullFolder, File };
inline constexpr Planted kEveryPlanted[] = {Planted::Pipe,         Planted::Socket, Planted::Link,
                                            Planted::DanglingLink, Planted::Folder, Planted::FullFolder};

/// Nothing that the game writes.
std::string NameOf(Planted planted);

/// Puts it at `file`. A link leads to `target`, a full folder holds a file of its own.
void Plant(Planted planted, const std::filesystem::path& file, const std::filesystem::path& target);

/// That very thing stands at `file`, as it was planted: not opened, emptied or followed.
bool StandsAsPlanted(Planted planted, const std::filesystem::path& file, const std::filesystem::path& target);

/// Whether anything at all stands there, a dangling link included.
bool Stands(const std::filesystem::path& file);

/// The Condition (as a number) in which a child process found the save in `folder`, once it had opened it and
/// stored a value under "mark". Nothing when that took more than some seconds, when the child is killed.
std::optional<int> StartInAChild(const std::filesystem::path& folder);

} // namespace zestova
