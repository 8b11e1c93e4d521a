/*
 * Tests the storage layer against real files in throwaway folders. It covers the keyed Database
 * wrapper with its statements, transactions and record-number helpers, and the per-user lock that
 * UserFile takes. It also covers compaction of user files, removal of temporary leftovers, checks
 * on outside exchange files, and the rules for which paths a report or export may overwrite.
 * Several tests fork a child and sync with it through pipes, so that locks, crashes and concurrent
 * writes come from a separate process. The key is process-wide state, so every test that changes
 * it holds a KeyGuard.
 */
#include "store/SafeFiles.h"
#include "store/UserFile.h"
#include "store/Database.h"
#include "store/ExternalFile.h"
#include "support/FileText.h"
#include "support/Slack.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kestrova::store;
using kestrova::test::TempDir;
namespace test = kestrova::test;

namespace {

// Saves the process-wide key when built and restores it when destroyed, so a test that calls
// setKey or loadKeySetting hands later tests the key they expect, even when an ASSERT returns
// early.
class KeyGuard {
public:
    KeyGuard() : saved_(key()) {}
    ~KeyGuard() { setKey(saved_); }
private:
    std::string saved_;
};

} // namespace

TEST(Database, FileIsEncryptedAndOpensOnlyWithTheKey) {
    TempDir dir;
    const auto file = dir / "secret.kvu";
    {
        // The inner scope closes the connection before the raw bytes are read, so the check runs
        // on the file as the closed connection left it.
        Database db = Database::create(file);
        db.executeScript("CREATE TABLE T ( Name TEXT(30) )");
        db.execute("INSERT INTO T VALUES (?)", {std::string("visible text")});
    }
    const std::string bytes = kestrova::test::slurp(file);
    // 15 is the length of the plain SQLite header text; a keyed file must not begin with it, and
    // the row text must not show anywhere in the bytes.
    EXPECT_NE(bytes.substr(0, 15), "SQLite format 3");
    EXPECT_EQ(bytes.find("visible text"), std::string::npos);

    {
        Database db = Database::open(file, OpenMode::ReadOnly);
        Statement st = db.prepare("SELECT Name FROM T");
        ASSERT_TRUE(st.step());
        // The column was declared as Name but is read here as name, relying on lookup by name that
        // ignores case.
        EXPECT_EQ(st.text("name"), "visible text");
    }
    // The guard is built before setKey, so the wrong key is undone when the test ends.
    KeyGuard guard;
    setKey("not-the-key");
    EXPECT_THROW(Database::open(file), DbError);
}

TEST(Database, ValuesAreBoundSoQuotesAreJustText) {
    TempDir dir;
    Database db = Database::create(dir / "q.kvu");
    db.executeScript("CREATE TABLE UserRecipeName ( RecipeNo TEXT(40), RecipeMethod MEMO )");
    // Each string holds characters that would end or break an SQL literal if pasted into the text:
    // an apostrophe, double quotes, a semicolon with a comment marker, and a pipe.
    const std::string names[] = {"Mum's \"best\" stew", "x\"; DROP TABLE UserRecipeName; --", "a|b"};
    for (const auto& n : names) db.execute("INSERT INTO UserRecipeName VALUES (?, ?)", {n, std::string("m")});
    for (const auto& n : names) {
        Statement st = db.prepare("SELECT RecipeNo FROM UserRecipeName WHERE RecipeNo = ?");
        // Bind positions start at 1, while the column read below uses position 0.
        st.bind(1, n);
        ASSERT_TRUE(st.step()) << n;
        EXPECT_EQ(st.text(0), n);
    }
    // The table was created as UserRecipeName, so the lowercase lookup shows that hasTable ignores
    // case, and that none of the stored strings dropped the table.
    EXPECT_TRUE(db.hasTable("userrecipename"));
}

TEST(Database, RowsReadByNameWithoutRegardToCaseAndByPosition) {
    TempDir dir;
    Database db = Database::create(dir / "r.kvu");
    db.executeScript("CREATE TABLE T ( RecNo INTEGER, LoginDate DATETIME, Kcal FLOAT, Note MEMO )");
    // The monostate value binds as NULL; the date is stored as a plain real.
    db.execute("INSERT INTO T VALUES (?, ?, ?, ?)", {std::int64_t{7}, 40791.0, 123.5, std::monostate{}});
    Statement st = db.prepare("SELECT * FROM T");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer("recno"), 7);
    // date returns the stored real unchanged, here read through an all-capitals column name.
    EXPECT_EQ(st.date("LOGINDATE"), 40791.0);
    EXPECT_EQ(st.real("KCal"), 123.5);
    // Positions are zero-based, so 2 is the third column, Kcal.
    EXPECT_EQ(st.real(2), 123.5);
    EXPECT_TRUE(st.isNull("note"));
    // A NULL column reports isNull and reads as empty text rather than throwing.
    EXPECT_EQ(st.text("note"), "");
    EXPECT_THROW(st.real("Missing"), DbError);
}

TEST(Database, InsertRowBindsEveryValueByColumnName) {
    TempDir dir;
    Database db = Database::create(dir / "i.kvu");
    db.executeScript("CREATE TABLE T ( RecNo INTEGER, Description TEXT(120), Kcal FLOAT, Note MEMO )");
    // The names are given in a different order from the table, and values pair with names by
    // position. Note is left out, so it stays NULL.
    db.insertRow("T", {"Kcal", "Description", "RecNo"}, {52.5, std::string("Apple \"Gala\"; DROP TABLE T"), std::int64_t{3}});
    Statement st = db.prepare("SELECT RecNo, Description, Kcal, Note FROM T");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 3);
    EXPECT_EQ(st.text(1), "Apple \"Gala\"; DROP TABLE T");
    EXPECT_EQ(st.real(2), 52.5);
    EXPECT_TRUE(st.isNull(3));
    // A value count that differs from the name count throws, and so does an unknown column name.
    EXPECT_THROW(db.insertRow("T", {"RecNo", "Kcal"}, {std::int64_t{1}}), DbError);
    EXPECT_THROW(db.insertRow("T", {"NoSuchField"}, {std::int64_t{1}}), DbError);
}

TEST(Database, NextRecNoFollowsTheLastRecordNumber) {
    TempDir dir;
    Database db = Database::create(dir / "n.kvu");
    db.executeScript("CREATE TABLE T ( RecNo INTEGER )");
    // An empty table starts at 1.
    EXPECT_EQ(db.nextRecNo("T"), 1);
    for (int r : {3, 11, 5}) db.execute("INSERT INTO T VALUES (?)", {std::int64_t{r}});
    // Rows 3, 11 and 5 give 12: one past the largest value, not the row count or the last insert.
    EXPECT_EQ(db.nextRecNo("T"), 12);
}

// A RecNo that cannot be counted on from (the largest whole number, a real beyond it) gives
// the smallest free positive number; text is no number at all.
TEST(Database, NextRecNoNeverPassesTheLargestNumber) {
    // Each case seeds RecNo with raw SQL literals and gives the number nextRecNo must return.
    struct Case {
        const char* what;
        const char* rows;
        std::int64_t next;
    };
    // Worked cases: 1, 2, 3 and the largest integer give 4, the smallest free positive, because
    // nothing follows the largest. 2 and 7.5 give 8, the whole number above the largest value. -7
    // and -3 give -2. Text and blobs are skipped, so 5 plus text gives 6, and text alone gives 1
    // as if the table were empty.
    const Case cases[] = {
        {"the largest number", "(1), (2), (3), (9223372036854775807)", 4},
        {"a real beyond every whole number", "(1), (2), (1e300)", 3},
        {"a gap below the largest", "(1), (3), (9223372036854775807)", 2},
        {"only the largest", "(9223372036854775807)", 1},
        {"text after numbers", "(5), ('abc'), (x'00')", 6},
        {"text only", "('12 apples'), ('zzz')", 1},
        {"negative numbers", "(-7), (-3)", -2},
        {"a real with a fraction", "(2), (7.5)", 8},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Database db = Database::create(dir / "n.kvu");
        // The rows go in as SQL literals, so each keeps its own storage class (integer, real, text
        // or blob) instead of being converted by a bound value.
        db.executeScript(std::string("CREATE TABLE T ( RecNo INTEGER ); INSERT INTO T VALUES ") + c.rows);
        EXPECT_EQ(db.nextRecNo("T"), c.next) << c.what;
    }
}

TEST(Database, TransactionRollsBackUnlessCommitted) {
    TempDir dir;
    Database db = Database::create(dir / "t.kvu");
    db.executeScript("CREATE TABLE T ( RecNo INTEGER )");
    {
        // This transaction ends its scope without commit, so its insert must be rolled back.
        Transaction tx(db);
        db.execute("INSERT INTO T VALUES (1)");
    }
    {
        Transaction tx(db);
        db.execute("INSERT INTO T VALUES (2)");
        tx.commit();
    }
    // group_concat joins every RecNo into one string, so reading exactly "2" shows that only the
    // committed insert survived.
    Statement st = db.prepare("SELECT group_concat(RecNo) FROM T");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "2");
}

TEST(Database, ReadOnlyConnectionRefusesWritesAndMissingFileFails) {
    TempDir dir;
    // The temporary Database closes at the end of this statement, so the read-only open below
    // finds a finished file.
    Database::create(dir / "ro.db0").executeScript("CREATE TABLE T ( X INTEGER )");
    Database db = Database::open(dir / "ro.db0", OpenMode::ReadOnly);
    EXPECT_THROW(db.execute("INSERT INTO T VALUES (1)"), DbError);
    EXPECT_THROW(Database::open(dir / "absent.kvu"), DbError);
    // create refuses a path that already exists rather than overwriting it.
    EXPECT_THROW(Database::create(dir / "ro.db0"), DbError);
}

TEST(Database, KeySettingFileAndEnvironmentOverride) {
    KeyGuard guard;
    TempDir dir;
    // The comment line in the settings file must be skipped by the loader.
    std::ofstream(dir / "kestrova.conf") << "# key\nDatabaseKey=from-file\n";
    ASSERT_TRUE(loadKeySetting(dir.path()));
    EXPECT_EQ(key(), "from-file");
    // With the environment variable set, it wins over the file in the same folder.
    setenv("KESTROVA_DB_KEY", "from-env", 1);
    EXPECT_TRUE(loadKeySetting(dir.path()));
    EXPECT_EQ(key(), "from-env");
    // Removing the variable keeps it from leaking into later tests; an empty folder then gives no
    // key at all.
    unsetenv("KESTROVA_DB_KEY");
    TempDir empty;
    EXPECT_FALSE(loadKeySetting(empty.path()));
}

TEST(Database, KeySettingSaysWhatIsWrong) {
    KeyGuard guard;
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& conf)> make;
        KeySetting expected;
        const char* key;  // after a load
    };
    // Each case prepares the settings path in its own way. A whitespace-only value counts as no
    // key. Leading blanks, blanks around the value, comment lines, a byte-order mark and CRLF line
    // ends are all tolerated.
    const Case cases[] = {
        {"missing", [](const std::filesystem::path&) {}, KeySetting::FileMissing, nullptr},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
         KeySetting::NotAFile, nullptr},
        {"empty file", [](const std::filesystem::path& f) { std::ofstream(f).close(); }, KeySetting::NoKey, nullptr},
        {"empty key", [](const std::filesystem::path& f) { std::ofstream(f) << "DatabaseKey=  \n"; },
         KeySetting::NoKey, nullptr},
        {"byte-order mark", [](const std::filesystem::path& f) { std::ofstream(f) << "\xEF\xBB\xBF" "DatabaseKey=bom\r\n"; },
         KeySetting::Loaded, "bom"},
        {"blanks and comments", [](const std::filesystem::path& f) { std::ofstream(f) << "# k\n  DatabaseKey= k2 \n"; },
         KeySetting::Loaded, "k2"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // Each case resets to a known key, so the check below can tell whether this read changed
        // it.
        setKey("before");
        c.make(dir / "kestrova.conf");
        // readKeySetting reports why no key was loaded instead of only returning false.
        EXPECT_EQ(readKeySetting(dir.path()), c.expected) << c.what;
        // A failed read leaves the key loaded before it alone.
        EXPECT_EQ(key(), c.key ? c.key : "before") << c.what;
    }
}

// ---------------------------------------------------------------- compaction

namespace {
// Writes all rows in one transaction, so thousands of inserts cost a single commit. Each row
// carries 100 bytes of text to give compaction pages to free.
void makeFileWithRows(const std::filesystem::path& file, int rows) {
    Database db = Database::create(file);
    db.executeScript("CREATE TABLE UserIntakeTracking ( RecNo INTEGER, Description TEXT(120) )");
    Transaction tx(db);
    for (int i = 1; i <= rows; ++i)
        db.execute("INSERT INTO UserIntakeTracking VALUES (?, ?)", {std::int64_t{i}, std::string(100, 'x')});
    tx.commit();
}
std::int64_t rowCount(const std::filesystem::path& file) {
    Database db = Database::open(file, OpenMode::ReadOnly);
    Statement st = db.prepare("SELECT count(*) FROM UserIntakeTracking");
    // count(*) always yields exactly one row, so the result of step is not checked.
    st.step();
    return st.integer(0);
}
} // namespace

static std::vector<std::string> entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Sorted, so comparisons with expected lists do not depend on the directory's order.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Compaction, ShrinksTheFileKeepsEveryRowAndTouchesNothingElse) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    // 2000 rows with their text, of which all but 10 are deleted below, leave many free pages, so
    // a compacted file must be smaller.
    makeFileWithRows(file, 2000);
    // Names that earlier builds used for their copies are other people's files now.
    std::ofstream(dir / "Tmpbob.kvu") << "a user called Tmpbob";
    UserFile user = UserFile::open(file);
    // The deletion runs through the open user file, whose lock blocks other UserFile opens.
    user.db().execute("DELETE FROM UserIntakeTracking WHERE RecNo > 10");
    const auto before = std::filesystem::file_size(file);

    std::string why;
    // On failure, why holds the reason and is printed.
    ASSERT_TRUE(user.compactAndClose(&why)) << why;
    EXPECT_FALSE(user.isOpen());
    // The file shrank, the 10 rows remain, and the unrelated file next to it is byte for byte
    // unchanged.
    EXPECT_LT(std::filesystem::file_size(file), before);
    EXPECT_EQ(rowCount(file), 10);
    EXPECT_EQ(kestrova::test::slurp(dir / "Tmpbob.kvu"), "a user called Tmpbob");
    // Exactly the two names remain, so compaction left no temporary copy or journal in the folder.
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"Tmpbob.kvu", "bob.kvu"}));
}

TEST(Compaction, ALinkedUserFileIsCompactedWhereItLives) {
    TempDir dir;
    std::filesystem::create_directories(dir / "elsewhere");
    const auto real = dir / "elsewhere" / "bob.kvu";
    makeFileWithRows(real, 50);
    std::filesystem::create_directories(dir / "users");
    // The user folder holds only a link; the data lives in another folder.
    std::filesystem::create_symlink(real, dir / "users" / "bob.kvu");

    UserFile user = UserFile::open(dir / "users" / "bob.kvu");
    // UserFile resolves the link, so path() is the canonical real file.
    EXPECT_EQ(user.path(), std::filesystem::canonical(real));
    ASSERT_TRUE(user.compactAndClose());
    // The link is still a link afterwards, so the compacted copy replaced the real file rather
    // than the link.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "users" / "bob.kvu"));
    EXPECT_EQ(rowCount(dir / "users" / "bob.kvu"), 50);
    // Nothing but the file itself is left where it lives.
    EXPECT_EQ(entries(dir / "elsewhere"), std::vector<std::string>{"bob.kvu"});
}

// Another program writing the file through the engine, which knows nothing of our lock: every
// insert it was told succeeded is in the file after the compactions that ran meanwhile. It
// keeps one connection and opens a new one when a write fails, as a script would. It writes
// until the compactions are over (and at least a few dozen rows, however loaded the machine).
TEST(Compaction, AnOutsideWriterLosesNoAcknowledgedRow) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    // The seeded rows use RecNo 1 to 500; the child's ids start at 100001, so they never collide.
    makeFileWithRows(file, 500);
    int acks[2];
    int stop[2];
    ASSERT_EQ(pipe(acks), 0);
    ASSERT_EQ(pipe(stop), 0);
    // acks carries every id the child was told was inserted; stop tells the child when to finish.
    const pid_t pid = fork();
    if (pid == 0) {
        close(acks[0]);
        close(stop[1]);
        // Polls with a zero timeout: it turns true once the parent closes its end of the stop
        // pipe, and it never blocks the write loop.
        const auto stopped = [&] {
            pollfd p{stop[0], POLLIN, 0};
            return poll(&p, 1, 0) > 0;
        };
        int written = 0;
        try {
            std::optional<Database> db;
            // Runs until at least 30 rows are written and the parent has signalled stop.
            for (std::int32_t id = 100001; written < 30 || !stopped(); ++id) {
                // An id gets up to 50 tries. An id whose tries all fail is never acknowledged, so
                // it is not counted as lost.
                for (int attempt = 0; attempt < 50; ++attempt) {
                    try {
                        // The connection is kept between inserts and reopened only after a failure
                        // dropped it.
                        if (!db) db = Database::open(file);
                        db->execute("INSERT INTO UserIntakeTracking VALUES (?, 'outside')", {std::int64_t{id}});
                        // The id is acknowledged only after execute returned, so every id in the
                        // pipe is one the engine said was stored.
                        if (write(acks[1], &id, sizeof id) != sizeof id) _exit(3);
                        ++written;
                        break;
                    } catch (const DbError&) {
                        // Any database error drops the connection, so the next try starts from a
                        // fresh open.
                        db.reset();
                    }
                }
                usleep(1000);
            }
        } catch (...) {
            // Exit codes differ by failure, but the parent only accepts 0, which needs at least
            // one acknowledged row.
            _exit(2);
        }
        _exit(written > 0 ? 0 : 4);
    }
    // The parent must close its own write end, or the read loop below would never see end of file
    // after the child exits.
    close(acks[1]);
    close(stop[0]);
    for (int round = 0; round < 6; ++round) {
        usleep(150000);
        // The writer may hold its write lock just as we open; a user would try the log-in again.
        std::optional<UserFile> user;
        // Up to 100 tries, 20 ms apart, ride out moments when the writer's lock blocks the open.
        for (int attempt = 0; !user && attempt < 100; ++attempt) {
            try {
                user.emplace(UserFile::open(file));
            } catch (const DbError&) {
                usleep(20000);
            }
        }
        ASSERT_TRUE(user.has_value());
        kestrova::test::addSlack(user->db());  // something to compact, so that every round copies
        std::string why;
        EXPECT_TRUE(user->compactAndClose(&why)) << why;
    }
    // Closing the write end is what makes stopped() true in the child.
    close(stop[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The child has exited, so every id it wrote is buffered in the pipe and reading stops at end
    // of file.
    std::vector<std::int32_t> acknowledged;
    std::int32_t id = 0;
    while (read(acks[0], &id, sizeof id) == sizeof id) acknowledged.push_back(id);
    close(acks[0]);
    // More than 20 acknowledgements show the writer really ran alongside the compactions.
    ASSERT_GT(acknowledged.size(), 20u);

    Database db = Database::open(file, OpenMode::ReadOnly);
    Statement st = db.prepare("SELECT count(*) FROM UserIntakeTracking WHERE RecNo = ?");
    int lost = 0;
    // A count other than 1 catches both a lost row and a duplicated one. reset lets the one
    // prepared statement be reused for each id.
    for (const std::int32_t a : acknowledged) {
        st.reset();
        st.bind(1, std::int64_t{a});
        st.step();
        if (st.integer(0) != 1) ++lost;
    }
    EXPECT_EQ(lost, 0) << "of " << acknowledged.size() << " acknowledged rows";
}

// ---------------------------------------------------------------- one user of a file at a time

TEST(UserFileLock, ASecondOpenIsRefusedUntilTheFirstEnds) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    makeFileWithRows(file, 3);
    {
        UserFile first = UserFile::open(file);
        // A second open in the same process is refused with UserFileInUse, not a general database
        // error.
        EXPECT_THROW(UserFile::open(file), UserFileInUse);
        // Another process is refused as well.
        const pid_t pid = fork();
        // The child exits 0 only when it receives exactly UserFileInUse. Success or any other
        // exception exits 1, and _exit skips the child's destructors.
        if (pid == 0) {
            try {
                UserFile::open(file);
            } catch (const UserFileInUse&) {
                _exit(0);
            } catch (...) {
            }
            _exit(1);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Once the first UserFile has gone out of scope, the file opens again.
    EXPECT_NO_THROW(UserFile::open(file));
}

TEST(UserFileLock, ALockIsReleasedWhenItsProcessIsKilled) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    makeFileWithRows(file, 3);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        UserFile held = UserFile::open(file);
        // Leaves a write transaction open with one uncommitted row while the user file is held.
        held.db().executeScript("BEGIN IMMEDIATE; INSERT INTO UserIntakeTracking VALUES (99, 'uncommitted')");
        (void)!write(ready[1], "x", 1);
        pause();
        _exit(0);
    }
    char c;
    // Waiting for the byte guarantees the child holds the file before the parent tests the lock.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_THROW(UserFile::open(file), UserFileInUse);
    // SIGKILL runs no destructors in the child, so only the end of the process can release its
    // hold.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // The next open takes the file and rolls the unfinished write back.
    UserFile next = UserFile::open(file);
    // Three rows means the uncommitted row 99 was rolled back.
    Statement st = next.db().prepare("SELECT count(*) FROM UserIntakeTracking");
    st.step();
    EXPECT_EQ(st.integer(0), 3);
    close(ready[0]);
    close(ready[1]);
}

TEST(SafeFiles, LeftOversOfEndedProcessesGoAndThoseInUseStay) {
    TempDir dir;
    const auto target = dir / "bob.kvu";
    std::filesystem::path left, journal;
    {
        const pid_t pid = fork();
        if (pid == 0) {
            // The child makes a temporary file for the target plus a journal beside it, then ends
            // without cleanup.
            TempFile temp(target);
            std::ofstream(temp.path().string() + "-journal") << "j";
            _exit(0);  // ends without its destructor, as a crash would
        }
        waitpid(pid, nullptr, 0);
    }
    // Every entry must be recognised as a temporary name; the journal and the temp file are told
    // apart by their suffix.
    for (const auto& name : entries(dir.path())) {
        EXPECT_TRUE(isTempFileName(name)) << name;
        (name.ends_with("-journal") ? journal : left) = dir / name;
    }
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(journal.empty());
    // A temporary name starts with the target's name and a dot but never ends in the user-file
    // extension, so it cannot pass for a user file.
    EXPECT_TRUE(left.filename().string().starts_with("bob.kvu."));
    EXPECT_FALSE(left.filename().string().ends_with(".kvu"));

    TempFile working(target);
    std::ofstream(dir / "anna.kvu") << "a user";
    // Only leftovers of ended processes may go: this process's working file and the user file must
    // stay.
    removeLeftovers(dir.path());
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_TRUE(std::filesystem::exists(working.path()));
    EXPECT_TRUE(std::filesystem::exists(dir / "anna.kvu"));
    // Names ending in the user-file extension are never temporary names, even with a temp-like
    // marker in the middle.
    for (const char* user : {"anna.kvu", "bob.kvu", "x.kestrova-tmp.kvu"}) EXPECT_FALSE(isTempFileName(user)) << user;
}

// ---------------------------------------------------------------- outside files

TEST(ExternalFile, AcceptsOnlyKeyedFilesOfOrdinaryTables) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* script;  // nullptr: not a database at all
        bool ok;
    };
    const Case cases[] = {
        {"plain", "CREATE TABLE UserRecipeName ( RecipeNo TEXT(40), RecipeMethod MEMO )", true},
        {"view", "CREATE TABLE T ( X ); CREATE VIEW V AS SELECT * FROM T", false},
        {"trigger", "CREATE TABLE T ( X ); CREATE TRIGGER G AFTER INSERT ON T BEGIN DELETE FROM T; END", false},
        {"garbage", nullptr, false},
    };
    for (const auto& c : cases) {
        // Scripts go through Database::create, so every database case is a keyed file; the last
        // case is plain bytes.
        const auto file = dir / (std::string(c.name) + ".kxf");
        if (c.script) Database::create(file).executeScript(c.script);
        else std::ofstream(file) << "SQLite format 3 pretender";
        // A plain table is accepted, while a view or a trigger makes a file unacceptable. On a
        // mismatch, problem gives the reason.
        ExternalCheck r = checkExternalFile(file);
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.problem;
    }
}

// ---------------------------------------------------------------- what a report may replace

namespace {
// A keyed database holding the given tables, under any name.
void makeDatabase(const std::filesystem::path& file, const char* script) {
    Database db = Database::create(file);
    db.executeScript(script);
}
} // namespace

TEST(SafeFiles, AReportOrExportReplacesNoFileOfTheProgramWhateverItsName) {
    TempDir dir;
    // The tables inside decide the kind regardless of extension: user tables mean a user file,
    // recipe names an exchange file, and food groups the food database.
    makeDatabase(dir / "Sam report.pdf", "CREATE TABLE UserPersonalInfo ( Age REAL ); CREATE TABLE UserIntakeTracking ( RecNo INTEGER )");
    makeDatabase(dir / "shared.txt", "CREATE TABLE UserRecipeName ( RecipeNo TEXT(40) )");
    makeDatabase(dir / "foods.pdf", "CREATE TABLE ZMainFoodGroups ( GroupNo INTEGER )");
    test::put(dir / "Anna.KVU", "a damaged user file is still a user file");
    test::put(dir / "Trip.kxf", "x");
    test::put(dir / "FDB.db0", "x");
    test::put(dir / "UsrSMTP.ksf", "mail.example.org\n");
    test::put(dir / "kestrova.conf", "DatabaseKey=x\n");
    std::filesystem::create_directory(dir / "folder.pdf");
    ASSERT_EQ(::mkfifo((dir / "pipe.pdf").c_str(), 0600), 0);
    test::put(dir / "old report.pdf", "%PDF-1.4 an earlier report");
    test::put(dir / "page.bin", std::string(1024, 'x'));  // whole pages of something else
    makeDatabase(dir / "Anna.data", "CREATE TABLE UserPersonalInfo ( Age REAL )");
    // The link points at a database of user tables, yet the link itself is replaceable.
    std::filesystem::create_symlink(dir / "Anna.data", dir / "link.pdf");

    // An empty reason means replacing the path is allowed. Any other text is the refusal shown to
    // the user.
    const std::pair<const char*, const char*> cases[] = {
        {"Sam report.pdf", "it is a Kestrova user file"},
        {"shared.txt", "it is a Kestrova exchange file"},
        {"foods.pdf", "it is the Kestrova food database"},
        {"Anna.KVU", "it is a Kestrova user file"},
        {"Trip.kxf", "it is a Kestrova exchange file"},
        {"FDB.db0", "it is the Kestrova food database"},
        {"UsrSMTP.ksf", "it is a Kestrova settings file"},
        {"kestrova.conf", "it is a Kestrova settings file"},
        {"folder.pdf", "it is a folder"},
        {"pipe.pdf", "it is not a regular file"},
        {"old report.pdf", ""},
        {"page.bin", ""},
        {"missing.pdf", ""},
        // A link at the name is replaced itself: what it points to is never touched.
        {"link.pdf", ""},
    };
    for (const auto& [name, reason] : cases) {
        EXPECT_EQ(replacementRefusal(dir / name), reason) << name;
        // checkReplaceable throws exactly when replacementRefusal gives a reason.
        if (*reason) {
            EXPECT_THROW(checkReplaceable(dir / name), ReplacementRefused) << name;
        } else {
            EXPECT_NO_THROW(checkReplaceable(dir / name)) << name;
        }
    }
    // Looking left nothing beside the databases.
    for (const auto& name : entries(dir.path())) EXPECT_FALSE(name.ends_with("-journal") || name.ends_with("-shm")) << name;
}

TEST(SafeFiles, AFileHeldByThisOrAnotherProcessIsNotReplaced) {
    TempDir dir;
    const auto user = dir / "bob.kvu";
    makeFileWithRows(user, 3);
    const auto renamed = dir / "report.pdf";
    {
        // Logged in: the lock of the user file, met through any other name of the file.
        UserFile held = UserFile::open(user);
        // A hard link gives the locked user file a second name with an unrelated extension.
        std::filesystem::create_hard_link(user, renamed);
        // The refusal is found through the other name while the UserFile holds its lock.
        EXPECT_EQ(replacementRefusal(renamed), "it is in use by Kestrova or kestrova-cli");
    }
    std::filesystem::remove(renamed);
    // Another process reading a file under a shared lock (an import from another user's file).
    test::put(renamed, "%PDF-1.4 plain text");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // The child takes a shared flock on a plain file that is not a database.
        const int fd = ::open(renamed.c_str(), O_RDONLY);
        ::flock(fd, LOCK_SH);
        (void)!write(ready[1], "x", 1);
        // The child holds the lock until killed; the parent checks only after the ready byte.
        pause();
        _exit(0);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(replacementRefusal(renamed), "it is in use by Kestrova or kestrova-cli");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Once the holder is dead, the same file becomes replaceable.
    EXPECT_EQ(replacementRefusal(renamed), "");
    close(ready[0]);
    close(ready[1]);
}

TEST(Database, RecNoSequenceNeverWrapsPastTheLargestNumber) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* what;
        const char* rows;
        std::vector<std::int64_t> next;
    };
    // Worked cases: 1, 2 and the largest minus one first give the largest, then fill gaps 3, 4, 5.
    // 2, 4, 5 and the largest give 1, 3, 6, filling gaps from the bottom. 1, 3 and the largest
    // give 2, then skip the taken 3 to reach 4 and 5.
    const Case cases[] = {
        {"counting on", "(1), (5)", {6, 7, 8}},
        {"reaching the largest", "(1), (2), (9223372036854775806)", {kMax, 3, 4, 5}},
        {"the largest taken already", "(1), (3), (9223372036854775807)", {2, 4, 5}},
        {"gaps filled in order", "(2), (4), (5), (9223372036854775807)", {1, 3, 6}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Database db = Database::create(dir / "n.kvu");
        db.executeScript(std::string("CREATE TABLE T ( RecNo INTEGER ); INSERT INTO T VALUES ") + c.rows);
        // One sequence serves all draws for the table, unlike nextRecNo, which reads the table on
        // each call.
        RecNoSequence numbers(db, "T");
        std::vector<std::int64_t> got;
        for (std::size_t i = 0; i < c.next.size(); ++i) {
            got.push_back(numbers.next());
            // Each number is inserted before the next is asked for, as a caller would do.
            db.execute("INSERT INTO T VALUES (?)", {got.back()});
        }
        EXPECT_EQ(got, c.next) << c.what;
    }
}

// A file system that takes no files is not "full" (the message would mislead).
TEST(SafeFiles, APseudoFileSystemIsNotFull) {
    // Both folders hold pseudo file systems; diskFull must answer false for each rather than
    // report them as full.
    for (const char* folder : {"/proc", "/sys"}) EXPECT_FALSE(diskFull(folder)) << folder;
}
