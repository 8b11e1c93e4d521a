#pragma once
// The logged-in user's connection itself, for the command-line tool, the tests and the
// benchmarks, which call the core rules directly. Only this header makes the key that
// LoggedInUser::database asks for; the layer test refuses it in the program's screens and
// console, which reach the file through the user's services.

#include "session/LoggedInUser.h"

namespace kestrova::session {

class UserFileAccess {
public:
    static store::Database& database(LoggedInUser& user) { return user.database(UserFileKey{}); }
};

inline store::Database& userDatabase(LoggedInUser& user) { return UserFileAccess::database(user); }

} // namespace kestrova::session
