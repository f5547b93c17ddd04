#pragma once

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace zestova {

// A cache file holds one downloaded record as CBOR.

/// A record is never larger than the download that it was read from.
inline constexpr std::size_t kLargestCacheFile = 8 << 20;

/// The parser calls itself for each level of nesting, so a damaged file could make it overflow the stack.
bool NestsShallowly(std::string_view cbor);

/// A crash or a failure leaves the file as it was.
template <class Record>
bool WriteCacheFile(const std::filesystem::path& file, const Record& record) {
  std::string bytes;
  nlohmann::json::to_cbor(record, bytes);
  return ReplaceFile(file, bytes);
}

/// Nothing when the file is missing, damaged or holds something else.
template <class Record>
std::optional<Record> ReadCacheFile(const std::filesystem::path& file) {
  const FileBytes read = ReadRegularFile(file, kLargestCacheFile);
  if (!read.bytes && !read.Damaged()) {
    Log("File not found Here: {}", file.string());
    return std::nullopt;
  }
  try {
    if (read.Damaged()) throw std::runtime_error(DamageOf(read.fault, kLargestCacheFile));
    if (!NestsShallowly(*read.bytes)) throw std::runtime_error("it is nested too deeply");
    return nlohmann::json::from_cbor(*read.bytes).get<Record>();
  } catch (const std::exception& error) {
    LogError("{} is damaged: {}", file.string(), error.what());
    return std::nullopt;
  }
}

} // namespace zestova
