// A file the program is started with: which names it takes, where a user file's folder and name
// go, and how an exchange file from elsewhere becomes an import source of the user's location.

#include "session/AppState.h"
#include "session/LoggedInUser.h"
#include "session/OpenedFile.h"
#include "session/Settings.h"
#include "store/Database.h"
#include "store/Exchange.h"
#include "support/CommandRun.h"
#include "support/ExchangeItems.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace kestrova;
using session::ExchangeItems;
using session::OpenedFile;
using test::TempDir;

TEST(OpenedFile, OnlyAnExistingUserOrExchangeFileIsTaken) {
    TempDir dir;
    test::put(dir / "Anna.kvu", "x");
    test::put(dir / "Club Programs.kxf", "x");
    test::put(dir / "notes.txt", "x");
    test::put(dir / ".kvu", "x");
    fs::create_directories(dir / "folder.kvu");
    struct Case {
        std::string argument;
        bool taken;
        OpenedFile::Kind kind;
    };
    const Case cases[] = {
        {(dir / "Anna.kvu").string(), true, OpenedFile::Kind::UserFile},
        {(dir / "Club Programs.kxf").string(), true, OpenedFile::Kind::ExchangeFile},
        {(dir / "notes.txt").string(), false, {}},
        {(dir / "Bob.kvu").string(), false, {}},        // no such file
        {(dir / ".kvu").string(), false, {}},           // no name
        {(dir / "folder.kvu").string(), false, {}},     // a folder
        {(dir / "Anna.KVU").string(), false, {}},       // not the program's ending
    };
    for (const Case& c : cases) {
        std::string error;
        const auto f = session::openedFile(c.argument, error);
        EXPECT_EQ(f.has_value(), c.taken) << c.argument;
        EXPECT_EQ(error.empty(), c.taken) << c.argument << ": " << error;
        if (f && c.taken) {
            EXPECT_EQ(f->kind, c.kind) << c.argument;
            EXPECT_TRUE(f->path.is_absolute());
        }
    }
    // A name given relative to the current folder is taken as the shell means it.
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    std::string error;
    const auto relative = session::openedFile("Anna.kvu", error);
    fs::current_path(before);
    ASSERT_TRUE(relative);
    EXPECT_EQ(relative->path, dir / "Anna.kvu");
}

// The user file's folder becomes the location and its name the last user, in the run and in the
// settings that the log-in preparation reads next.
TEST(OpenedFile, AUserFileBecomesTheLocationAndTheLastUser) {
    TempDir dir;
    fs::create_directories(dir / "settings");
    fs::create_directories(dir / "elsewhere");
    test::makeUserFile(dir / "elsewhere", "Zed");
    session::AppState state;
    state.settingsFolder = dir / "settings";
    state.userFileLocation = dir / "users";
    std::string error;
    const auto f = session::openedFile((dir / "elsewhere" / "Zed.kvu").string(), error);
    ASSERT_TRUE(f) << error;
    session::chooseUserFile(state, *f);
    EXPECT_EQ(state.userFileLocation, dir / "elsewhere");
    EXPECT_EQ(state.lastUserName, "Zed");
    EXPECT_EQ(test::slurp(dir / "settings" / "UsrDir.ksf"), (dir / "elsewhere").string() + "\n");
    EXPECT_EQ(test::slurp(dir / "settings" / "UsrLogin.ksf"), "Zed\n");
}

// An exchange file from elsewhere is copied into the user's location under its own name, never
// over another file of that name; its kinds are those it holds; a user file in disguise, or a
// file holding nothing to import, is refused with the import's own warning.
TEST(OpenedFile, AnExchangeFileBecomesAnImportSourceOfTheLocation) {
    TempDir dir;
    const fs::path users = dir / "users", downloads = dir / "downloads";
    fs::create_directories(users);
    fs::create_directories(downloads);
    const fs::path coach = test::makeUserFile(dir.path(), "coach");
    {
        store::Database db = store::Database::open(coach);
        test::addProgram(db, "Strength", {"Day 1 - Monday"});
        test::addRecipe(db, "Porridge", 2);
    }
    auto write = [&](const char* kind, const fs::path& to) {
        const auto run = test::runCli("exchange-write " + test::quoted(coach) + " " + kind + " --all " + test::quoted(to));
        ASSERT_EQ(run.exitCode, 0) << run.output;
    };
    write("programs", downloads / "Club.kxf");
    write("recipes", downloads / "Club.kxf");
    write("recipes", downloads / "Recipes.kxf");
    fs::copy_file(coach, downloads / "Disguised.kxf");
    test::put(downloads / "Garbage.kxf", "not a database");
    // The location holds a different file named Recipes.kxf already.
    write("programs", users / "Recipes.kxf");
    const std::string ownRecipes = test::slurp(users / "Recipes.kxf");

    session::AppState state;
    session::LoggedInUser& anna = test::logIn(state, users, "anna");
    struct Case {
        fs::path file;
        bool taken;
        std::vector<ExchangeItems> kinds;
        std::string warning;
    };
    const Case cases[] = {
        {downloads / "Club.kxf", true, {ExchangeItems::Programs, ExchangeItems::Recipes}, ""},
        {users / "Club.kxf", true, {ExchangeItems::Programs, ExchangeItems::Recipes}, ""},  // now there
        {downloads / "Club.kxf", true, {ExchangeItems::Programs, ExchangeItems::Recipes}, ""},  // the same again
        {downloads / "Recipes.kxf", false, {}, session::exchangeNameTakenWarning("Recipes", users)},
        {downloads / "Disguised.kxf", false, {}, store::kNotAnExchangeFileWarning},
        {downloads / "Garbage.kxf", false, {}, store::kNotAnExchangeFileWarning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        test::ScriptedMessages messages;
        const auto found = session::exchangeToImport(c.file, anna.exchange(), messages);
        ASSERT_EQ(found.has_value(), c.taken);
        if (found) {
            EXPECT_EQ(found->name, c.file.stem().string());
            EXPECT_EQ(found->kinds, c.kinds);
            EXPECT_EQ(test::slurp(users / c.file.filename()), test::slurp(c.file));
            EXPECT_TRUE(messages.shown.empty());
        } else {
            EXPECT_EQ(messages.texts(), std::vector<std::string>{c.warning});
        }
    }
    EXPECT_EQ(test::slurp(users / "Recipes.kxf"), ownRecipes);  // never replaced
    // The source it offers opens in the import view as any file of the location does.
    test::ScriptedMessages messages;
    const auto source = anna.exchange().openSource(ExchangeItems::Recipes, session::ExchangeFiles::SourceType::ExchangeFile,
                                                   "Club", messages);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->items(), std::vector<std::string>{"Porridge"});
}
