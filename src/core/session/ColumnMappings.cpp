/*
 * Reads and rewrites the remembered-mappings record in the settings folder. Both calls do nothing
 * without a settings folder, and a write rebuilds the whole record from the text read before it.
 */
#include "session/ColumnMappings.h"

#include "base/DelimitedText.h"
#include "base/Log.h"
#include "store/SafeFiles.h"

namespace kestrova::session {

namespace {

// Fifty headers of a few hundred columns each stay far below this.
constexpr std::size_t kRecordBytes = 4u << 20;

// When the bounded read yields nothing, empty text stands in and the problem text is dropped, so
// reading never fails.
std::string recordText(const std::filesystem::path& file) {
    std::string problem;
    return base::readBoundedFile(file.string(), kRecordBytes, problem).value_or(std::string());
}

} // namespace

std::optional<history::ColumnMapping> rememberedColumnMapping(const std::filesystem::path& settingsFolder,
                                                              const std::vector<std::string>& header) {
    if (settingsFolder.empty()) return std::nullopt;
    return history::rememberedMapping(recordText(settingsFolder / history::kRememberedMappingsFile), header);
}

void rememberColumnMapping(const std::filesystem::path& settingsFolder, const std::vector<std::string>& header,
                           const history::ColumnMapping& mapping) {
    if (settingsFolder.empty()) return;
    const auto file = settingsFolder / history::kRememberedMappingsFile;
    try {
        // The record written is built from the existing record text and this mapping; a failure is
        // only logged and never shown.
        store::writeWholeFile(file, history::withRememberedMapping(recordText(file), header, mapping));
    } catch (const std::exception& cause) {
        base::logCause(cause);
    }
}

} // namespace kestrova::session
