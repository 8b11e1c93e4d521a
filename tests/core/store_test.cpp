#include "store/Compaction.h"
#include "store/Database.h"
#include "store/ExternalFile.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace kestrova::store;
using kestrova::test::TempDir;

namespace {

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
        Database db = Database::create(file);
        db.executeScript("CREATE TABLE T ( Name TEXT(30) )");
        db.execute("INSERT INTO T VALUES (?)", {std::string("visible text")});
    }
    const std::string bytes = kestrova::test::slurp(file);
    EXPECT_NE(bytes.substr(0, 15), "SQLite format 3");
    EXPECT_EQ(bytes.find("visible text"), std::string::npos);

    {
        Database db = Database::open(file, OpenMode::ReadOnly);
        Statement st = db.prepare("SELECT Name FROM T");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text("name"), "visible text");
    }
    KeyGuard guard;
    setKey("not-the-key");
    EXPECT_THROW(Database::open(file), DbError);
}

TEST(Database, ValuesAreBoundSoQuotesAreJustText) {
    TempDir dir;
    Database db = Database::create(dir / "q.kvu");
    db.executeScript("CREATE TABLE UserRecipeName ( RecipeNo TEXT(40), RecipeMethod MEMO )");
    const std::string names[] = {"Mum's \"best\" stew", "x\"; DROP TABLE UserRecipeName; --", "a|b"};
    for (const auto& n : names) db.execute("INSERT INTO UserRecipeName VALUES (?, ?)", {n, std::string("m")});
    for (const auto& n : names) {
        Statement st = db.prepare("SELECT RecipeNo FROM UserRecipeName WHERE RecipeNo = ?");
        st.bind(1, n);
        ASSERT_TRUE(st.step()) << n;
        EXPECT_EQ(st.text(0), n);
    }
    EXPECT_TRUE(db.hasTable("userrecipename"));
}

TEST(Database, RowsReadByNameWithoutRegardToCaseAndByPosition) {
    TempDir dir;
    Database db = Database::create(dir / "r.kvu");
    db.executeScript("CREATE TABLE T ( RecNo INTEGER, LoginDate DATETIME, Kcal FLOAT, Note MEMO )");
    db.execute("INSERT INTO T VALUES (?, ?, ?, ?)", {std::int64_t{7}, 40791.0, 123.5, std::monostate{}});
    Statement st = db.prepare("SELECT * FROM T");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer("recno"), 7);
    EXPECT_EQ(st.date("LOGINDATE"), 40791.0);
    EXPECT_EQ(st.real("KCal"), 123.5);
    EXPECT_EQ(st.real(2), 123.5);
    EXPECT_TRUE(st.isNull("note"));
    EXPECT_EQ(st.text("note"), "");
    EXPECT_THROW(st.real("Missing"), DbError);
}

TEST(Database, InsertRowBindsEveryValueByColumnName) {
    TempDir dir;
    Database db = Database::create(dir / "i.kvu");
    db.executeScript("CREATE TABLE T ( RecNo INTEGER, Description TEXT(120), Kcal FLOAT, Note MEMO )");
    db.insertRow("T", {"Kcal", "Description", "RecNo"}, {52.5, std::string("Apple \"Gala\"; DROP TABLE T"), std::int64_t{3}});
    Statement st = db.prepare("SELECT RecNo, Description, Kcal, Note FROM T");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 3);
    EXPECT_EQ(st.text(1), "Apple \"Gala\"; DROP TABLE T");
    EXPECT_EQ(st.real(2), 52.5);
    EXPECT_TRUE(st.isNull(3));
    EXPECT_THROW(db.insertRow("T", {"RecNo", "Kcal"}, {std::int64_t{1}}), DbError);
    EXPECT_THROW(db.insertRow("T", {"NoSuchField"}, {std::int64_t{1}}), DbError);
}

TEST(Database, NextRecNoFollowsTheLastRecordNumber) {
    TempDir dir;
    Database db = Database::create(dir / "n.kvu");
    db.executeScript("CREATE TABLE T ( RecNo INTEGER )");
    EXPECT_EQ(db.nextRecNo("T"), 1);
    for (int r : {3, 11, 5}) db.execute("INSERT INTO T VALUES (?)", {std::int64_t{r}});
    EXPECT_EQ(db.nextRecNo("T"), 12);
}

TEST(Database, TransactionRollsBackUnlessCommitted) {
    TempDir dir;
    Database db = Database::create(dir / "t.kvu");
    db.executeScript("CREATE TABLE T ( RecNo INTEGER )");
    {
        Transaction tx(db);
        db.execute("INSERT INTO T VALUES (1)");
    }
    {
        Transaction tx(db);
        db.execute("INSERT INTO T VALUES (2)");
        tx.commit();
    }
    Statement st = db.prepare("SELECT group_concat(RecNo) FROM T");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "2");
}

TEST(Database, ReadOnlyConnectionRefusesWritesAndMissingFileFails) {
    TempDir dir;
    Database::create(dir / "ro.db0").executeScript("CREATE TABLE T ( X INTEGER )");
    Database db = Database::open(dir / "ro.db0", OpenMode::ReadOnly);
    EXPECT_THROW(db.execute("INSERT INTO T VALUES (1)"), DbError);
    EXPECT_THROW(Database::open(dir / "absent.kvu"), DbError);
    EXPECT_THROW(Database::create(dir / "ro.db0"), DbError);
}

TEST(Database, KeySettingFileAndEnvironmentOverride) {
    KeyGuard guard;
    TempDir dir;
    std::ofstream(dir / "kestrova.conf") << "# key\nDatabaseKey=from-file\n";
    ASSERT_TRUE(loadKeySetting(dir.path()));
    EXPECT_EQ(key(), "from-file");
    setenv("KESTROVA_DB_KEY", "from-env", 1);
    EXPECT_TRUE(loadKeySetting(dir.path()));
    EXPECT_EQ(key(), "from-env");
    unsetenv("KESTROVA_DB_KEY");
    TempDir empty;
    EXPECT_FALSE(loadKeySetting(empty.path()));
}

// ---------------------------------------------------------------- compaction

namespace {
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
    st.step();
    return st.integer(0);
}
} // namespace

TEST(Compaction, ShrinksTheFileKeepsEveryRowAndRemovesALeftOverTemporary) {
    TempDir dir;
    const auto file = dir / "bob.kvu";
    makeFileWithRows(file, 2000);
    {
        Database db = Database::open(file);
        db.execute("DELETE FROM UserIntakeTracking WHERE RecNo > 10");
    }
    const auto before = std::filesystem::file_size(file);
    std::ofstream(dir / "Tmpbob.kvu") << "left over from an interrupted run";

    std::string why;
    ASSERT_TRUE(compactUserFile(file, &why)) << why;
    EXPECT_LT(std::filesystem::file_size(file), before);
    EXPECT_EQ(rowCount(file), 10);
    EXPECT_FALSE(std::filesystem::exists(dir / "Tmpbob.kvu"));
    EXPECT_EQ(compactionTarget(file), dir / "Tmpbob.kvu");
}

TEST(Compaction, FailureLeavesTheOriginalUntouched) {
    TempDir dir;
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& file)> arrange;
    };
    const Case cases[] = {
        {"not a database", [](const std::filesystem::path& f) { std::ofstream(f) << "plain text, not a database"; }},
        {"temporary cannot be removed",
         [&](const std::filesystem::path& f) {
             makeFileWithRows(f, 5);
             std::filesystem::create_directories(compactionTarget(f) / "blocker");
         }},
    };
    for (const auto& c : cases) {
        const auto file = dir / (std::string(c.name) + ".kvu");
        c.arrange(file);
        const std::string bytes = kestrova::test::slurp(file);
        std::string why;
        EXPECT_FALSE(compactUserFile(file, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(kestrova::test::slurp(file), bytes) << c.name;
    }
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
        const auto file = dir / (std::string(c.name) + ".kxf");
        if (c.script) Database::create(file).executeScript(c.script);
        else std::ofstream(file) << "SQLite format 3 pretender";
        ExternalCheck r = checkExternalFile(file);
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.problem;
    }
}
