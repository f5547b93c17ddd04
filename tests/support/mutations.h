#pragma once

#include <functional>
#include <string>

namespace zestova {

/// Hands `read` damaged copies of `sound`, the same ones every time: bytes changed, pieces cut, moved and repeated
/// until they nest very deeply, and numbers at the ends of their range. It stops at the first that throws or fails the
/// test.
void ForEachMutation(const std::string& sound, int usualRounds, const std::function<void(const std::string&)>& read);

} // namespace zestova
