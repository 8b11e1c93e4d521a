#pragma once
// What the exchange of programs, recipes, meal plans and the food list shows and answers: the
// description of a kind with its texts and captions, the outcome of a write or an import, and
// the source picked to import from. The engine that reads and writes the files is the store's
// (store/Exchange.h); the session and the screens see only these.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kestrova::base {

// The descriptive name box accepts no more characters.
inline constexpr std::size_t kMaxExchangeName = 40;

enum class SourceType { ExchangeFile, OtherUser };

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

struct SourceList {
    std::vector<std::string> names;  // without extension, alphabetically without regard to case
    std::string note;                // when there are none: the note and the folder
};

struct WriteResult {
    ExchangeOutcome outcome = ExchangeOutcome::Failed;
    std::filesystem::path file;
    int rows = 0;  // rows written, both tables
};

// A source picked in the list, as the store's openImportSource checked it: each import opens
// and checks the file anew.
class ImportSource {
public:
    ImportSource(const ExchangeKind& kind, SourceType type, std::filesystem::path path, std::vector<std::string> items,
                 int refused)
        : kind_(&kind), type_(type), path_(std::move(path)), name_(path_.stem().string()), items_(std::move(items)),
          refused_(refused) {}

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
    const ExchangeKind* kind_;
    SourceType type_;
    std::filesystem::path path_;
    std::string name_;
    std::vector<std::string> items_;
    int refused_ = 0;
};

struct ImportResult {
    ExchangeOutcome outcome = ExchangeOutcome::Failed;
    int imported = 0;  // items (the food list: rows)
    int skipped = 0;   // items left out: the name is taken or breaks the name rule
    bool again = false;  // the user wants to import more
};

} // namespace kestrova::base
