#pragma once
// GoogleTest fixtures on a real user file in a temporary folder: a new, empty user file opened
// directly, or a named user logged in through the real session.

#include "session/AppState.h"
#include "session/UserFileAccess.h"
#include "store/Database.h"
#include "store/UserSchema.h"
#include "support/LoggedIn.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kestrova::test {

// A new user file "Tester.kvu", open read-write as db_.
class NewUserFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScriptedMessages quiet;
        ASSERT_TRUE(store::createUserFile(dir_ / "Tester.kvu", quiet));
        db_ = store::Database::open(dir_ / "Tester.kvu");
    }

    TempDir dir_;
    store::Database db_;
};

// A user (Anna unless named) logged in; db is the session's open user file.
class LoggedInTest : public ::testing::Test {
protected:
    explicit LoggedInTest(std::string name = "Anna") : name_(std::move(name)) {}
    void SetUp() override { db = &session::userDatabase(logIn(state, dir.path(), name_)); }
    void TearDown() override { state.user.reset(); }

    TempDir dir;
    session::AppState state;
    store::Database* db = nullptr;
    ScriptedMessages messages;

private:
    std::string name_;
};

} // namespace kestrova::test
