#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// What a fuzz target defines: libFuzzer hands it one input after another, each to be read as the game would.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace zestova::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A folder of the target's own for the files that a reader opens; it goes when the target ends normally.
const std::filesystem::path& Scratch();
/// Scratch(), emptied of what an earlier input left there: each input is read as if it were the first, and what a
/// reader sets aside never piles up.
const std::filesystem::path& Fresh();
/// Writes the bytes to a file alone in Fresh() and returns its path.
std::filesystem::path Put(const std::string& name, std::string_view bytes);

/// A finding that no sanitizer sees: says what went wrong and ends the run, so that libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);

/// Called with `--write-seeds FOLDER` (as the build does), the target writes these sound inputs there and ends.
void WriteSeedsIfAsked(int argc, char** argv, const std::vector<std::string>& seeds);

} // namespace zestova::fuzz
