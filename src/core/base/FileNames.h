#pragma once
// The files of a folder that make up a list on a screen: user files, exchange files.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base {

// Names, without the extension, of the regular files of `folder` named "<name><extension>"
// (exact case, a name of at least one character), sorted alphabetically without regard to
// case. An unreadable or missing folder gives none.
std::vector<std::string> namesWithExtension(const std::filesystem::path& folder, std::string_view extension);

} // namespace kestrova::base
