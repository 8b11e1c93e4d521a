#pragma once
// The columns chosen for intake files of other programs, remembered by the file's header row in
// the settings folder (history/ImportMapping.h), so that the next export of the same program is
// read without asking again. Reading never fails (a missing, unreadable or garbled record
// remembers nothing) and a failed write only costs the question next time.

#include "history/ImportMapping.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::session {

// Nothing without a settings folder, or when no mapping is remembered for this header.
std::optional<history::ColumnMapping> rememberedColumnMapping(const std::filesystem::path& settingsFolder,
                                                              const std::vector<std::string>& header);
// Remembers the mapping for this header (a complete new record renamed into place).
void rememberColumnMapping(const std::filesystem::path& settingsFolder, const std::vector<std::string>& header,
                           const history::ColumnMapping& mapping);

} // namespace kestrova::session
