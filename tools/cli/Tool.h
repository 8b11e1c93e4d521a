#pragma once
// What every command of kestrova-cli shares: how it fails, how it speaks, how it opens a user file.

#include "base/Dates.h"
#include "base/Messages.h"
#include "history/Periods.h"
#include "store/UserFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrova::cli {

namespace fs = std::filesystem;

// An error the user can act on: one sentence on standard error, exit code 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program folder of this run, where the key setting and the food database are.
extern fs::path programFolder;

// Messages go to the terminal, one line per line of text.
struct ConsoleMessages : base::Messages {
    void inform(const std::string& t) override;
    void warn(const std::string& t) override;
    void error(const std::string& t) override;
    bool ask(const std::string& t) override;
};

// The exchange commands answer the engine's questions themselves and tell its messages on one
// line each: the result on standard output, a warning as the error it is.
struct ToolMessages : base::Messages {
    std::vector<bool> answers;  // in the order asked; No when used up
    bool warned = false;

    static std::string oneLine(const std::string& text);
    void inform(const std::string& t) override;
    void warn(const std::string& t) override;
    void error(const std::string& t) override;
    bool ask(const std::string& t) override;
};

// A file the command reads: what stops it from being reached is said.
void requireFile(const fs::path& file);

// The record of user files that passed the whole-file check as the program or the tool left
// them, kept where the screens keep it: neither checks again a file that nothing changed since.
fs::path verifiedRecord();

// Opens a user file for a command: in use by another process, no user file, or damaged are
// each a sentence of their own. With wholeFile the file is checked whole first, as a log-in
// checks a file it did not leave itself, unless `record` holds it exactly as it is.
store::UserFile openUserFile(const fs::path& file, bool wholeFile = false, const fs::path& record = {});

// A user file a command reads or writes as the program would: checked whole first unless
// `record` holds it as left, and of the current layout.
store::UserFile openCurrentUserFile(const fs::path& file, const fs::path& record = {});

// A user file a command leaves as one its next use may trust: checked whole only when the record
// of verified files does not hold it exactly as the program or the tool left it (the engine
// refuses a damaged page that is read all the same), and remembered so when the command is done.
class RecordedUse {
public:
    explicit RecordedUse(const fs::path& file) : record_(verifiedRecord()), user_(openCurrentUserFile(file, record_)) {}
    store::Database& db() { return user_.db(); }
    // Closes the file, its daily intake totals put right unless vouched for, and records it.
    void done() { user_.closeVerified(record_, store::UserFile::Compaction::Never); }

private:
    fs::path record_;
    store::UserFile user_;
};

// The period of an export or a report: the kind's available period narrowed by --from and --to
// as the history screen narrows it, with its messages.
history::HistoryPeriod selectedPeriod(store::Database& db, history::HistoryKind kind,
                                      const std::optional<base::CivilDate>& from,
                                      const std::optional<base::CivilDate>& to, base::Messages& messages);

// No item of that name: a name longer than any item's is said to be too long.
Failure noSuchItem(const std::string& noun, const std::string& typed, std::size_t maxName, const std::string& where);

} // namespace kestrova::cli
