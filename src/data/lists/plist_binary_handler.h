#pragma once

#include "data/lists/restaurant_record.h"

#include <filesystem>

namespace zestova {

/// The cache files of downloaded restaurant lists: one record, as CBOR, in `<fileName>.pld`.
class PlistBinaryHandler {
public:
  explicit PlistBinaryHandler(std::filesystem::path folder) : persistantPath_(std::move(folder)) {}

  /// A crash or a failure leaves the file as it was.
  bool SavePlistBinary(const PlistRawBinaryVar& dataFromPlist, const std::string& fileName) const;
  /// Nothing when the file is missing, damaged or holds something else.
  std::optional<PlistRawBinaryVar> LoadPlistBinary(const std::string& fileName) const;

private:
  std::filesystem::path PathOf(const std::string& fileName) const { return persistantPath_ / (fileName + ".pld"); }

  std::filesystem::path persistantPath_;
};

} // namespace zestova
