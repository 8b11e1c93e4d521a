/*
 * Lists a folder's regular files whose names end in an extension, matched case-sensitively, and
 * returns those names without it, sorted without regard to case.
 */
#include "base/FileNames.h"

#include "base/Text.h"

#include <algorithm>
#include <system_error>

namespace kestrova::base {

namespace fs = std::filesystem;

std::vector<std::string> namesWithExtension(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overloads never throw. A folder that cannot be opened ends the loop at once,
    // and an error while stepping keeps the names already found.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec)) continue;
        const std::string file = it->path().filename().string();
        if (file.size() <= extension.size() || !file.ends_with(extension)) continue;
        names.push_back(file.substr(0, file.size() - extension.size()));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lowerAscii(a), lb = lowerAscii(b);
        // Names that are equal in lowercase fall back to byte order, which keeps the sort total:
        // "bob", "Alice", "Bob" sort to Alice, Bob, bob.
        return la != lb ? la < lb : a < b;
    });
    return names;
}

} // namespace kestrova::base
