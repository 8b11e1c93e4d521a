#pragma once

#include <filesystem>

namespace kestrova::test {

// Writes a user file in the layout of an early version, with rows that a conversion must keep.
void writeOldLayoutFile(const std::filesystem::path& file);

} // namespace kestrova::test
