#pragma once
// The program's own settings file in the program folder, shipped with the program: lines
// "Name=value" (the database key, the update address); other lines are ignored.

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrova::base {

inline constexpr const char* kConfigFileName = "kestrova.conf";

enum class ConfigRead { Found, FileMissing, NotAFile, Unreadable, NotSet };

// How the database key setting was read at start-up (read by the store, shown by the console).
enum class KeySetting { Loaded, FileMissing, NotAFile, Unreadable, NoKey };

// The value of the first line "<name>=..." of the file, without outer blanks (of the line and
// of the value); a byte-order mark at the start of the file is ignored. Found also for an
// empty value.
ConfigRead readConfigValue(const std::filesystem::path& file, std::string_view name, std::string& value);

} // namespace kestrova::base
