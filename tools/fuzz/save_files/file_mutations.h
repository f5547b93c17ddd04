#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace zestova::fuzz {

using Random = std::minstd_rand;

/// A number below `bound`, or 0 when there is none.
std::size_t Below(Random& random, std::size_t bound);

/// Damage as disks, kills and hands do it, to SQLite's log of a save (a frame or a block of 4 KiB zeroed or lost, a
/// header's field at an edge, the byte order, the salts, a commit's size), to its rollback journal (the header's
/// counts and sizes, a page's number or sum, a super-journal's name) and to the save itself. The sums of a log or a
/// journal are at times made again after it, so that SQLite trusts what was changed.
void MutateLog(std::string& log, Random& random);
void MutateJournal(std::string& journal, Random& random);
void MutateSave(std::string& save, Random& random);

} // namespace zestova::fuzz
