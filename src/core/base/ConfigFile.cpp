/*
 * Reads one "Name=value" setting from a settings file and tells apart a missing file, a path that
 * is no regular file, a read error and a name that is absent.
 */
#include "base/ConfigFile.h"

#include "base/Text.h"

#include <fstream>
#include <system_error>

namespace kestrova::base {

ConfigRead readConfigValue(const std::filesystem::path& file, std::string_view name, std::string& value) {
    std::error_code ec;
    // With the error_code overloads nothing throws; a failed existence check is reported as a
    // missing file.
    if (!std::filesystem::exists(file, ec)) return ConfigRead::FileMissing;
    if (!std::filesystem::is_regular_file(file, ec)) return ConfigRead::NotAFile;
    std::ifstream in(file);
    if (!in) return ConfigRead::Unreadable;
    const std::string prefix = std::string(name) + "=";
    std::string line;
    for (bool first = true; std::getline(in, line); first = false) {
        // Editors on other systems may start the file with a byte-order mark.
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        line = trimmed(line);
        // The match is case-sensitive, and after trimming the name must be followed directly by
        // '='; the first matching line wins.
        if (line.rfind(prefix, 0) == 0) {
            value = trimmed(line.substr(prefix.size()));
            return ConfigRead::Found;
        }
    }
    // bad() separates a read error from simply reaching the end of the file without a match.
    return in.bad() ? ConfigRead::Unreadable : ConfigRead::NotSet;
}

} // namespace kestrova::base
