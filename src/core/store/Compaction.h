#pragma once
// Compaction of a closed user file.

#include <filesystem>
#include <string>

namespace kestrova::store {

// Compacts `file` into "Tmp<name>" beside it (removing a left-over one first), then moves
// the compacted copy over the original in one rename. The original is never removed
// before its complete replacement is in place: on any failure it stays as it was, the
// temporary file is removed and false is returned with the engine's text in engineError.
bool compactUserFile(const std::filesystem::path& file, std::string* engineError = nullptr);

// The temporary file name used while compacting `file`.
std::filesystem::path compactionTarget(const std::filesystem::path& file);

} // namespace kestrova::store
