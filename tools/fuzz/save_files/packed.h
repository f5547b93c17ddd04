#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zestova::fuzz {

/// The files of a data folder, in an order that a target names, each there or not.
using Packed = std::vector<std::optional<std::string>>;

/// One input holds the files, each as a length of four bytes (least significant first) and as many bytes as that,
/// or as are left. A length of 0xffffffff, or the end of the input, leaves the file out.
std::string Pack(const Packed& files);
Packed Unpack(std::string_view input, std::size_t count);

/// What a file is to the mutations that know it: the fields of its header, its pages or frames and their sums.
enum class FileKind { Save, Log, Journal };

/// libFuzzer's custom mutation of an input of such files: one of them is damaged as disks, kills and hands damage
/// them (a frame or a block of 4 KiB zeroed or lost, a header's field set to an edge, the log's byte order or salts
/// changed, a commit's size, a journal's counts and sums), its sums made to check again at times so that SQLite
/// trusts what was changed, or its bytes are handed to libFuzzer's own mutations.
std::size_t MutatePacked(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                         const std::vector<FileKind>& kinds);

} // namespace zestova::fuzz
