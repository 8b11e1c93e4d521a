/*
 * Makes a uniquely named folder under the system's temporary folder on construction and deletes
 * it, with everything in it, on destruction; copying is refused so that no two objects remove the
 * same folder.
 */
#pragma once
// A temporary folder removed with everything in it when the test ends.

#include <filesystem>
#include <random>
#include <string>

namespace kestrova::test {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // Two draws from the random device are joined into the name, which makes a clash with
        // another test's folder unlikely.
        path_ = std::filesystem::temp_directory_path() / ("kestrova-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace kestrova::test
