#pragma once

#include "engine/core/files.h"
#include "engine/core/item_bounds.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace zestova {

// A cache file holds one downloaded record as CBOR.

/// A cache file holds what a download held, so it is read with the download's limits: a file that could only come
/// of a larger download is damaged. The items of a file bound the work and the memory of reading it, which may be
/// many times its size.
struct CacheLimits {
  std::size_t bytes;
  ItemBounds bounds;
};

/// A crash or a failure leaves the file as it was, and a failure says why in the log. A record that would not be read
/// back is not written. Whatever stands in the file's place, a folder too, is set aside, so that the record is kept.
template <class Record>
bool WriteCacheFile(const std::filesystem::path& file, const Record& record, const CacheLimits& limits) {
  std::string bytes;
  nlohmann::json::to_cbor(record, bytes);
  if (bytes.size() > limits.bytes || !CborIsWithin(bytes, limits.bounds)) {
    LogError("{} is not written: the record is larger than a download", file.string());
    return false;
  }
  MakeRoomFor(file, std::filesystem::file_type::regular);
  const Written written = ReplaceFile(file, bytes);
  if (!written) LogError("{} is not written: {}", file.string(), Cause(written.fault));
  return bool(written);
}

/// Nothing when the file is missing, damaged or holds something else.
template <class Record>
std::optional<Record> ReadCacheFile(const std::filesystem::path& file, const CacheLimits& limits) {
  const FileBytes read = ReadRegularFile(file, limits.bytes);
  if (read.fault == ReadFault::Missing) {
    Log("File not found Here: {}", file.string());
    return std::nullopt;
  }
  // It is fetched again, and the new one is written in its place.
  if (read.fault == ReadFault::Unreadable) {
    LogError("{} is passed over: {}", file.string(), WhyUnread(read, limits.bytes));
    return std::nullopt;
  }
  try {
    if (read.Damaged()) throw std::runtime_error(DamageOf(read.fault, limits.bytes));
    if (read.bytes->empty()) throw std::runtime_error("it is empty");
    // The parser calls itself for each level of nesting, and takes memory for each item.
    if (const Beyond beyond = CborBeyond(*read.bytes, limits.bounds); beyond != Beyond::Nothing) {
      const std::string words = WordsFor(beyond, limits.bounds);
      throw std::runtime_error(
          beyond == Beyond::TooMany || beyond == Beyond::TooDeep ? words + ", more than a download could" : words);
    }
    return nlohmann::json::from_cbor(*read.bytes).get<Record>();
  } catch (const std::exception& error) {
    LogError("{} is damaged: {}", file.string(), error.what());
    return std::nullopt;
  }
}

} // namespace zestova
