/*
 * Runs create-user. It checks the trimmed name and that the folder exists, then clears leftovers
 * in the folder. It refuses an existing file or a user whose name differs only in letter case.
 * Only then does it create the file with a new profile, collecting any texts the creation reports
 * so they can be printed as warnings.
 */
#include "Arguments.h"
#include "Command.h"
#include "Tool.h"

#include "base/Text.h"
#include "store/SafeFiles.h"
#include "users/ProfileStore.h"
#include "users/UserDirectory.h"
#include "users/UserProfile.h"

#include <iostream>

namespace kestrova::cli {
namespace {

int createUser(const std::vector<std::string>& args) {
    Arguments arguments(args, 2, {});
    arguments.read();
    const fs::path dir = arguments[0];
    const std::string name = base::trimmed(arguments[1]);
    if (!users::isValidUserName(name)) {
        std::cerr << "error: a user name is 1 to " << users::kMaxUserNameLength
                  << " characters, without '/', '\\' or control characters, and not '.' or '..'\n";
        // Exit code 2, as for wrong usage, because the name given is malformed.
        return 2;
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw Failure("no such folder: " + dir.string());
    store::removeLeftovers(dir);
    const fs::path file = users::userFilePath(dir, name);
    // symlink_status makes a link at the path count as existing even when its target is gone, so
    // nothing is created through it.
    if (fs::exists(fs::symlink_status(file, ec))) throw Failure("a user file already exists: " + file.string());
    if (const std::string other = users::userOfSameName(dir, name); !other.empty())
        throw Failure("a user whose name differs only in letter case exists: " + users::userFilePath(dir, other).string());
    // The screens' warnings speak of names and permissions; a full disk is said as such.
    struct Collected : base::Messages {
        std::vector<std::string> texts;
        void inform(const std::string& t) override { texts.push_back(t); }
        void warn(const std::string& t) override { texts.push_back(t); }
        void error(const std::string& t) override { texts.push_back(t); }
        // Every question is answered no, so creation never goes ahead on a choice nobody made.
        bool ask(const std::string&) override { return false; }
    } messages;
    if (!users::createUserWithProfile(file, users::newUserProfile(name), name, messages)) {
        // A full disk is checked first and reported on its own; otherwise the collected texts are
        // printed as warnings and the exit code is 1.
        if (store::diskFull(dir)) throw Failure("cannot create " + file.string() + ": the disk is full");
        for (const auto& t : messages.texts) std::cerr << "warning: " << t << "\n";
        return 1;
    }
    std::cout << "Created " << file.string() << "\n";
    return 0;
}

} // namespace

const Command kCreateUser{"create-user", {{"DIR NAME", "create DIR/NAME.kvu with a new user's profile"}}, createUser};

} // namespace kestrova::cli
