#pragma once

#include <filesystem>
#include <utility>

namespace zestova {

/// A rename is on the disk only once its folder is: until then a power cut may bring back what stood before. False,
/// with errno set, when the folder was not synced: one that the player may write but not read is synced through a
/// descriptor that the game holds of it (HoldForSync), and is not synced without one.
bool SyncFolder(const std::filesystem::path& folder);

/// A descriptor of a folder that the game holds open, by which SyncFolder syncs that folder once the player can no
/// longer read it. The holder releases it before it closes the descriptor.
void HoldForSync(int descriptor);
void ReleaseForSync(int descriptor);

/// Renames and then syncs the folder. The error number is left in errno when it fails.
bool RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);

/// Syncs a folder when it goes out of scope, for code that renames in it along several ways: whatever way it took
/// is on the disk at the end.
class FolderSyncAtEnd {
public:
  explicit FolderSyncAtEnd(std::filesystem::path folder) : folder_(std::move(folder)) {}
  FolderSyncAtEnd(const FolderSyncAtEnd&) = delete;
  ~FolderSyncAtEnd() { SyncFolder(folder_); }

private:
  std::filesystem::path folder_;
};

} // namespace zestova
