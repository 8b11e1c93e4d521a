#pragma once
// The logged-in user's connection itself, for the command-line tool, the tests and the
// benchmarks, which call the core rules directly. The program's screens never include this:
// they reach the file through the user's services (LoggedInUser.h).

namespace kestrova::store { class Database; }

namespace kestrova::session {

class LoggedInUser;

store::Database& userDatabase(LoggedInUser& user);

} // namespace kestrova::session
