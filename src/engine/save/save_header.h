#pragma once

#include <cstddef>
#include <string_view>

namespace zestova {

/// The head of an SQLite file holds fields that SQLite only ever writes with one value or two: the file's mark, the
/// versions of the format that may write and read it, and the shares of a page that a row may fill. Any other value
/// makes SQLite refuse the file, or open it read-only, though every row in it may be sound. A save is the player's
/// whatever these bytes say, as long as its rows pass their checks.
bool HasOddHeader(std::string_view save);

/// Sets those fields as SQLite writes them for a file without a log, which a file in memory must be.
void MendHeader(unsigned char* save, std::size_t size);

} // namespace zestova
