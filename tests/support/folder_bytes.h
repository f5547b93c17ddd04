#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace zestova {

/// What stands at one name in a folder, told apart byte for byte without holding the bytes: its kind, its mode and
/// owner, and for a file its size and a hash of its bytes, for a link where it leads.
struct Standing {
  std::filesystem::file_type kind{};
  unsigned mode = 0, owner = 0;
  std::uintmax_t size = 0;
  std::uint64_t hash = 0;
  std::string target;

  /// The same thing, wherever it stands and whoever owns it.
  bool SameAs(const Standing& other) const {
    return kind == other.kind && size == other.size && hash == other.hash && target == other.target;
  }
  bool operator==(const Standing&) const = default;
};

/// Everything in a folder and the folders in it, by path within it, never followed through a link.
using FolderBytes = std::map<std::string, Standing>;
FolderBytes BytesOf(const std::filesystem::path& folder);
Standing StandingOf(const std::filesystem::path& file);

/// Where in the folder something stands that is the same as `laid`, or empty.
std::string WhereIs(const FolderBytes& folder, const Standing& laid);
/// The largest size that a file of the folder claims, holes and all.
std::uintmax_t LargestClaim(const FolderBytes& folder);
/// One line a name, for a failure's message.
std::string Listing(const FolderBytes& folder);

} // namespace zestova
