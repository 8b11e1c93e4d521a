#pragma once
// A report written as a file (a PDF from the preview, the print dialog or the command-line
// tool): built complete beside the chosen name for its owner only and then renamed into place,
// as every file the program writes. It never replaces a file a report must not (a user or
// exchange file, the food database, a settings file, a file in use, anything that is not a
// regular file); a symbolic link at the name is replaced itself, never written through.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kestrova::store { class NewFileWriter; }

namespace kestrova::session {

// Why a report may not be written to `file`, in words for a message; empty when it may.
std::string reportFileRefusal(const std::filesystem::path& file);

class ReportFile {
public:
    // Throws std::runtime_error (the file and the reason in its text) when the name is refused
    // or the file cannot be made.
    explicit ReportFile(const std::filesystem::path& target);
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Throws std::runtime_error.
    void append(std::string_view bytes);
    // Puts the file in place, after checking the name once more. Throws std::runtime_error;
    // dropped without commit, the file leaves nothing.
    void commit();

private:
    std::filesystem::path target_;
    std::unique_ptr<store::NewFileWriter> out_;
};

} // namespace kestrova::session
