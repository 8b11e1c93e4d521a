#pragma once
// The eleven tables of a user file, their creation and the warnings of a failed creation.

#include "base/MessageCatalogue.h"
#include "store/UserFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::base { class Messages; }

namespace kestrova::store {

class Database;

struct FieldDef {
    std::string name;
    std::string type;  // TEXT(n), INTEGER, FLOAT, DATETIME or MEMO
};

struct TableDef {
    std::string name;
    std::vector<FieldDef> fields;
    std::string createSql;  // the exact CREATE TABLE text
};

// In creation order.
const std::vector<TableDef>& userTables();
const TableDef& userTable(const std::string& name);

// Body state fields shared by the profile and the body state history, BPUpper .. AgilityTime.
const std::vector<FieldDef>& bodyStateFields();

// The 45 per-portion nutrient fields (GL_g first) shared by the intake, recipe and menu tables.
const std::vector<std::string>& portionNutrientFields();

// Creates the empty tables in an open file, with the indexes every user file has (UserIndexes.h),
// within the caller's transaction.
void createUserTables(Database& db);

inline constexpr const char* kCreateFileWarning = base::text::kCreateFileWarning.english;
inline constexpr const char* kConnectWarning = base::text::kConnectWarning.english;
inline constexpr const char* kCreateTablesWarning = base::text::kCreateTablesWarning.english;

// Creates a new user file with its eleven empty tables, its indexes and what `fill` writes (false from it
// abandons the file after fill's own message), all in one transaction on a file of a
// temporary name, renamed to `path` only when complete; an existing file is never replaced.
// Returns it open and locked, or nothing after the matching warning with no file left.
std::optional<UserFile> createUserFile(const std::filesystem::path& path, base::Messages& messages,
                                       const std::function<bool(Database&)>& fill = {});

} // namespace kestrova::store
