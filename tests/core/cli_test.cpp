/*
 * Runs the command-line tool as a separate process and checks its exit codes, its output and the
 * files it leaves behind. Each test works in its own TempDir. It builds user files with the tool
 * itself or with the store and support helpers, then reads them back through Database. Many tests
 * compare a file's bytes before and after a refused command to show that nothing was written. The
 * full-disk tests mount a small tmpfs and skip themselves where mounting is not allowed.
 */
#include "base/Text.h"
#include "history/EnergyThreshold.h"
#include "nutrition/FoodRows.h"
#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/UserSchema.h"
#include "store/VerifiedFiles.h"
#include "support/CommandRun.h"
#include "support/ExchangeItems.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/OldLayoutFile.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <fstream>
#include <functional>
#include <limits>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using kestrova::test::TempDir;

namespace {

using CliRun = kestrova::test::CommandRun;
using kestrova::test::quoted;
// Most tests launch the tool through this one wrapper; the permission test builds its own command
// line instead.
CliRun cli(const std::string& args) { return kestrova::test::runCli(args); }

} // namespace

TEST(Cli, CreateUserThenCheckShowsACurrentFileWithOneProfileRow) {
    TempDir dir;
    // The name is passed with a space on each side, and the file name and the stored Name are
    // expected without them, as "Anna B".
    CliRun created = cli("create-user " + quoted(dir.path()) + " ' Anna B '");
    ASSERT_EQ(created.exitCode, 0) << created.output;
    const auto file = dir / "Anna B.kvu";
    ASSERT_TRUE(std::filesystem::exists(file));

    CliRun checked = cli("check " + quoted(file));
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_NE(checked.output.find("Integrity check: ok"), std::string::npos);
    EXPECT_NE(checked.output.find("UserPersonalInfo (1 rows)"), std::string::npos);
    // The check lists the columns of each table, indented by four spaces.
    EXPECT_NE(checked.output.find("    Display_Fitness INTEGER"), std::string::npos);
    EXPECT_NE(checked.output.find("Conversion: not needed"), std::string::npos);

    kestrova::store::Database db = kestrova::store::Database::open(file, kestrova::store::OpenMode::ReadOnly);
    // The defaults of a new profile; the weight starts at 0.
    auto st = db.prepare("SELECT Name, Gender, ActiveCode, DietCode, DailyActivityKcal, Weight_kg FROM UserPersonalInfo");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "Anna B");
    EXPECT_EQ(st.integer(1), 1);
    EXPECT_EQ(st.integer(2), 1);
    EXPECT_EQ(st.integer(3), 5);
    EXPECT_EQ(st.real(4), 2000);
    EXPECT_EQ(st.real(5), 0);

    // The same name without the spaces collides with the file just made and must fail.
    CliRun again = cli("create-user " + quoted(dir.path()) + " 'Anna B'");
    EXPECT_NE(again.exitCode, 0);
}

TEST(Cli, CheckAndConvertAnOlderFile) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    // An older layout, so that check reports the conversion as due and shows the SQL it would run
    // without running it.
    kestrova::test::writeOldLayoutFile(file);

    CliRun checked = cli("check " + quoted(file));
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_NE(checked.output.find("Conversion: due"), std::string::npos) << checked.output;
    EXPECT_NE(checked.output.find("ALTER TABLE UserMenuName DROP COLUMN MenuName"), std::string::npos);

    CliRun converted = cli("convert " + quoted(file));
    EXPECT_EQ(converted.exitCode, 0) << converted.output;
    EXPECT_NE(converted.output.find("CREATE TABLE UserActivityTracking"), std::string::npos);
    EXPECT_NE(converted.output.find("ALTER TABLE UserPersonalInfo ADD Display_Nutri INTEGER"), std::string::npos);

    // A second convert finds the file current and succeeds doing nothing, so convert can be
    // repeated.
    CliRun second = cli("convert " + quoted(file));
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_NE(second.output.find("nothing to do"), std::string::npos) << second.output;
}

TEST(Cli, ErrorsHaveMessagesAndNonZeroExitCodes) {
    TempDir dir;
    struct Case {
        std::string args;
        const char* says;
    };
    const Case cases[] = {
        {"", "Usage:"},
        {"frobnicate x", "unknown command"},
        {"check " + quoted(dir / "absent.kvu"), "no such file"},
        {"convert " + quoted(dir / "absent.kvu"), "no such file"},
        {"create-user " + quoted(dir.path()) + " '../escape'", "user name"},
        {"create-user " + quoted(dir.path()) + " ''", "user name"},
        {"create-user " + quoted(dir / "nowhere") + " bob", "no such folder"},
        {"--program-folder " + quoted(dir.path()) + " check x", "kestrova.conf was not found"},
        {"--program-folder " + quoted(dir / "conf-folder") + " check x", "kestrova.conf is not a file"},
        {"--program-folder " + quoted(dir / "conf-empty") + " check x", "holds no \"DatabaseKey=\" line"},
    };
    // The folder cases are prepared here, before the loop: kestrova.conf made as a folder, and a
    // kestrova.conf holding only a comment line; dir itself holds no kestrova.conf at all.
    std::filesystem::create_directories(dir / "conf-folder" / "kestrova.conf");
    std::filesystem::create_directories(dir / "conf-empty");
    kestrova::test::put(dir / "conf-empty" / "kestrova.conf", "# no key here\n");
    for (const auto& c : cases) {
        CliRun r = cli(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
    // The '../escape' name must not have created a file one level above the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.kvu"));
    EXPECT_EQ(cli("--help").exitCode, 0);
}

// Each command explains itself, with every option it takes, and needs no database key for it.
TEST(Cli, EveryCommandHasItsOwnHelp) {
    // A program folder with no kestrova.conf, so each help text has to come out before any key is
    // looked for.
    TempDir noKey;
    struct Case {
        const char* command;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {"create-user", {"DIR NAME"}},
        {"check", {"FILE", "integrity check"}},
        {"convert", {"FILE", "current layout"}},
        {"generate-history", {"--years", "--end", "--seed"}},
        {"export", {"KIND", "--from", "--to", "--metric", "intake-avg"}},
        {"intake-copy", {"--from", "--to"}},
        {"exchange-write", {"NAME|--all", "OUT.kxf", "food-list"}},
        {"exchange-import", {"SOURCE", "NAME|--all", "*.kxf"}},
        {"report", {"--date", "--metric", "--mmol", "--a4", "--letter", "--pdf", "--meal", "--short", "--from", "--to",
                    "--day", "exercise-day"}},
        {"import", {"--kind", "--format", "--metric", "--keep-duplicates", "--dry-run", "macrofactor"}},
    };
    const std::string general = cli("--help").output;
    for (const auto& c : cases) {
        // The general help lists each command on its own line, indented by two spaces and followed
        // by a space.
        EXPECT_NE(general.find(std::string("\n  ") + c.command + " "), std::string::npos) << c.command;
        for (const char* help : {" --help", " -h"}) {
            const CliRun r = cli("--program-folder " + quoted(noKey.path()) + " " + c.command + help);
            EXPECT_EQ(r.exitCode, 0) << c.command << help << "\n" << r.output;
            // rfind from position 0 can only match at the start, so this checks that the output
            // begins with the command's usage line.
            EXPECT_EQ(r.output.rfind(std::string("Usage: kestrova-cli [--program-folder DIR] [--verbose] ") + c.command + " ", 0), 0u)
                << r.output;
            for (const char* name : c.names) EXPECT_NE(r.output.find(name), std::string::npos) << c.command << ": " << name;
            // One command's help, not the whole text.
            EXPECT_EQ(r.output.find("Commands:"), std::string::npos) << r.output;
        }
    }
}

// Words a command does not take are refused before any file is touched, each with its own sentence
// and exit code.
TEST(Cli, WrongWordsAreRefusedWithTheirSentence) {
    TempDir dir;
    // The file does not exist; every refusal must come before any attempt to open or create it.
    const std::string file = quoted(dir / "absent.kvu");
    struct Case {
        std::string args;
        const char* firstLine;
        int exitCode;
    };
    // Exit code 2 goes with wrong fixed words of a command, 1 with a wrong option or value or a
    // missing required part.
    const Case cases[] = {
        {"check", "error: unknown command or wrong arguments: check", 2},
        {"check " + file + " extra", "error: unknown command or wrong arguments: check", 2},
        {"create-user " + file, "error: unknown command or wrong arguments: create-user", 2},
        {"generate-history", "error: unknown command or wrong arguments: generate-history", 2},
        {"generate-history " + file + " --years 0", "error: wrong option or value: --years 0", 1},
        {"generate-history " + file + " --years 5 --seed", "error: generate-history needs --years N (1 to 100)", 1},
        {"generate-history " + file + " --years 5 extra", "error: generate-history needs --years N (1 to 100)", 1},
        {"generate-history " + file + " extra --years 5", "error: wrong option or value: extra --years", 1},
        {"export " + file, "error: export needs a user file and a kind (intake-all, intake-daily, intake-avg)", 1},
        {"export " + file + " intake-sum --bogus", "error: unknown export kind: intake-sum (intake-all, intake-daily, intake-avg)", 1},
        {"export " + file + " intake-all --bogus", "error: wrong option or value: --bogus", 1},
        {"export " + file + " intake-all --from 2020-13-01 --metric", "error: wrong option or value: --from 2020-13-01", 1},
        {"export " + file + " intake-all --metric extra", "error: wrong option or value: extra", 1},
        {"intake-copy " + file + " --on 2026-12-08", "error: wrong option or value: --on 2026-12-08", 1},
        {"intake-copy " + file + " --to 2026-12-08", "error: intake-copy needs --from YYYY-MM-DD", 1},
        {"exchange-write " + file + " programs --all", "error: exchange-write needs FILE KIND NAME|--all OUT.kxf", 1},
        {"exchange-import " + file + " s.kxf programs --all extra", "error: exchange-import needs FILE SOURCE KIND NAME|--all", 1},
        {"report " + file, "error: report needs a user file, a kind and --pdf OUT.pdf", 1},
        {"report " + file + " profile", "error: report needs --pdf OUT.pdf", 1},
        {"report " + file + " profile --pdf", "error: wrong option or value: --pdf", 1},
        {"report " + file + " recipe one two --pdf o.pdf", "error: wrong option or value: two --pdf", 1},
        {"report " + file + " profile --bogus --pdf o.pdf", "error: wrong option or value: --bogus --pdf", 1},
        {"import " + file, "error: import needs a user file and the file to import", 1},
        {"import " + file + " s.csv --kind meals", "error: wrong option or value: --kind meals", 1},
        {"import " + file + " s.csv --dry-run --format nope", "error: wrong option or value: --format nope", 1},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        // Only the text before the first newline is compared; for one-line output, find gives npos
        // and substr takes the whole.
        EXPECT_EQ(r.output.substr(0, r.output.find('\n')), c.firstLine) << c.args;
    }
    // No case may have left a file in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A report, like an export, leaves the file it read as one its next use need not check whole,
// and a file changed since is checked again before it is trusted.
TEST(Cli, ReadingCommandsLeaveTheFileRecordedAsSound) {
    TempDir dir;
    // A program folder of the test's own, so that the record of sound files is the test's too.
    const auto programFolder = dir / "program";
    std::filesystem::create_directories(programFolder);
    // Links the shipped configuration and food database into the test's folder, so the tool finds
    // them there while the record of sound files is written beside them.
    for (const char* shipped : {"kestrova.conf", "FDB.db0"})
        std::filesystem::create_symlink(std::filesystem::path(KESTROVA_PROGRAM_DIR) / shipped, programFolder / shipped);
    const auto record = programFolder / kestrova::store::kVerifiedFilesRecord;
    // Every command here runs with the test's own program folder.
    const auto tool = [&](const std::string& args) { return cli("--program-folder " + quoted(programFolder) + " " + args); };
    ASSERT_EQ(tool("create-user " + quoted(dir.path()) + " anna").exitCode, 0);
    const auto file = dir / "anna.kvu";
    ASSERT_EQ(tool("generate-history " + quoted(file) + " --years 1 --end 2026-06-30").exitCode, 0);
    for (const std::string& command : {"report " + quoted(file) + " profile --pdf " + quoted(dir / "p.pdf"),
                                      "report " + quoted(file) + " intake-avg --pdf " + quoted(dir / "a.pdf"),
                                      "export " + quoted(file) + " intake-avg"}) {
        // Each round changes the file first, so the record no longer matches it and the command
        // must check the file again before recording it.
        kestrova::store::Database::open(file).execute("UPDATE UserPersonalInfo SET Weight_kg = Weight_kg + 1");
        // Confirms that the change made the record stale before the command runs.
        ASSERT_FALSE(kestrova::store::unchangedSinceVerified(record, file)) << command;
        const CliRun r = tool(command);
        ASSERT_EQ(r.exitCode, 0) << command << "\n" << r.output;
        EXPECT_TRUE(kestrova::store::unchangedSinceVerified(record, file)) << command;
    }
}

TEST(Cli, FilesThatAreNoUserFilesAreRefusedByCheckAndConvert) {
    using kestrova::store::Database;
    TempDir dir;
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    };
    // Makes a fresh database and runs one SQL script in it: real databases that are still no user
    // files.
    auto withScript = [](const char* sql) {
        return [sql](const std::filesystem::path& f) { Database::create(f).executeScript(sql); };
    };
    // Starts from a real older user file and damages it, so each case differs from a user file in
    // one thing.
    auto userFileWith = [](const char* damage) {
        return [damage](const std::filesystem::path& f) {
            kestrova::test::writeOldLayoutFile(f);
            Database::open(f).executeScript(damage);
        };
    };
    const Case cases[] = {
        {"empty", [](const std::filesystem::path& f) { std::ofstream(f).close(); }, "is not a Kestrova user file"},
        {"one byte", [](const std::filesystem::path& f) { std::ofstream(f) << "x"; }, "is not a Kestrova user file"},
        {"no tables", withScript("PRAGMA user_version = 1"), "is not a Kestrova user file"},
        {"foreign", withScript("CREATE TABLE Customers ( Id INTEGER, Name TEXT )"), "is not a Kestrova user file"},
        {"no profile", userFileWith("DROP TABLE UserPersonalInfo"), "UserPersonalInfo is missing"},
        {"no intake", userFileWith("DROP TABLE UserIntakeTracking"), "UserIntakeTracking is missing"},
        {"a trigger of its own",
         [](const std::filesystem::path& f) {
             kestrova::test::ScriptedMessages m;
             // A current user file, to which one trigger is added that deletes intake rows on
             // insert.
             ASSERT_TRUE(kestrova::store::createUserFile(f, m));
             Database::open(f).executeScript(
                 "CREATE TRIGGER t AFTER INSERT ON UserFoods BEGIN DELETE FROM UserIntakeTracking; END");
         },
         "holds a trigger: t"},
        {"damaged pages",
         [](const std::filesystem::path& f) {
             kestrova::test::ScriptedMessages m;
             ASSERT_TRUE(kestrova::store::createUserFile(f, m));
             std::string bytes = kestrova::test::slurp(f);
             // Overwrites bytes 3072 up to 6143 with a pattern taken from each position, damaging
             // those pages while the file keeps its size.
             for (std::size_t i = 3 * 1024; i < 6 * 1024 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
             kestrova::test::put(f, bytes);
         },
         "cannot be opened as a user file"},
        {"no profile row", userFileWith("DELETE FROM UserPersonalInfo"), "UserPersonalInfo holds no row"},
        {"profile without weight",
         userFileWith("CREATE TABLE P AS SELECT Name, Gender, Age FROM UserPersonalInfo; DROP TABLE UserPersonalInfo; "
                      "ALTER TABLE P RENAME TO UserPersonalInfo"),
         "has no field Weight_kg"},
    };
    for (const auto& c : cases) {
        const auto file = dir / (std::string(c.name) + ".kvu");
        c.make(file);
        // Kept to show that neither check nor convert writes to a refused file.
        const std::string before = kestrova::test::slurp(file);
        for (const char* command : {"check ", "convert "}) {
            CliRun r = cli(command + quoted(file));
            EXPECT_EQ(r.exitCode, 1) << command << c.name << "\n" << r.output;
            EXPECT_NE(r.output.find(c.says), std::string::npos) << command << c.name << "\n" << r.output;
            // The letters "ok" must appear nowhere in the output, so no line may report success.
            EXPECT_EQ(r.output.find("ok"), std::string::npos) << command << c.name << "\n" << r.output;
        }
        EXPECT_EQ(kestrova::test::slurp(file), before) << c.name;
    }
}

// A file with one damaged page is neither written nor exported by the tool.
TEST(Cli, ADamagedFileIsNeitherWrittenNorExported) {
    TempDir dir;
    const auto file = dir / "ann.kvu";
    ASSERT_EQ(cli("create-user " + quoted(dir.path()) + " ann").exitCode, 0);
    ASSERT_EQ(cli("generate-history " + quoted(file) + " --years 1 --end 2011-09-05").exitCode, 0);
    std::string bytes = kestrova::test::slurp(file);
    // Flips one bit 1500 bytes before the end; the file keeps its size.
    bytes[bytes.size() - 1500] ^= 0x10;
    kestrova::test::put(file, bytes);
    for (const std::string& command : {"export " + quoted(file) + " intake-daily --from 2011-09-01",
                                       "generate-history " + quoted(file) + " --years 1 --end 2012-09-05"}) {
        CliRun r = cli(command);
        EXPECT_EQ(r.exitCode, 1) << command << "\n" << r.output;
        EXPECT_NE(r.output.find("failed the integrity check"), std::string::npos) << command << "\n" << r.output;
    }
    // No export file may exist, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir / "ANN_INTAKE_DAILY.TXT"));
    EXPECT_TRUE(kestrova::test::slurp(file) == bytes) << "the file was written";
}

// One unreadable date leaves the rest of the history exportable, and is named.
TEST(Cli, ExportLeavesOutAndNamesRowsWithAnUnreadableDate) {
    TempDir dir;
    const auto file = dir / "ann.kvu";
    ASSERT_EQ(cli("create-user " + quoted(dir.path()) + " ann").exitCode, 0);
    {
        kestrova::store::Database db = kestrova::store::Database::open(file);
        // Two readable dates and two unreadable ones: a text and a NULL.
        db.executeScript("INSERT INTO UserIntakeTracking (RecNo, LoginDate, Description, Kcal) VALUES "
                         "(1, 40791, 'Oats', 380), (2, 40792, 'Milk', 60), (3, 'soon', 'odd', 1), (4, NULL, 'odd', 1)");
    }
    CliRun r = cli("export " + quoted(file) + " intake-all");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("2 intake records with an unreadable date were left out"), std::string::npos) << r.output;
    // The note about the left-out rows must not mention --from.
    EXPECT_EQ(r.output.find("--from"), std::string::npos) << r.output;
    const std::string text = kestrova::test::slurp(dir / "ANN_INTAKE_ALL.TXT");
    // The header line and one line for each of the two readable records.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
}

// What stops the tool is named: a read-only file or folder, a folder without search
// permission, a path too long, a wrong database key, a full disk. Permissions are those of an
// ordinary account, so the tool runs as one when the tests run as root.
TEST(Cli, WhatStopsTheToolIsNamed) {
    TempDir dir;
    // Opened to every account, so the tool can reach the folders when it runs under another user
    // id.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    const std::string tool = std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli ";
    // When the tests run as root, setpriv starts the tool under another user and group id with no
    // supplementary groups, because root would pass every permission check.
    const std::string as = (geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "") + tool;
    // Each file gets its own folder; the file's permissions are set before the folder's.
    auto older = [&](const std::string& folder, std::filesystem::perms filePerms, std::filesystem::perms folderPerms) {
        std::filesystem::create_directories(dir / folder);
        const auto file = dir / folder / "bob.kvu";
        kestrova::test::writeOldLayoutFile(file);
        std::filesystem::permissions(file, filePerms);
        std::filesystem::permissions(dir / folder, folderPerms);
        return file;
    };
    using P = std::filesystem::perms;
    const auto readOnlyFile = older("a", P::owner_read | P::group_read | P::others_read, P::all);
    const auto inReadOnlyFolder = older("b", P::all, P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec);
    // Only the owner may search this folder; others may read it but not enter it.
    const auto unsearchable = older("c", P::all, P::owner_all | P::others_read);
    struct Case {
        std::string args;
        const char* says;
    };
    // Only the first three cases go through the user switch; the long path and the wrong key do
    // not depend on permissions.
    const Case cases[] = {
        {as + "convert " + quoted(readOnlyFile), "cannot be changed: the file is read-only"},
        {as + "convert " + quoted(inReadOnlyFolder), "is read-only"},
        {as + "check " + quoted(unsearchable), "has no search permission"},
        {tool + "check " + quoted(dir / (std::string(300, 'a') + ".kvu")), "the path is too long"},
        {"KESTROVA_DB_KEY=not-the-key " + tool + "check " + quoted(readOnlyFile), "(or in KESTROVA_DB_KEY) is wrong"},
    };
    for (const Case& c : cases) {
        // readOnlyFile is used by several cases, so its bytes are compared around each run.
        const std::string before = kestrova::test::slurp(readOnlyFile);
        CliRun r{-1, {}};
        // popen runs the whole line through the shell, so the setpriv prefix and the environment
        // assignment take effect; 2>&1 joins stderr into the captured output.
        FILE* p = popen((c.args + " 2>&1").c_str(), "r");
        std::array<char, 4096> buf;
        while (p && std::fgets(buf.data(), buf.size(), p)) r.output += buf.data();
        // WEXITSTATUS takes the exit code out of the status pclose returns; a failed popen leaves
        // -1.
        r.exitCode = p ? WEXITSTATUS(pclose(p)) : -1;
        EXPECT_EQ(r.exitCode, 1) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        // Each message must name the real cause, never a corrupted file or a missing one.
        EXPECT_EQ(r.output.find("may be corrupted"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("no such file"), std::string::npos) << r.output;
        EXPECT_TRUE(kestrova::test::slurp(readOnlyFile) == before);
    }
    // Gives the unsearchable folder its permissions back, so the temporary folder can be removed.
    std::filesystem::permissions(dir / "c", P::all);
}

// A full disk is said to be one, not a name with quotes.
TEST(Cli, CreateUserOnAFullDiskSaysSo) {
    TempDir dir;
    const auto disk = dir / "disk";
    std::filesystem::create_directories(disk);
    // Mounting needs privileges; without them the test is skipped, not failed.
    if (std::system(("mount -t tmpfs -o size=64k tmpfs " + quoted(disk) + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    // 60 KiB of the 64 KiB file system is taken up.
    kestrova::test::put(disk / "filler", std::string(60 * 1024, 'f'));
    CliRun r = cli("create-user " + quoted(disk) + " ann");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("the disk is full"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("quotes"), std::string::npos) << r.output;
    // A failed create leaves nothing behind: only the filler remains.
    EXPECT_FALSE(std::filesystem::exists(disk / "ann.kvu"));
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(disk)) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"filler"});
    // No ASSERT comes between the mount and this line, so a failed expectation still reaches the
    // umount.
    std::system(("umount " + quoted(disk)).c_str());
}

// An import that finds no room on the disk of the user file says so, and leaves the file as it
// was (a small file system, filled up).
TEST(Cli, AnImportOnAFullDiskSaysSo) {
    namespace test = kestrova::test;
    TempDir dir;
    // The source user file, with one program, lies outside the small disk.
    const auto bob = test::makeUserFile(dir.path(), "Bob");
    {
        kestrova::store::Database db = kestrova::store::Database::open(bob);
        test::addProgram(db, "Base", {"Monday", "Tuesday", "Wednesday"});
    }
    const auto disk = dir / "disk";
    std::filesystem::create_directories(disk);
    if (std::system(("mount -t tmpfs -o size=256k tmpfs " + quoted(disk) + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    // The target file is made first and the disk filled afterwards, so the file exists but the
    // import cannot make it grow.
    const auto ann = test::makeUserFile(disk, "ann");
    {
        // Filled to the last byte: the write stops with ENOSPC.
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // The loop ends at the first failed write, when the file system has no room left.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {}
    }
    const std::string before = test::slurp(ann);
    const CliRun r = cli("exchange-import " + quoted(ann) + " " + quoted(bob) + " programs --all");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("error: Could not import the Exercise Programs - The disk is full."), std::string::npos)
        << r.output;
    // A full disk must not be reported as a corrupted file.
    EXPECT_EQ(r.output.find("corrupted"), std::string::npos) << r.output;
    EXPECT_TRUE(test::slurp(ann) == before);
    std::system(("umount " + quoted(disk)).c_str());
}

TEST(Cli, FileSystemErrorsAreSentences) {
    TempDir dir;
    // One path component of 5000 characters.
    const std::string longPath = (dir / std::string(5000, 'a')).string() + ".kvu";
    for (const std::string& args : {"check " + quoted(std::filesystem::path(longPath)), "convert " + quoted(std::filesystem::path(longPath)),
                                    "create-user " + quoted(dir / "missing" / "deeper") + " bob",
                                    "create-user " + quoted(std::filesystem::path(longPath)) + " bob"}) {
        CliRun r = cli(args);
        EXPECT_EQ(r.exitCode, 1) << args.substr(0, 60) << "\n" << r.output;
        // Each failure is one message starting with "error: ", whatever the file system reported.
        EXPECT_EQ(r.output.rfind("error: ", 0), 0u) << r.output;
    }
}

TEST(Cli, UserNamesFollowTheScreensRule) {
    TempDir dir;
    auto emoji = [](int n) {
        std::string s;
        // Appends one character that takes four bytes in UTF-8 on each round.
        for (int i = 0; i < n; ++i) s += "\xF0\x9F\x98\x80";
        return s;
    };
    struct Case {
        std::string name;
        bool accepted;
    };
    // The limit counts characters, not bytes: 30 characters of four bytes, 120 bytes, are
    // accepted, 31 characters refused; backslashes, control characters and invalid UTF-8 are
    // refused at any length.
    const Case cases[] = {
        {"Анастасия Владимировна Петрова", true},  // 30 characters, 57 bytes
        {"Анастасия Владимировна Петровa1", false},  // 31 characters
        {"a\\b", false},
        {"line\nbreak", false},
        {"esc\x1b[31m", false},
        {"tab\there", false},
        {"next\xC2\x85line", false},  // U+0085, a control character of the upper range
        {"para\xE2\x80\xA8graph", false},  // U+2028
        {"\xFF\xFE", false},  // no UTF-8
        {emoji(30), true},  // 30 characters of 4 bytes
        {emoji(31), false},
    };
    for (const auto& c : cases) {
        const std::string arg = "'" + c.name + "'";
        CliRun r = cli("create-user " + quoted(dir.path()) + " " + arg);
        EXPECT_EQ(r.exitCode == 0, c.accepted) << c.name << "\n" << r.output;
        // A refused name leaves no file behind.
        EXPECT_EQ(std::filesystem::exists(dir / (c.name + ".kvu")), c.accepted) << c.name;
    }
}

TEST(Cli, GenerateHistoryAddsAReproducibleHistory) {
    TempDir dir;
    ASSERT_EQ(cli("create-user " + quoted(dir.path()) + " a").exitCode, 0);
    ASSERT_EQ(cli("create-user " + quoted(dir.path()) + " b").exitCode, 0);
    for (const char* user : {"a", "b"}) {
        // Two files with the same starting content and the same seed.
        CliRun r = cli("generate-history " + quoted(dir / (std::string(user) + ".kvu")) +
                       " --years 1 --end 2011-09-05 --seed 7");
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    auto summary = [&](const char* user) {
        kestrova::store::Database db = kestrova::store::Database::open(dir / (std::string(user) + ".kvu"));
        auto st = db.prepare("SELECT (SELECT count(*) FROM UserIntakeTracking), (SELECT min(LoginDate) FROM "
                             "UserIntakeTracking), (SELECT max(LoginDate) FROM UserIntakeTracking), (SELECT "
                             "round(sum(Kcal)) FROM UserIntakeTracking), (SELECT count(*) FROM "
                             "UserWeightMeasureTracking), (SELECT count(*) FROM UserActivityTracking)");
        st.step();
        return std::vector<double>{st.real(0), st.real(1), st.real(2), st.real(3), st.real(4), st.real(5)};
    };
    const auto a = summary("a");
    EXPECT_EQ(a, summary("b"));  // the same seed, the same history
    // More than 15 intake rows a day on average over the year.
    EXPECT_GT(a[0], 365 * 15);
    EXPECT_EQ(a[2], 40791);  // 5 Sep 2011 is the last day
    // First and last day lie 364 days apart: a year of 365 days, both ends counted.
    EXPECT_EQ(a[2] - a[1], 364);
    // A plausible person: intake near a day's need, and a weight that follows it, so the
    // threshold the history screen derives lands near the intake.
    const double dailyKcal = a[3] / 365;
    EXPECT_GT(dailyKcal, 1800);
    EXPECT_LT(dailyKcal, 3200);
    {
        kestrova::store::Database db = kestrova::store::Database::open(dir / "a.kvu");
        auto weights = db.prepare("SELECT Weight_kg FROM UserWeightMeasureTracking ORDER BY LoginDate");
        std::vector<double> w;
        while (weights.step()) w.push_back(weights.real(0));
        ASSERT_GT(w.size(), 2u);
        for (double kg : w) EXPECT_TRUE(kg > 50 && kg < 120) << kg;
        // The threshold derived from the daily intake and the first and last weight of the year
        // must lie within 400 kcal of the intake.
        const double threshold = kestrova::history::energyThreshold(dailyKcal, w.front(), w.back(), 365);
        EXPECT_NEAR(threshold, dailyKcal, 400);
    }
    // Over years the weight settles instead of drifting away.
    ASSERT_EQ(cli("create-user " + quoted(dir.path()) + " c").exitCode, 0);
    ASSERT_EQ(cli("generate-history " + quoted(dir / "c.kvu") + " --years 6 --end 2011-09-05 --seed 3").exitCode, 0);
    {
        kestrova::store::Database db = kestrova::store::Database::open(dir / "c.kvu");
        auto range = db.prepare("SELECT min(Weight_kg), max(Weight_kg) FROM UserWeightMeasureTracking");
        ASSERT_TRUE(range.step());
        // Over six years the weights span less than 12 kg.
        EXPECT_LT(range.real(1) - range.real(0), 12) << range.real(0) << " to " << range.real(1);
    }
    // More than 91 body records and more than 156 activity records in the year, integer division
    // making 365 / 4 into 91.
    EXPECT_GT(a[4], 365 / 4);
    EXPECT_GT(a[5], 52 * 3);
    // --years 0 is outside 1 to 100 and is refused.
    EXPECT_NE(cli("generate-history " + quoted(dir / "a.kvu") + " --years 0").exitCode, 0);
}

// A history added after a body state row numbered just below the largest RecNo numbers its
// rows on from there and then from the free positive numbers, instead of wrapping to negative
// numbers (which broke the file's unique indexes).
TEST(Cli, GenerateHistoryNearTheLargestRecNoNeverWraps) {
    TempDir dir;
    ASSERT_EQ(cli("create-user " + quoted(dir.path()) + " d").exitCode, 0);
    {
        kestrova::store::Database db = kestrova::store::Database::open(dir / "d.kvu");
        // One below the int64 maximum, so the generated rows take the maximum and then go on from
        // 1.
        db.execute("INSERT INTO UserWeightMeasureTracking (RecNo, LoginDate) VALUES (?, 40000)",
                   {std::int64_t{9223372036854775806}});
    }
    CliRun r = cli("generate-history " + quoted(dir / "d.kvu") + " --years 1 --end 2011-09-05 --seed 7");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    kestrova::store::Database db = kestrova::store::Database::open(dir / "d.kvu");
    auto st = db.prepare("SELECT min(RecNo), max(RecNo), count(*), count(DISTINCT RecNo) FROM UserWeightMeasureTracking");
    ASSERT_TRUE(st.step());
    // A minimum of 1 and the int64 maximum show that numbering went from the maximum on to 1;
    // equal count and distinct count show that no number was given twice.
    EXPECT_EQ(st.integer(0), 1);
    EXPECT_EQ(st.integer(1), std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(st.integer(2), 3);
    EXPECT_EQ(st.integer(2), st.integer(3));
}

// The example history is one a reviewer believes: what an adult eats, the person of the
// profile where there is one, body values that move as slowly as a body's, and a 0 where
// nothing was measured, as a record the program writes holds it.
TEST(Cli, GeneratedHistoryIsAnAdultsWithBodyValuesThatChangeSlowly) {
    TempDir dir;
    auto foods = kestrova::store::FoodDatabase::openInProgramFolder(KESTROVA_PROGRAM_DIR);
    std::set<std::string> babyFoods;
    // The descriptions of the baby food sub group, so the history can be checked against them.
    for (const auto& f : kestrova::nutrition::foodItems(foods, "1_AbbreviatedFoodList", "Baby Foods"))
        babyFoods.insert(f.description);
    ASSERT_GT(babyFoods.size(), 100u);

    struct Person {
        const char* name;
        const char* profile;  // set before the history is made
        int gender, ageAtEnd;
        double height, weight;
    };
    const Person people[] = {
        {"Plain", "", 1, 40, 1.78, 0},
        {"Jane", "UPDATE UserPersonalInfo SET Gender = 2, Age = 42, Height_m = 1.68, Weight_kg = 64.5, BodyFat = 24.5",
         2, 42, 1.68, 64.5},
    };
    for (const Person& p : people) {
        SCOPED_TRACE(p.name);
        const auto file = dir / (std::string(p.name) + ".kvu");
        ASSERT_EQ(cli("create-user " + quoted(dir.path()) + " " + p.name).exitCode, 0);
        // The profile statement runs only when one is given.
        if (*p.profile) kestrova::store::Database::open(file).execute(p.profile);
        ASSERT_EQ(cli("generate-history " + quoted(file) + " --years 2 --end 2011-09-04 --seed 7").exitCode, 0);
        kestrova::store::Database db = kestrova::store::Database::open(file, kestrova::store::OpenMode::ReadOnly);

        // Foods: none from the baby food sub group, no formula, supplement or protein powder.
        auto eaten = db.prepare("SELECT DISTINCT Description FROM UserIntakeTracking");
        std::size_t kinds = 0;
        while (eaten.step()) {
            ++kinds;
            const std::string food = eaten.text(0);
            EXPECT_EQ(babyFoods.count(food), 0u) << food;
            const std::string lower = kestrova::base::lowerAscii(food);
            for (const char* word : {"infant", "formula", "babyfood", "supplement", "protein powder", "meal replacement"})
                EXPECT_EQ(lower.find(word), std::string::npos) << food;
        }
        // More than 150 distinct foods, so leaving out baby foods and the like still gives a
        // varied diet.
        EXPECT_GT(kinds, 150u);  // still a varied diet

        // Every field of every record holds a value; the values never measured are 0.
        for (const auto& field : kestrova::store::userTable("UserWeightMeasureTracking").fields) {
            auto nulls = db.prepare("SELECT count(*) FROM UserWeightMeasureTracking WHERE " + field.name + " IS NULL");
            ASSERT_TRUE(nulls.step());
            EXPECT_EQ(nulls.integer(0), 0) << field.name;
        }
        for (const char* unmeasured : {"Chest_cm", "Neck_cm", "VO2max", "GlucMeal_mg", "AgilityTime"}) {
            // max(abs(x)) is 0 only when every value of the field is 0.
            auto st = db.prepare(std::string("SELECT max(abs(") + unmeasured + ")) FROM UserWeightMeasureTracking");
            ASSERT_TRUE(st.step());
            EXPECT_EQ(st.real(0), 0) << unmeasured;
        }

        // The profile's person: height, age at the end, a weight that stays near the profile's.
        auto last = db.prepare("SELECT Height_m, Age, min(Weight_kg), max(Weight_kg) FROM UserWeightMeasureTracking "
                               "WHERE LoginDate = (SELECT max(LoginDate) FROM UserWeightMeasureTracking)");
        ASSERT_TRUE(last.step());
        EXPECT_DOUBLE_EQ(last.real(0), p.height);
        EXPECT_EQ(last.integer(1), p.ageAtEnd);
        if (p.weight > 0) {
            auto range = db.prepare("SELECT min(Weight_kg), max(Weight_kg) FROM UserWeightMeasureTracking");
            ASSERT_TRUE(range.step());
            EXPECT_GT(range.real(0), p.weight - 10);
            EXPECT_LT(range.real(1), p.weight + 10);
        }

        // From one record to the next (2 to 4 days), each value moves at most as far as a body's
        // does; blood values come from a test every few months and stay until the next.
        struct Limit {
            const char* field;
            double step;      // largest change between two records
            int changesIn;    // it changes on at most one record in this many (1: on any)
        };
        // The blood values may change on one record in 15, push-ups on one in 8, the other fields
        // on any record.
        const Limit limits[] = {
            {"Weight_kg", 2.0, 1}, {"BodyFat", 1.0, 1},     {"Waist_cm", 1.5, 1},       {"Hips_cm", 1.0, 1},
            {"BPUpper", 10, 1},    {"BPLower", 8, 1},       {"HR", 6, 1},               {"CholTotal_mg", 20, 15},
            {"CholHDL_mg", 8, 15}, {"CholTri_mg", 25, 15},  {"GlucFast_mg", 8, 15},     {"MaxPushups", 5, 8},
        };
        for (const Limit& l : limits) {
            auto st = db.prepare(std::string("SELECT ") + l.field + " FROM UserWeightMeasureTracking ORDER BY LoginDate");
            std::vector<double> v;
            while (st.step()) v.push_back(st.real(0));
            ASSERT_GT(v.size(), 150u);
            int changes = 0;
            double largest = 0;
            for (std::size_t i = 1; i < v.size(); ++i) {
                largest = std::max(largest, std::abs(v[i] - v[i - 1]));
                if (v[i] != v[i - 1]) ++changes;
            }
            // Every value must be above 0, so the field is filled on every record.
            EXPECT_GT(*std::min_element(v.begin(), v.end()), 0) << l.field << " is measured";
            EXPECT_LE(largest, l.step) << l.field;
            // With changesIn 15 and 160 records, at most 10 records may differ from the one
            // before.
            EXPECT_LE(changes, static_cast<int>(v.size()) / l.changesIn) << l.field;
        }
    }
}

TEST(Cli, ExportWritesTheHistoryScreensFilesBesideTheUserFile) {
    TempDir dir;
    ASSERT_EQ(cli("create-user " + quoted(dir.path()) + " Anna").exitCode, 0);
    const auto file = dir / "Anna.kvu";
    {
        auto db = kestrova::store::Database::open(file);
        // Two records on one day and one four days later.
        for (auto [rec, day, kcal] : {std::tuple{1, 40791, 250.0}, std::tuple{2, 40791, 100.0}, std::tuple{3, 40795, 52.0}})
            db.insertRow("UserIntakeTracking", {"RecNo", "LoginDate", "Description", "Kcal"},
                         {std::int64_t{rec}, std::int64_t{day}, std::string("Item"), kcal});
    }
    CliRun daily = cli("export " + quoted(file) + " intake-daily --metric");
    ASSERT_EQ(daily.exitCode, 0) << daily.output;
    EXPECT_NE(daily.output.find("ANNA_INTAKE_DAILY.TXT"), std::string::npos) << daily.output;
    const std::string text = kestrova::test::slurp(dir / "ANNA_INTAKE_DAILY.TXT");
    // The file starts with its header at the first byte; rows are separated by CR LF.
    EXPECT_EQ(text.rfind("Intake_Date\tkJ\tGL\tCarb_g\t", 0), 0u) << text;
    // kJ is 4.2 times the day's kcal: 250 + 100 = 350 kcal gives 1470, and 52 kcal gives 218.4.
    EXPECT_NE(text.find("\r\n05 Sep 2011\t1470\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n09 Sep 2011\t218.4\t"), std::string::npos) << text;
    // Three newlines: the header and the two day rows.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);

    CliRun one = cli("export " + quoted(file) + " intake-all --from 2011-09-05 --to 2011-09-05");
    ASSERT_EQ(one.exitCode, 0) << one.output;
    const std::string all = kestrova::test::slurp(dir / "ANNA_INTAKE_ALL.TXT");
    EXPECT_NE(all.find("\r\n05 Sep 2011\tItem\t\t250\t"), std::string::npos) << all;
    // The header and the two records of 5 Sep; the record of 9 Sep lies outside the range.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3);

    CliRun avg = cli("export " + quoted(file) + " intake-avg");
    ASSERT_EQ(avg.exitCode, 0) << avg.output;
    // 201 is the 402 kcal total divided by the 2 days that hold records, not by the 5 days from
    // first to last.
    EXPECT_NE(kestrova::test::slurp(dir / "ANNA_INTAKE_AVG.TXT").find("\r\nAnna\t05 Sep 2011\t09 Sep 2011\t201\t"),
              std::string::npos);

    // An unknown kind, a range that ends before it starts and a date not written as YYYY-MM-DD.
    for (const std::string& wrong : {std::string(" intake-weekly"), std::string(" intake-all --from 2011-09-09 --to 2011-09-05"),
                                     std::string(" intake-all --from 5.9.2011")}) {
        CliRun r = cli("export " + quoted(file) + wrong);
        EXPECT_EQ(r.exitCode, 1) << wrong << ": " << r.output;
        EXPECT_EQ(r.output.rfind("error: ", 0), 0u) << r.output;
    }
    CliRun empty = cli("export " + quoted(file) + " intake-daily --from 2011-09-06 --to 2011-09-08");
    // A range without records is an error, not an empty file.
    EXPECT_EQ(empty.exitCode, 1) << empty.output;
    EXPECT_NE(empty.output.find("nothing to export"), std::string::npos) << empty.output;
}

TEST(Cli, ExchangeWriteAndImportShareProgramsBetweenUsers) {
    namespace test = kestrova::test;
    using kestrova::store::Database;
    TempDir dir;
    const auto coach = test::makeUserFile(dir.path(), "Coach");
    const auto member = test::makeUserFile(dir.path(), "Member");
    {
        Database db = Database::open(coach);
        test::addProgram(db, "Strength", {"Day 1 - Monday", "Day 3 - Wednesday"});
        test::addProgram(db, "Cardio", {"Day 2 - Tuesday"});
    }
    {
        Database db = Database::open(member);
        // Member already has a program named Cardio, which the import of all has to skip.
        test::addProgram(db, "Cardio", {"Day 5 - Friday"});
    }
    const auto club = dir / "Club.kxf";
    CliRun written = cli("exchange-write " + quoted(coach) + " programs --all " + quoted(club));
    ASSERT_EQ(written.exitCode, 0) << written.output;
    // The whole output is compared, including the folder of the user file.
    EXPECT_EQ(written.output, "All Exercise Programs in your user file COACH successfully written to exchange file "
                              "CLUB.KXF which can be found in your default user file location " +
                                  dir.path().string() +
                                  "/. This exchange file can be distributed to other Kestrova users for importing "
                                  "into their user files.\n");

    CliRun imported = cli("exchange-import " + quoted(member) + " " + quoted(club) + " programs --all");
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    // Only Strength is imported, because the name Cardio is taken in Member's file.
    EXPECT_EQ(imported.output, "1 Exercise Programs from exchange file CLUB imported successfully.\n");
    {
        Database db = Database::open(member, kestrova::store::OpenMode::ReadOnly);
        // Member's own Cardio keeps RecNo 1; Strength's two days follow as 2 and 3.
        EXPECT_EQ(test::rowsOf(db, "SELECT RecNo, WeekNo, DayNo FROM UserActivityPlan ORDER BY RecNo"),
                  (std::vector<std::vector<std::string>>{{"1", "Cardio", "Day 5 - Friday"},
                                                         {"2", "Strength", "Day 1 - Monday"},
                                                         {"3", "Strength", "Day 3 - Wednesday"}}));
    }
    // Writing again replaces the programs of the file and says so.
    CliRun again = cli("exchange-write " + quoted(coach) + " programs Cardio " + quoted(club));
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("Weekly Exercise Program CARDIO successfully written"), std::string::npos);
    EXPECT_NE(again.output.find("were replaced"), std::string::npos) << again.output;

    // A kind the file never held is added, not "replaced".
    {
        Database db = Database::open(coach);
        test::addRecipe(db, "Soup", 2);
    }
    CliRun added = cli("exchange-write " + quoted(coach) + " recipes --all " + quoted(club));
    EXPECT_EQ(added.exitCode, 0) << added.output;
    // Recipes were not in the exchange file before, so nothing is said to be replaced.
    EXPECT_EQ(added.output.find("were replaced"), std::string::npos) << added.output;

    // One program straight from the other user's file; its name is taken: told, nothing written.
    CliRun clash = cli("exchange-import " + quoted(member) + " " + quoted(coach) + " programs Cardio");
    // A single named program whose name is taken fails with exit code 1 and writes nothing.
    EXPECT_EQ(clash.exitCode, 1);
    EXPECT_EQ(clash.output, "An Exercise Program with the same descriptive name CARDIO is already in existence in "
                            "your user file MEMBER. To protect your data this Exercise Program will NOT be imported. "
                            "Rename or delete the Exercise Program in your user file if you wish to import the one "
                            "from the import source.\n");
    // Everything taken in an import of all is no failure: the programs are there.
    CliRun allTaken = cli("exchange-import " + quoted(member) + " " + quoted(coach) + " programs --all");
    // When every program's name is taken, an import of all still exits with 0.
    EXPECT_EQ(allTaken.exitCode, 0) << allTaken.output;
    EXPECT_EQ(allTaken.output.rfind("No Exercise Programs from user file COACH were imported.", 0), 0u);
}

TEST(Cli, ExchangeErrorsAreOneLineEach) {
    namespace test = kestrova::test;
    TempDir dir;
    const auto anna = test::makeUserFile(dir.path(), "Anna");
    const auto bob = test::makeUserFile(dir.path(), "Bob");
    // A user file named like an exchange file, and 4096 letters under the exchange extension, give
    // the two kinds of refused source.
    std::filesystem::copy_file(bob, dir / "Disguised.kxf");
    kestrova::test::put(dir / "Broken.kxf", std::string(4096, 'b'));
    struct Case {
        std::string args;
        std::string says;
    };
    const Case cases[] = {
        {"exchange-write " + quoted(anna) + " workouts --all " + quoted(dir / "x.kxf"), "error: unknown kind: workouts"},
        {"exchange-write " + quoted(anna) + " recipes --all " + quoted(dir / "x.txt"), "must end in .kxf"},
        {"exchange-write " + quoted(anna) + " recipes --all " + quoted(dir / "none" / "x.kxf"), "no such folder"},
        {"exchange-write " + quoted(anna) + " recipes Cake " + quoted(dir / "x.kxf"), "no recipe named Cake in"},
        {"exchange-write " + quoted(anna) + " recipes --all " + quoted(dir / "x.kxf"), "holds no recipes"},
        {"exchange-write " + quoted(anna) + " food-list Bread " + quoted(dir / "x.kxf"), "give --all"},
        {"exchange-write " + quoted(anna) + " food-list --all " + quoted(dir / "x.kxf"),
         "The customized food list in this user file is empty - Exchange file creation aborted."},
        {"exchange-write " + quoted(anna) + " programs --all", "exchange-write needs"},
        {"exchange-import " + quoted(anna) + " " + quoted(dir / "Disguised.kxf") + " recipes --all",
         "error: Not a valid Kestrova exchange file - Cannot import the data."},
        {"exchange-import " + quoted(anna) + " " + quoted(dir / "Broken.kxf") + " recipes --all",
         "error: Could not connect to the exchange file - The file could be corrupted or read-only."},
        {"exchange-import " + quoted(anna) + " " + quoted(bob) + " recipes Cake", "no recipe named Cake in"},
        // A name no item can have is said to be too long, not missing.
        {"exchange-import " + quoted(anna) + " " + quoted(bob) + " recipes " + std::string(41, 'L'),
         "is too long: the name of a recipe has at most 40 characters"},
        {"exchange-write " + quoted(anna) + " recipes " + std::string(41, 'L') + " " + quoted(dir / "x.kxf"),
         "is too long: the name of a recipe has at most 40 characters"},
        {"exchange-import " + quoted(anna) + " " + quoted(anna) + " recipes --all", "the user file itself"},
        {"exchange-import " + quoted(anna) + " " + quoted(dir / "Bob.txt") + " recipes --all", "(.kxf) or a user file"},
    };
    // Anna's bytes, compared after all cases to show that no refused command wrote to her file.
    const std::string annaBefore = kestrova::test::slurp(anna);
    for (const auto& c : cases) {
        CliRun r = cli(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        // Every error is exactly one line.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
    EXPECT_EQ(kestrova::test::slurp(anna), annaBefore);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.kxf"));
}

TEST(Cli, ImportPreviewsThenWritesAndSaysWhyNothingCanBeImported) {
    TempDir dir;
    ASSERT_EQ(cli("create-user " + quoted(dir.path()) + " Anna").exitCode, 0);
    const auto file = dir / "Anna.kvu";
    const auto source = dir / "MacroFactor export.csv";
    // Two good rows and one with month 13; the quoted name of the second row holds a comma.
    kestrova::test::put(source, "Date,Time,Food Name,Calories,Protein (g),Carbs (g),Fat (g),Fiber (g)\n"
                                "2024-03-01,07:45,Greek Yogurt,130,23,9,0,\n"
                                "2024-03-02,12:00,\"Rice, white\",206,4.3,45,0.4,0.6\n"
                                "2024-13-01,12:00,Bad,1,,,,\n");
    CliRun dry = cli("import " + quoted(file) + " " + quoted(source) + " --dry-run");
    ASSERT_EQ(dry.exitCode, 0) << dry.output;
    EXPECT_NE(dry.output.find("Format: MacroFactor food log export (intake history)"), std::string::npos) << dry.output;
    EXPECT_NE(dry.output.find("Rows: 3 read, 2 to import, 1 refused"), std::string::npos) << dry.output;
    EXPECT_NE(dry.output.find("refused: line 4: the date \"2024-13-01\" is not a date"), std::string::npos) << dry.output;
    // Counts the intake rows and sums their kcal, opening the file read-only after each step.
    auto rows = [&] {
        auto db = kestrova::store::Database::open(file, kestrova::store::OpenMode::ReadOnly);
        auto st = db.prepare("SELECT count(*), total(Kcal) FROM UserIntakeTracking");
        st.step();
        return std::pair{st.integer(0), st.real(1)};
    };
    // The dry run wrote nothing.
    EXPECT_EQ(rows(), (std::pair<std::int64_t, double>{0, 0}));

    CliRun done = cli("import " + quoted(file) + " " + quoted(source));
    ASSERT_EQ(done.exitCode, 0) << done.output;
    EXPECT_NE(done.output.find("Imported 2 intake items"), std::string::npos) << done.output;
    // 130 + 206 = 336 kcal from the two imported rows.
    EXPECT_EQ(rows(), (std::pair<std::int64_t, double>{2, 336}));

    // Again: every row is there already; and a file whose every row is refused.
    CliRun again = cli("import " + quoted(file) + " " + quoted(source));
    // The same rows again are all duplicates, so nothing is imported and the exit code is 1.
    EXPECT_EQ(again.exitCode, 1) << again.output;
    EXPECT_NE(again.output.find("error: nothing to import from"), std::string::npos) << again.output;
    // Every row of this file is refused: an unreadable date and a negative calorie value.
    kestrova::test::put(source, "Date,Food Name,Calories\nsoon,A,1\n2024-03-01,B,-1\n");
    CliRun refused = cli("import " + quoted(file) + " " + quoted(source));
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_NE(refused.output.find("refused: line 2: the date \"soon\" is not a date\n"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("refused: line 3: Calories \"-1\" is negative\n"), std::string::npos) << refused.output;
    // The refused file changed nothing: still the two rows from before.
    EXPECT_EQ(rows(), (std::pair<std::int64_t, double>{2, 336}));

    for (const std::string& wrong : {std::string(" --kind food"), std::string(" --format excel"), std::string(" --kind body")}) {
        CliRun r = cli("import " + quoted(file) + " " + quoted(source) + wrong);
        EXPECT_EQ(r.exitCode, 1) << wrong << ": " << r.output;
        EXPECT_EQ(r.output.rfind("error: ", 0), 0u) << r.output;
    }
}
