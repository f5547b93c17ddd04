/*
 * Turns the files of a folder into one fuzz input and back, and mutates such an input.
 * MutatePacked unpacks it, changes one file picked at random, and packs the result again.
 */
#include "save_files/packed.h"

#include "fuzz.h"
#include "save_files/file_mutations.h"

#include <cstring>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace zestova::fuzz {
namespace {

constexpr std::uint32_t kAbsent = 0xffffffff;
} // namespace

std::string Pack(const Packed& files) {
  std::string input;
  for (const std::optional<std::string>& file : files) {
    const std::uint32_t length = file ? std::uint32_t(file->size()) : kAbsent;
    // A size of 300 is written as the bytes 2c 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) input += char(length >> shift & 0xff);
    if (file) input += *file;
  }
  return input;
}

Packed Unpack(std::string_view input, std::size_t count) {
  Packed files(count);
  for (std::optional<std::string>& file : files) {
    if (input.size() < 4) break;
    std::uint32_t length = 0;
    // Through uint8_t first, or a byte above 0x7f could extend its sign over the higher bytes.
    for (int at = 0; at < 4; ++at) length |= std::uint32_t(std::uint8_t(input[at])) << (8 * at);
    input.remove_prefix(4);
    if (length == kAbsent) continue;
    file = std::string(input.substr(0, length));
    // By the bytes taken, not by `length`: a length of 10 with 6 left gives a file of 6.
    input.remove_prefix(file->size());
  }
  return files;
}

std::size_t MutatePacked(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                         const std::vector<FileKind>& kinds) {
  Random random(seed);
  Packed files = Unpack(Text(data, size), kinds.size());
  const std::size_t which = Below(random, kinds.size());
  std::optional<std::string>& file = files[which];
  if (!file || Below(random, 16) == 0) {
    // There or not.
    file = file ? std::optional<std::string>() : std::string();
  } else if (Below(random, 4) == 0) {
    const std::size_t was = file->size();
    // Room to grow: 100 bytes may become up to 264, and an empty file up to 64.
    file->resize(was * 2 + 64);
    file->resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(file->data()), was, file->size()));
  } else {
    switch (kinds[which]) {
    case FileKind::Save: MutateSave(*file, random); break;
    case FileKind::Log: MutateLog(*file, random); break;
    case FileKind::Journal: MutateJournal(*file, random); break;
    }
  }
  const std::string packed = Pack(files);
  // `data` is still untouched here, so libFuzzer can mutate the whole input instead.
  if (packed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, packed.data(), packed.size());
  return packed.size();
}

} // namespace zestova::fuzz
