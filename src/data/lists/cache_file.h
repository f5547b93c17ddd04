#pragma once

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace zestova {

// A cache file holds one downloaded record as CBOR.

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
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    Log("File not found Here: {}", file.string());
    return std::nullopt;
  }
  try {
    if (!NestsShallowly(*bytes)) throw std::runtime_error("it is nested too deeply");
    return nlohmann::json::from_cbor(*bytes).get<Record>();
  } catch (const std::exception& error) {
    LogError("{} is damaged: {}", file.string(), error.what());
    return std::nullopt;
  }
}

} // namespace zestova
