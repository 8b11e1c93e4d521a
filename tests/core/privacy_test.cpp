// Every file the program or the tool writes (user files, copies, settings, exports, exchange
// files, the record of verified files, temporary files) is readable by its owner only, and every folder it makes
// is the owner's only, whatever the umask; a replaced file never gains permissions, and a left
// plain-text temporary export does not outlive the run that was killed while writing it.

#include "history/Exports.h"
#include "session/AppState.h"
#include "session/Session.h"
#include "session/Settings.h"
#include "store/SafeFiles.h"
#include "store/UserFile.h"
#include "store/VerifiedFiles.h"
#include "support/ExchangeItems.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "users/UserDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace kestrova;
namespace fs = std::filesystem;

namespace {

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

class Umask {
public:
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
private:
    mode_t saved_;
};

int cli(const std::string& args) {
    const std::string cmd = std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

} // namespace

TEST(Privacy, FilesAreTheOwnersOnlyWhateverTheUmask) {
    for (const mode_t mask : {mode_t{022}, mode_t{0}}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        Umask umask(mask);
        test::TempDir dir;
        // No program folder to write to: the settings go to the configuration folder.
        const fs::path home = dir / "home", program = dir / "no-program-folder", config = dir / "config";
        fs::create_directories(home);

        session::AppState s;
        session::setUpRun(s, {program, home, config / "kestrova", {2011, 9, 5}});
        const fs::path users = home / "Kestrova" / "Users";
        s.userFileLocation = users;
        test::logIn(s, users, "anna");
        session::writeSetting(s, session::SettingFile::UsrLogin);
        test::ScriptedMessages m;
        m.answers = {true};
        const history::ExportTarget target{users, "anna"};
        ASSERT_TRUE(history::runExport(history::ExportKind::IntakeAverage, target,
                                       [] { return history::ExportTable{{"Name"}, {{"anna"}}, {}}; }, m));
        bool again = false;
        ASSERT_EQ(users::copyUserFile(users, "anna", users, "bert", m, again), users::CopyResult::Copied);
        const fs::path folder = users::createFolder(users, "More", m);
        session::logOut(s, m);  // compaction replaces the user file
        ASSERT_EQ(cli("create-user " + quoted(users) + " carl"), 0);
        ASSERT_EQ(cli("export " + quoted(users / "anna.kvu") + " intake-avg"), 1);  // nothing to export
        // An exchange file, new and written anew over one readable by all.
        test::addProgram(store::UserFile::open(users / "anna.kvu").db(), "Club", {"Monday"});
        const std::string exchange = "exchange-write " + quoted(users / "anna.kvu") + " programs --all ";
        ASSERT_EQ(cli(exchange + quoted(users / "club.kxf")), 0);
        fs::copy_file(users / "club.kxf", users / "open.kxf");
        ::chmod((users / "open.kxf").c_str(), 0644);
        ASSERT_EQ(modeOf(users / "open.kxf"), 0644u);
        ASSERT_EQ(cli(exchange + quoted(users / "open.kxf")), 0);

        for (const fs::path& f : {users / "anna.kvu", users / "bert.kvu", users / "carl.kvu",
                                  users / "ANNA_INTAKE_AVG.TXT", users / "club.kxf", users / "open.kxf",
                                  config / "kestrova" / "UsrLogin.ksf",
                                  config / "kestrova" / "UsrUnits.ksf",
                                  config / "kestrova" / store::kVerifiedFilesRecord})
            EXPECT_EQ(modeOf(f), 0600u) << f;
        for (const fs::path& d : {home / "Kestrova", users, folder, config / "kestrova", config})
            EXPECT_EQ(modeOf(d), 0700u) << d;
    }
}

TEST(Privacy, AReplacedFileNeverGainsPermissionsNorFollowsALink) {
    test::TempDir dir;
    const fs::path target = dir / "ANNA_INTAKE_ALL.TXT";
    struct Case {
        const char* what;
        mode_t before;
        mode_t after;
    };
    for (const Case c : {Case{"readable by all", 0644, 0600}, Case{"set-id and executable", 06755, 0700},
                         Case{"owner read-only", 0400, 0400}}) {
        SCOPED_TRACE(c.what);
        test::put(target, "old");
        ::chmod(target.c_str(), c.before);
        store::writeWholeFile(target, "new");
        EXPECT_EQ(test::slurp(target), "new");
        EXPECT_EQ(modeOf(target), c.after);
        fs::remove(target);
    }
    // A link at the export's name lends its target's mode to nothing, and the target stays.
    const fs::path program = dir / "program";
    test::put(program, "#!/bin/sh\n");
    ::chmod(program.c_str(), 04755);
    fs::create_symlink(program, target);
    store::writeWholeFile(target, "export");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(modeOf(target), 0600u);
    EXPECT_EQ(test::slurp(program), "#!/bin/sh\n");
    EXPECT_EQ(modeOf(program), 04755u);
}

// A plain-text export cut off by a killed process is gone at the next start of the program and
// at the next run of the tool on a file of that folder.
TEST(Privacy, ATemporaryExportOfAKilledRunIsRemovedByTheNextRun) {
    test::TempDir dir;
    const fs::path users = dir / "users";
    fs::create_directories(users);
    test::makeUserFile(users, "anna");
    auto killedWhileExporting = [&] {
        const pid_t pid = fork();
        if (pid == 0) {
            store::TempFile temp(users / "ANNA_INTAKE_ALL.TXT");
            test::put(temp.path(), "Intake_Date\tDescription\r\n05 Sep 2011\tsecret\r\n");
            _exit(0);  // as a kill would: no destructor removes it
        }
        waitpid(pid, nullptr, 0);
        for (const auto& e : fs::directory_iterator(users))
            if (store::isTempFileName(e.path().filename().string())) return true;
        return false;
    };

    ASSERT_TRUE(killedWhileExporting());
    const fs::path program = dir / "program";
    fs::create_directories(program);
    test::put(program / "UsrDir.ksf", users.string() + "\n");
    session::AppState s;
    session::setUpRun(s, {program, (dir / "home").string(), "", {2011, 9, 5}});
    EXPECT_EQ(std::distance(fs::directory_iterator(users), fs::directory_iterator()), 1);

    ASSERT_TRUE(killedWhileExporting());
    ASSERT_EQ(cli("check " + quoted(users / "anna.kvu")), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(users), fs::directory_iterator()), 1);
}
