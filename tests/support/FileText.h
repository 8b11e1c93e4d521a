#pragma once
// Whole-file reads and writes for fixtures and checks.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kestrova::test {

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void put(const std::filesystem::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

} // namespace kestrova::test
