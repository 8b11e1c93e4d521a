/*
 * Writes a report through a new-file writer that is committed into place only at the end. The name
 * is checked against store::replacementRefusal both before any byte is written and again just
 * before the commit.
 */
#include "session/ReportFile.h"

#include "store/SafeFiles.h"

#include <stdexcept>

namespace kestrova::session {

namespace {
void refuseWhereNeeded(const std::filesystem::path& file) {
    // An empty reason means the name may be used; any other text becomes the exception's message.
    if (const std::string reason = reportFileRefusal(file); !reason.empty())
        throw std::runtime_error("A report never replaces this file: " + reason + ".");
}
} // namespace

std::string reportFileRefusal(const std::filesystem::path& file) { return store::replacementRefusal(file); }

ReportFile::ReportFile(const std::filesystem::path& target) : target_(target) {
    refuseWhereNeeded(target_);
    out_ = std::make_unique<store::NewFileWriter>(target_);
}

ReportFile::~ReportFile() = default;

void ReportFile::append(std::string_view bytes) { out_->append(bytes); }

void ReportFile::commit() {
    // Again: the name may have been given another file while the report was written.
    refuseWhereNeeded(target_);
    out_->commit(true);
}

} // namespace kestrova::session
