/*
 * Turns a command-line argument into a user file or an exchange file to open. It records a chosen
 * user file's folder and name as settings, and puts an exchange file into the user-file location,
 * where the import views read it. exchangeToImport first places the file with placeExchangeFile,
 * then asks the exchange service which kinds the placed entry holds. Every failure becomes either
 * an error string or a warning through Messages, with an empty optional.
 */
#include "session/OpenedFile.h"

#include "base/Log.h"
#include "base/Text.h"
#include "session/Settings.h"
#include "store/Exchange.h"
#include "store/SafeFiles.h"
#include "users/UserDirectory.h"

#include <fstream>
#include <iterator>

namespace kestrova::session {

namespace fs = std::filesystem;

namespace {

// Sizes are compared before any byte is read, so files of different length are never read. A
// stream that fails to open counts as different.
bool sameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    return fa && fb &&
           std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

} // namespace

std::optional<OpenedFile> openedFile(const std::string& argument, std::string& error) {
    std::error_code ec;
    // lexically_normal folds "." and ".." segments without touching the disk. For example,
    // "dir/../Ann.kvu" gives the stem "Ann" and the extension ".kvu". The extension comparison
    // below is exact, case included.
    const fs::path path = fs::absolute(argument, ec).lexically_normal();
    const std::string extension = path.extension().string();
    const std::string name = path.stem().string();
    const bool userFile = extension == users::kUserFileExtension;
    if (ec || (!userFile && extension != store::kExchangeExtension) || name.empty()) {
        error = "\"" + argument + "\" is neither a user file (NAME" + users::kUserFileExtension +
                ") nor an exchange file (NAME" + store::kExchangeExtension + ")";
        return std::nullopt;
    }
    // Folders and missing paths are both refused here.
    if (!fs::is_regular_file(path, ec)) {
        error = "there is no file \"" + path.string() + "\"";
        return std::nullopt;
    }
    // Only a user file's stem must pass the user-name rule. An exchange file's name is checked
    // later, when it is placed.
    if (userFile && !users::isValidUserName(name)) {
        error = "\"" + name + "\" cannot be a user's name";
        return std::nullopt;
    }
    return OpenedFile{userFile ? OpenedFile::Kind::UserFile : OpenedFile::Kind::ExchangeFile, path};
}

void chooseUserFile(AppState& s, const OpenedFile& file) {
    s.userFileLocation = file.path.parent_path();
    s.lastUserName = file.path.stem().string();
    // Both settings are written, so the next start also lists this folder with this user chosen.
    writeSetting(s, SettingFile::UsrDir);
    writeSetting(s, SettingFile::UsrLogin);
}

std::string exchangeNameTakenWarning(const std::string& name, const fs::path& location) {
    return "Another exchange file named " + base::upper(name) + ".KXF\nis already in " + location.string() +
           ".\n\nCopy the file into that folder under another name\nto import from it.";
}

std::optional<std::string> placeExchangeFile(const fs::path& file, const fs::path& location, base::Messages& messages) {
    const std::string name = file.stem().string();
    // The whole file name, extension included, is checked, because it becomes the entry created in
    // the location.
    if (!base::isSafeEntryName(file.filename().string())) {
        messages.warn(store::kConnectExchangeWarning);
        return std::nullopt;
    }
    const fs::path there = location / file.filename();
    std::error_code ec;
    // The file already is the location's entry, so nothing is copied.
    if (fs::equivalent(file, there, ec)) return name;
    if (fs::exists(there, ec)) {
        // An entry of the same name with identical bytes is treated as the same exchange file, so
        // opening it again reuses that entry instead of warning.
        if (sameBytes(file, there)) return name;
        messages.warn(exchangeNameTakenWarning(name, location));
        return std::nullopt;
    }
    try {
        store::copyToNewFile(file, there);
    } catch (const std::exception& cause) {
        // Any exception from the copy is logged and becomes the create warning, and the caller
        // gets nothing.
        base::logCause(cause);
        messages.warn(store::kCreateExchangeWarning);
        return std::nullopt;
    }
    return name;
}

std::optional<ExchangeToImport> exchangeToImport(const fs::path& file, const ExchangeFiles& exchange,
                                                 base::Messages& messages) {
    auto name = placeExchangeFile(file, exchange.location(), messages);
    if (!name) return std::nullopt;
    // kindsHeld reads the placed entry by name, so placement must succeed first. An empty list
    // means nothing in it can be imported.
    ExchangeToImport found{*name, exchange.kindsHeld(*name)};
    if (found.kinds.empty()) {
        messages.warn(store::kNotAnExchangeFileWarning);
        return std::nullopt;
    }
    return found;
}

} // namespace kestrova::session
