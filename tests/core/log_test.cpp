// The program's log: the file it keeps under the user's state folder, and the causes that the
// failed operations leave in it beside the messages the user sees.

#include "base/Log.h"
#include "history/Exports.h"
#include "session/AppState.h"
#include "session/ExchangeFiles.h"
#include "session/Session.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/Slack.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

using namespace kestrova;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable (or unsets it, for nullopt) for the length of a scope.
class EnvValue {
public:
    // The old value is copied into a string at once, because a later setenv may invalidate the
    // pointer getenv returned. A nullopt unsets the variable, while an empty string sets it to
    // empty, so the two cases stay distinct.
    EnvValue(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    // Puts back whatever the constructor found, or unsets the variable if it was unset before, so
    // a case cannot leak its environment into the next.
    ~EnvValue() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so a regular
// file of mode 0100600 gives 0600. A failed stat gives 0, which never equals an expected mode, so
// a missing file fails the check instead of throwing.
unsigned modeOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Splits on '\n', and std::exchange hands over the line and empties it in one step. "a\n\nb" gives
// {"a", "", "b"}, while a trailing newline adds no empty last line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') lines.push_back(std::exchange(line, {}));
        else line += c;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace

TEST(LogFile, TheDefaultPlaceFollowsTheStateFolder) {
    struct Case {
        const char* what;
        std::optional<std::string> state;
        std::optional<std::string> home;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"state folder set", "/srv/state", "/home/anna", "/srv/state/kestrova/kestrova.log"},
        {"state folder unset", std::nullopt, "/home/anna", "/home/anna/.local/state/kestrova/kestrova.log"},
        {"state folder empty", "", "/home/anna", "/home/anna/.local/state/kestrova/kestrova.log"},
        {"state folder relative: not a place", "state", "/home/anna", "/home/anna/.local/state/kestrova/kestrova.log"},
        {"neither", std::nullopt, std::nullopt, fs::path()},
        {"home relative", std::nullopt, "anna", fs::path()},
    };
    // Both guards end with each iteration, home before state, so every case starts from the
    // environment the test began with.
    for (const Case& c : cases) {
        EnvValue state("XDG_STATE_HOME", c.state);
        EnvValue home("HOME", c.home);
        EXPECT_EQ(base::defaultLogPath(), c.expected) << c.what;
    }
}

TEST(LogFile, RecordsStayOneALineForTheOwnerOnlyAndTurnOverWhenFull) {
    test::TempDir dir;
    const fs::path file = dir / "state" / "kestrova" / "kestrova.log";
    base::LogFile log(file, 300);
    // The message has an embedded newline, yet the file must hold one line, which shows a newline
    // inside a record is written as a space.
    log.write(base::LogLevel::Warning, "first\nsecond line of the same record");
    const std::vector<std::string> lines = linesOf(test::slurp(file));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("warning: first second line of the same record"), std::string::npos) << lines[0];
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);

    // A file someone widened is narrowed again at the next record.
    ::chmod(file.c_str(), 0644);
    log.write(base::LogLevel::Error, "again");
    EXPECT_EQ(modeOf(file), 0600u);

    // Past 300 bytes the file becomes kestrova.log.1; only one older file is kept.
    for (int i = 0; i < 30; ++i) log.write(base::LogLevel::Info, "record " + std::to_string(i));
    const fs::path older = dir / "state" / "kestrova" / "kestrova.log.1";
    ASSERT_TRUE(fs::exists(older));
    EXPECT_EQ(modeOf(older), 0600u);
    // The file may run up to 64 bytes past the 300-byte limit, so a record that crosses the limit
    // still passes.
    EXPECT_LE(fs::file_size(file), 300u + 64u);
    EXPECT_NE(test::slurp(file).find("record 29"), std::string::npos);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(file.parent_path())) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    // The sorted listing must be exactly these two names: no third rotated file, and no other file
    // beside them.
    EXPECT_EQ(files, (std::vector<std::string>{"kestrova.log", "kestrova.log.1"}));
}

TEST(LogFile, TheDatabaseKeyIsNeverWritten) {
    test::TempDir dir;
    base::LogFile log(dir / "kestrova.log");
    // The sink ties the global log to this file until removeLogSink. The second logLine checks
    // that a removed sink no longer writes.
    const int sink = base::addLogSink([&log](base::LogLevel l, const std::string& line) { log.write(l, line); });
    const std::string key = store::key();
    base::logLine(base::LogLevel::Error, "attach failed with " + key + " twice " + key);
    base::removeLogSink(sink);
    base::logLine(base::LogLevel::Error, "after the sink was removed");
    const std::string text = test::slurp(dir / "kestrova.log");
    EXPECT_EQ(text.find(key), std::string::npos) << text;
    // Each occurrence of the key is masked by "***", not only the first.
    EXPECT_NE(text.find("attach failed with *** twice ***"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the sink"), std::string::npos) << text;
}

// A user logged in, the program's log file in a state folder of the test's own.
class FailureLog : public ::testing::Test {
protected:
    // The sink is added before the log-in, so records made while logging in already reach this
    // fixture's file.
    void SetUp() override {
        fs::create_directories(location);
        sink_ = base::addLogSink([this](base::LogLevel l, const std::string& line) { log_.write(l, line); });
        user_ = &test::logIn(state, location, "Anna");
    }
    void TearDown() override {
        // The sink is removed first because its lambda captures this fixture, which must not be
        // reached once the test object is gone.
        base::removeLogSink(sink_);
        state.user.reset();
    }
    std::string logText() const { return test::slurp(log_.path()); }
    // The one record left by the catch in `place` (a source file), with a cause after it.
    void expectCause(const std::string& place, const std::string& cause) const {
        // A record counts as coming from `place` when it holds " place:". The check passes if any
        // such record carries the cause, and the key must appear nowhere in the whole log.
        const std::string text = logText();
        std::vector<std::string> found;
        for (const std::string& line : linesOf(text))
            if (line.find(" " + place + ":") != std::string::npos) found.push_back(line);
        ASSERT_FALSE(found.empty()) << "nothing from " << place << " in:\n" << text;
        bool withCause = false;
        for (const std::string& line : found) withCause = withCause || line.find(cause) != std::string::npos;
        EXPECT_TRUE(withCause) << "no \"" << cause << "\" in:\n" << text;
        EXPECT_EQ(text.find(store::key()), std::string::npos);
    }

    test::TempDir dir;
    fs::path location = dir / "users";
    session::AppState state;
    session::LoggedInUser* user_ = nullptr;
    test::ScriptedMessages messages;

private:
    // Members are built in the order they are declared, and this path is built from dir, which is
    // declared earlier.
    base::LogFile log_{dir / "state" / "kestrova.log"};
    int sink_ = 0;
};

TEST_F(FailureLog, AFailedCompactionLeavesItsCause) {
    test::addSlack(session::userDatabase(*user_));
    // The folder moves away while the user works: no compacted copy can be made beside the file.
    fs::rename(location, dir / "moved");
    session::logOut(state, messages);
    ASSERT_EQ(messages.texts(), std::vector<std::string>{"Automatic database compaction\ncould not be performed."});
    // The recorded cause must name the file's path under the old folder.
    expectCause("UserFile.cpp", "users/Anna.kvu");
}

TEST_F(FailureLog, AFailedExportLeavesItsCause) {
    // A folder where the file should go: the export cannot be put in place.
    fs::create_directory(location / "ANNA_INTAKE_ALL.TXT");
    // Scripts one answer of true for the first question the export asks.
    messages.answers = {true};
    EXPECT_FALSE(history::runExport(history::ExportKind::IntakeAll, user_->history().exportTarget(),
                                    [] {
                                        history::ExportTable table;
                                        table.header = {"Name"};
                                        table.rows = {{"Anna"}};
                                        return table;
                                    },
                                    messages));
    ASSERT_FALSE(messages.texts().empty());
    EXPECT_EQ(messages.shown.back().kind, test::ScriptedMessages::Kind::Warn);
    expectCause("Exports.cpp", "ANNA_INTAKE_ALL.TXT");
}

TEST_F(FailureLog, AFailedImportLeavesItsCause) {
    // An exchange file that is no database at all.
    test::put(location / "Club.kxf", std::string(4096, 'x'));
    EXPECT_FALSE(user_->exchange().openSource(session::ExchangeItems::Programs, base::SourceType::ExchangeFile, "Club",
                                              messages));
    ASSERT_EQ(messages.texts().size(), 1u);
    expectCause("Exchange.cpp", "not a database");
}
