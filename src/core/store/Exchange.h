#pragma once
// Exchange files ("<name>.kxf" in the user-file location) and imports from them or from another
// user's file: one engine for the four kinds (exercise programs, recipes, daily meal plans, the
// customized food list), each a name table keyed by the item's name and an item table linked
// by it (the food list has only its item table). The kinds themselves, with their texts, are
// described by their subsystems (exercise/ProgramExchange.h, nutrition/NutritionExchange.h).
//
// What the engine promises:
// - a write builds the whole exchange file under a temporary name and renames it into place;
//   an existing file is copied, only the kind's tables of the copy are replaced, and the copy
//   takes its place, so the file is always either as it was or completely rewritten;
// - an import runs in one transaction on the user file: all of it or nothing;
// - a source is read through a read-only connection and never changed; another user's file is
//   read only while nobody has it open (a shared lock beside the user-file lock), so a file in
//   the middle of a write is never read;
// - every file from outside is checked first: the key, the whole-file check, only ordinary
//   tables, the kind's tables with all their fields; a user file disguised as an exchange file
//   is refused when it is imported (and never written into);
// - names and values from any file are bound, never written into SQL; imported names follow
//   the name rule (a crafted source can hold anything): those that do not are left out.
//
// A screen drives it step by step: list the sources (listExchangeFiles, listOtherUsers), open
// the one picked (openImportSource: its importable items), then import one or all; or write a
// kind (writeExchangeFile). Messages and questions go through base::Messages; progress is
// reported per row or per item.

#include "base/MessageCatalogue.h"
#include "base/ExchangeKinds.h"
#include "store/Database.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::base { class Messages; }

namespace kestrova::store {

inline constexpr const char* kExchangeExtension = ".kxf";

// The kinds, outcomes and sources, shared with the session and the screens.
using base::exchangePanelHelp;
using base::exchangeWrittenEnding;
using base::ExchangeKind;
using base::ExchangeNames;
using base::ExchangeOutcome;
using base::ExchangeProgress;
using base::ExchangeText;
using base::ImportResult;
using base::ImportSource;
using base::importAcceptEnabled;
using base::kMaxExchangeName;
using base::SourceList;
using base::SourceType;
using base::WriteResult;
using base::writeAcceptEnabled;


// ---- texts shared by the four kinds ----

// Listing of sources: the note + the folder.
inline constexpr const char* kNoExchangeFilesNote = "No exchange files found in ";
inline constexpr const char* kNoOtherUsersNote = "No other users found in ";

// Writing.
inline constexpr const char* kEmptyExchangeNameWarning = base::text::kEmptyExchangeNameWarning.english;
inline constexpr const char* kCreateExchangeWarning = base::text::kCreateExchangeWarning.english;
// The second line of a failed import's warning when the disk is full.
inline constexpr const char* kDiskFullLine = "The disk is full.";
inline constexpr const char* kOpenExchangeWarning = base::text::kOpenExchangeWarning.english;
inline constexpr const char* kWriteExchangeWarning = base::text::kWriteExchangeWarning.english;
inline constexpr const char* kCreateExchangeTableWarning = base::text::kCreateExchangeTableWarning.english;

// Opening a source.
inline constexpr const char* kConnectExchangeWarning = base::text::kConnectExchangeWarning.english;
inline constexpr const char* kConnectOtherUserWarning = base::text::kConnectOtherUserWarning.english;
inline constexpr const char* kUnreadableExchangeWarning = base::text::kUnreadableExchangeWarning.english;
// Importing.
inline constexpr const char* kImportSourceReadWarning = base::text::kImportSourceReadWarning.english;
inline constexpr const char* kNotAnExchangeFileWarning = base::text::kNotAnExchangeFileWarning.english;
// Another user's file is read only while that user is not logged in: their file may be in the
// middle of a write.
std::string sourceInUseWarning(std::string_view otherUser);

// ---- listing the sources ----

SourceList listExchangeFiles(const std::filesystem::path& location);
// Every user of the location but the current one (whatever the case of the file name).
SourceList listOtherUsers(const std::filesystem::path& location, std::string_view currentUser);
std::filesystem::path sourcePath(const std::filesystem::path& location, const std::string& name, SourceType type);
// Whether an exchange file holds the kind's tables; false when it does not open with the key,
// cannot be read, or is a user file under an exchange file's name. Reads without changing it.
bool exchangeFileHolds(const std::filesystem::path& file, const ExchangeKind& kind);

// ---- writing a kind ----

// The descriptive name as the file gets it: trimmed; nothing after the warning when empty, or
// when it is longer than 40 characters or could name anything but a file of the folder.
std::optional<std::string> exchangeFileName(std::string_view typed, base::Messages& messages);

struct WriteRequest {
    std::filesystem::path location;
    std::string typedName;
    std::optional<std::string> item;  // one item; all when empty (the food list: always all)
    std::string userName;
};

// Writes the kind from the user file into "<location>/<name>.kxf": after the overwrite
// question for an existing file (whose other kinds stay), name rows then item rows, RecNo 1,
// 2, 3 ...; the kind's success message at the end. Progress steps once per row.
WriteResult writeExchangeFile(Database& user, const ExchangeKind& kind, const WriteRequest& request,
                              base::Messages& messages, const ExchangeProgress& progress = {});

// ---- opening a source ----

// Checks the picked source and lists its items; nothing after the matching warning. The file
// is closed again at once: each import opens and checks it anew.
std::optional<ImportSource> openImportSource(const ExchangeKind& kind, const std::filesystem::path& file,
                                             SourceType type, base::Messages& messages);

// ---- importing ----


// One item, after the confirmation: refused when the user file holds an item of that name.
// Progress steps once per item row.
ImportResult importItem(Database& user, const ImportSource& source, std::string_view item,
                        const std::string& userName, base::Messages& messages, const ExchangeProgress& progress = {});
// Every item (the food list: every row), after the confirmation: items whose names are taken
// are skipped and counted. Progress steps once per item (the food list: per row).
ImportResult importAll(Database& user, const ImportSource& source, const std::string& userName,
                       base::Messages& messages, const ExchangeProgress& progress = {});

} // namespace kestrova::store
