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
//   is refused;
// - names and values from any file are bound, never written into SQL; imported names follow
//   the name rule (a crafted source can hold anything): those that do not are left out.
//
// A screen drives it step by step: list the sources (listExchangeFiles, listOtherUsers), open
// the one picked (openImportSource: its importable items), then import one or all; or write a
// kind (writeExchangeFile). Messages and questions go through base::Messages; progress is
// reported per row or per item.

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
// The descriptive name box accepts no more characters.
inline constexpr std::size_t kMaxExchangeName = 40;

enum class SourceType { ExchangeFile, OtherUser };

// ---- texts shared by the four kinds ----

// Listing of sources: the note + the folder.
inline constexpr const char* kNoExchangeFilesNote = "No exchange files found in ";
inline constexpr const char* kNoOtherUsersNote = "No other users found in ";

// Writing.
inline constexpr const char* kEmptyExchangeNameWarning = "Exchange file name cannot be empty.";
inline constexpr const char* kCreateExchangeWarning =
    "Could not create the exchange file - this could be\nindicative of a variety of possible problems including\n"
    "a file name your operating system does not like (maybe \ncontaining unusual characters or punctuation?), a "
    "full\nhard disk or operating system permission settings.\n\nTry a different descriptive file name if the one "
    "you\nspecified looks suspect.";
inline constexpr const char* kOpenExchangeWarning =
    "Could not open the exchange file to verify its \nstructure. The exchange file could be corrupted.";
inline constexpr const char* kWriteExchangeWarning =
    "Could not write to the exchange file. \nThe file could be read-only or corrupted.";
inline constexpr const char* kCreateExchangeTableWarning =
    "Could not create the data table in the exchange file - \nThis is not a usual error and could indicate a "
    "variety\nof problems ranging from space on your hard disk or user \npermissions in your operating system.\n"
    "Please rectify any external problems and try running\nKestrova again.";

// Opening a source.
inline constexpr const char* kConnectExchangeWarning =
    "Could not connect to the exchange file - \nThe file could be corrupted or read-only.";
inline constexpr const char* kConnectOtherUserWarning =
    "Could not connect to the other user database - \nThe file could be corrupted or read-only.";
inline constexpr const char* kUnreadableExchangeWarning = "The exchange file could not be read.\nThe file could be corrupted.";
// Importing.
inline constexpr const char* kImportSourceReadWarning =
    "Could not read from the import source - \nThe file could be corrupted.";
inline constexpr const char* kNotAnExchangeFileWarning = "Not a valid Kestrova exchange file - \nCannot import the data.";
// Another user's file is read only while that user is not logged in: their file may be in the
// middle of a write.
std::string sourceInUseWarning(std::string_view otherUser);

// Captions shared by the exchange panels and the import views.
inline constexpr const char* kCloseFileCreateCaption = "Close\nFile Create";
inline constexpr const char* kChooseSourceCaption = "Choose Import Source:";
inline constexpr const char* kFromExchangeFileCaption = "Import from\nExchange File";
inline constexpr const char* kFromOtherUserCaption = "Import from\nOther User";
inline constexpr const char* kSelectExchangeFileCaption = "Select Exchange File to Import from:";
inline constexpr const char* kSelectOtherUserCaption = "Select Other User to Import from:";
inline constexpr const char* kOrCaption = "OR";

// ---- a kind ----

// The values a kind's message is built from. All names are in capitals; the folder as it is.
struct ExchangeNames {
    std::string item;        // the program, recipe or plan
    std::string sourceType;  // "user" or "exchange"
    std::string source;      // the source's name, without extension
    std::string user;        // the logged-in user
    std::string file;        // the exchange file's descriptive name
    std::string folder;      // the user-file location
    int count = 0;
};
using ExchangeText = std::string (*)(const ExchangeNames&);

// "successfully written to exchange file FILE.KXF" and the lines after it that every write's
// success message ends with.
std::string exchangeWrittenEnding(const ExchangeNames& n);

struct ExchangeKind {
    // Tables from the user file's own definitions; no name table (nullptr) for the food list.
    const char* nameTable;
    const char* key;
    const char* itemTable;
    std::size_t maxName;  // the name rule of the kind's items

    // Writing.
    const char* emptyListInformation;  // food list: the user's list is empty
    const char* overwriteQuestion;
    const char* createTablesConnectWarning;
    const char* sourceTableWarning;
    const char* writeFailureWarning;
    ExchangeText writtenOne;
    ExchangeText writtenAll;

    // Opening a source.
    const char* noDataWarning;        // the exchange file does not hold the kind
    const char* listFailureExchange;  // the kind's tables cannot be read
    const char* listFailureUser;
    const char* emptyNoteExchange;    // the source holds no items (empty for the food list)
    const char* emptyNoteUser;

    // Importing. The texts of one item, the clash and the none-imported question are those of
    // the kinds with names.
    const char* importConnectWarning;
    ExchangeText confirmOne;
    ExchangeText confirmAll;
    ExchangeText nothingOne;
    ExchangeText nothingAll;
    ExchangeText clash;
    ExchangeText importedOne;   // a question: import more?
    ExchangeText importedAll;   // a question
    ExchangeText noneImported;  // a question
    const char* readFailureOne;
    const char* readFailureAll;
    const char* writeFailureOne;
    const char* writeFailureAll;

    // Captions of the exchange panel and the import view (nullptr where the kind has none).
    const char* panelTitle;
    const char* panelItemPrompt;
    const char* panelAllCheckBox;
    const char* panelNamePrompt;
    const char* panelEmptyList;  // the user file holds no items
    const char* panelHelp;       // what the panel copies; exchangePanelHelp() adds the rest
    const char* importTitle;
    const char* importCloseCaption;
    const char* importItemPrompt;
    const char* importAllCheckBox;
    const char* importHelp;

    bool hasNames() const { return nameTable != nullptr; }
};

// The help paragraph of the kind's exchange panel: what it copies, then where the file goes and
// what a file of the same name keeps.
std::string exchangePanelHelp(const ExchangeKind& kind);

// Accept of an exchange panel: a chosen item, or "all" checked over a list that is not empty;
// the food list's panel always.
bool writeAcceptEnabled(const ExchangeKind& kind, bool itemChosen, bool allChecked, bool listEmpty);
// Accept of an import view: a chosen source, and for kinds with names a chosen item with "all"
// clear, or "all" checked over a list that is not empty.
bool importAcceptEnabled(const ExchangeKind& kind, bool sourceChosen, bool itemChosen, bool allChecked,
                         bool listEmpty);

enum class ExchangeOutcome {
    Done,      // written, or imported (for "all": at least one item)
    Nothing,   // nothing to write or import, told so
    Refused,   // the name was refused, the item's name is taken, or every item was; told so
    Declined,  // the user answered No
    Failed,    // warned; every file as it was
};

// Reports the rows or items done so far and their number: (0, n) before the first.
using ExchangeProgress = std::function<void(int done, int total)>;

// ---- listing the sources ----

struct SourceList {
    std::vector<std::string> names;  // without extension, alphabetically without regard to case
    std::string note;                // when there are none: the note and the folder
};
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

struct WriteResult {
    ExchangeOutcome outcome = ExchangeOutcome::Failed;
    std::filesystem::path file;
    int rows = 0;  // rows written, both tables
};

// Writes the kind from the user file into "<location>/<name>.kxf": after the overwrite
// question for an existing file (whose other kinds stay), name rows then item rows, RecNo 1,
// 2, 3 ...; the kind's success message at the end. Progress steps once per row.
WriteResult writeExchangeFile(Database& user, const ExchangeKind& kind, const WriteRequest& request,
                              base::Messages& messages, const ExchangeProgress& progress = {});

// ---- opening a source ----

class ImportSource {
public:
    const ExchangeKind& kind() const { return *kind_; }
    SourceType type() const { return type_; }
    const std::filesystem::path& path() const { return path_; }
    // The file's name without extension, as messages show it (in capitals there).
    const std::string& name() const { return name_; }
    // The distinct names of the source's items that follow the name rule, in key order
    // (nothing for the food list).
    const std::vector<std::string>& items() const { return items_; }
    // Names the source holds that break the name rule and are never imported.
    int refusedNames() const { return refused_; }
    // The kind's note for a source without items.
    std::string emptyNote() const;

private:
    friend std::optional<ImportSource> openImportSource(const ExchangeKind&, const std::filesystem::path&, SourceType,
                                                        base::Messages&);
    const ExchangeKind* kind_ = nullptr;
    SourceType type_ = SourceType::ExchangeFile;
    std::filesystem::path path_;
    std::string name_;
    std::vector<std::string> items_;
    int refused_ = 0;
};

// Checks the picked source and lists its items; nothing after the matching warning. The file
// is closed again at once: each import opens and checks it anew.
std::optional<ImportSource> openImportSource(const ExchangeKind& kind, const std::filesystem::path& file,
                                             SourceType type, base::Messages& messages);

// ---- importing ----

struct ImportResult {
    ExchangeOutcome outcome = ExchangeOutcome::Failed;
    int imported = 0;  // items (the food list: rows)
    int skipped = 0;   // items left out: the name is taken or breaks the name rule
    bool again = false;  // the user wants to import more
};

// One item, after the confirmation: refused when the user file holds an item of that name.
// Progress steps once per item row.
ImportResult importItem(Database& user, const ImportSource& source, std::string_view item,
                        const std::string& userName, base::Messages& messages, const ExchangeProgress& progress = {});
// Every item (the food list: every row), after the confirmation: items whose names are taken
// are skipped and counted. Progress steps once per item (the food list: per row).
ImportResult importAll(Database& user, const ImportSource& source, const std::string& userName,
                       base::Messages& messages, const ExchangeProgress& progress = {});

} // namespace kestrova::store
