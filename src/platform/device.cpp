/*
 * Judges an address by its text alone, without looking up the host.
 */
#include "platform/device.h"

#include <algorithm>

namespace zestova {

bool IsWebAddress(std::string_view url) {
  const std::size_t separator = url.find("://");
  if (separator == url.npos) return false;
  std::string scheme(url.substr(0, separator));
  for (char& letter : scheme) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  const std::string_view rest = url.substr(separator + 3);
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.front() != '/' &&
         std::ranges::none_of(rest, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

} // namespace zestova
