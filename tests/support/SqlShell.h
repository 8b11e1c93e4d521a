#pragma once
// The sqlcipher shell, another program on a user file: runs `sql` after the key, which reaches
// the shell through its standard input only, and returns what it printed after the key.

#include "store/Database.h"
#include "support/FileText.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace kestrova::test {

// `work`: a folder for the shell's output.
inline std::string sqlShell(const std::filesystem::path& work, const std::filesystem::path& file, const std::string& sql) {
    std::string key = store::key();
    for (std::size_t i = key.find('\''); i != std::string::npos; i = key.find('\'', i + 2)) key.insert(i, "'");
    const auto out = work / "shell.out";
    const std::string command = "sqlcipher -batch '" + file.string() + "' > '" + out.string() + "' 2>&1";
    FILE* p = popen(command.c_str(), "w");
    if (!p) return "popen failed";
    const std::string input = "PRAGMA key = '" + key + "';\nSELECT 'BEGIN';\n" + sql + "\n";
    fwrite(input.data(), 1, input.size(), p);
    if (pclose(p) != 0) return "shell failed: " + slurp(out);
    const std::string text = slurp(out);
    const auto begin = text.find("BEGIN\n");
    return begin == std::string::npos ? "no output: " + text : text.substr(begin + 6);
}

} // namespace kestrova::test
