#include "store/Exchange.h"

#include "base/FileNames.h"
#include "base/Log.h"
#include "base/Messages.h"
#include "base/Text.h"
#include "store/SafeFiles.h"
#include "store/UserFile.h"
#include "store/UserSchema.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace kestrova::store {

namespace fs = std::filesystem;

namespace {

// The four tables only a user file has: an "exchange file" holding all of them is a user file
// under another name.
constexpr std::array<const char*, 4> kUserOnlyTables{"UserPersonalInfo", "UserIntakeTracking",
                                                     "UserWeightMeasureTracking", "UserActivityTracking"};

// A failure while reading the source of a copy, told apart from one while writing its target.
struct SourceFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// ---- the tables of a kind, from the user file's own definitions ----

// The kind's tables in the order they are dropped and created: items first.
std::vector<const TableDef*> kindTables(const ExchangeKind& k) {
    std::vector<const TableDef*> out{&userTable(k.itemTable)};
    if (k.hasNames()) out.push_back(&userTable(k.nameTable));
    return out;
}

bool numbered(const TableDef& t) { return !t.fields.empty() && sameName(t.fields.front().name, "RecNo"); }

// Every field of the table but the RecNo that a copy numbers anew.
std::vector<std::string> copiedFields(const TableDef& t) {
    std::vector<std::string> out;
    for (const auto& f : t.fields)
        if (!sameName(f.name, "RecNo")) out.push_back(f.name);
    return out;
}

std::string fieldList(const std::vector<std::string>& fields) {
    std::string out;
    for (const auto& f : fields) out += (out.empty() ? "" : ", ") + quoteIdentifier(f);
    return out;
}

// "SELECT <fields> FROM <table> [WHERE <key> = ?1] [ORDER BY RecNo]".
std::string selectSql(const TableDef& t, const char* key, bool ordered) {
    std::string sql = "SELECT " + fieldList(copiedFields(t)) + " FROM " + quoteIdentifier(t.name);
    if (key) sql += " WHERE " + quoteIdentifier(key) + " = ?1";
    if (ordered) sql += " ORDER BY RecNo";
    return sql;
}

std::string countSql(const TableDef& t, const char* key) {
    std::string sql = "SELECT count(*) FROM " + quoteIdentifier(t.name);
    if (key) sql += " WHERE " + quoteIdentifier(key) + " = ?1";
    return sql;
}

// The insert of a table's rows: RecNo (when the table has one) and the copied fields.
Statement insertStatement(Database& db, const TableDef& t) {
    std::vector<std::string> fields = copiedFields(t);
    if (numbered(t)) fields.insert(fields.begin(), "RecNo");
    std::string marks;
    for (std::size_t i = 0; i < fields.size(); ++i) marks += i ? ", ?" : "?";
    return db.prepare("INSERT INTO " + quoteIdentifier(t.name) + " (" + fieldList(fields) + ") VALUES (" + marks + ")");
}

// Reading from a source: any failure is the source's.
template <class F>
auto fromSource(F&& read) {
    try {
        return read();
    } catch (const std::exception& e) {
        throw SourceFailure(e.what());
    }
}

Statement sourceQuery(Database& db, const std::string& sql, const std::string* key) {
    return fromSource([&] {
        Statement st = db.prepare(sql);
        if (key) st.bind(1, *key);
        return st;
    });
}

int sourceCount(Database& db, const std::string& sql, const std::string* key) {
    Statement st = sourceQuery(db, sql, key);
    return fromSource([&] { return st.step() ? static_cast<int>(st.integer(0)) : 0; });
}

bool nextSourceRow(Statement& st) {
    return fromSource([&] { return st.step(); });
}

// Appends the current row of `from` (the copied fields in order) through `insert`.
void appendRow(const Statement& from, Statement& insert, std::optional<std::int64_t> recNo) {
    insert.reset();
    int column = 1;
    if (recNo) insert.bind(column++, *recNo);
    const int n = from.columnCount();
    for (int i = 0; i < n; ++i) insert.bind(column++, from.value(i));
    insert.run();
}

// Copies every row `from` gives; RecNo from `recNo` when the target table is numbered.
int appendRows(Statement& from, Statement& insert, const TableDef& t, RecNoSequence& recNo,
               const std::function<void()>& step = {}) {
    int rows = 0;
    while (nextSourceRow(from)) {
        appendRow(from, insert, numbered(t) ? std::optional<std::int64_t>(recNo.next()) : std::nullopt);
        ++rows;
        if (step) step();
    }
    return rows;
}

bool hasTableIn(const std::vector<std::string>& tables, std::string_view name) {
    for (const auto& t : tables)
        if (sameName(t, name)) return true;
    return false;
}

bool disguisedUserFile(const std::vector<std::string>& tables) {
    for (const char* t : kUserOnlyTables)
        if (!hasTableIn(tables, t)) return false;
    return true;
}

// Every field the user file defines for the kind's tables is there.
bool kindFieldsPresent(Database& db, const ExchangeKind& k) {
    for (const TableDef* t : kindTables(k)) {
        const auto columns = db.columns(t->name);
        for (const auto& f : t->fields) {
            bool found = false;
            for (const auto& c : columns) found = found || sameName(c.name, f.name);
            if (!found) return false;
        }
    }
    return true;
}

// ---- a source, open for one step ----

// A shared lock on another user's file for as long as it is read: their log-in takes the
// file exclusively, so while it is held nobody writes the file, and when they are logged in it
// cannot be had.
struct SharedLock {
    int fd = -1;
    SharedLock() = default;
    SharedLock(SharedLock&& o) noexcept : fd(o.fd) { o.fd = -1; }
    SharedLock& operator=(SharedLock&& o) noexcept {
        std::swap(fd, o.fd);
        return *this;
    }
    ~SharedLock() {
        if (fd >= 0) ::close(fd);
    }
};

struct OpenSource {
    // Declared first, released last: closing a descriptor of the file drops the engine's own
    // locks on it, so the connection must be gone by then.
    SharedLock lock;
    Database db;
};

enum class Stage { Pick, Import };

std::optional<OpenSource> openSource(const ExchangeKind& k, const fs::path& file, SourceType type, Stage stage,
                                     base::Messages& messages) {
    const bool exchange = type == SourceType::ExchangeFile;
    const bool importing = stage == Stage::Import;
    const char* connect = importing ? k.importConnectWarning
                          : exchange ? kConnectExchangeWarning
                                     : kConnectOtherUserWarning;
    const char* unreadable = importing ? kImportSourceReadWarning
                             : exchange ? kUnreadableExchangeWarning
                                        : kConnectOtherUserWarning;
    const char* structure = importing ? kImportSourceReadWarning
                            : exchange ? k.listFailureExchange
                                       : k.listFailureUser;
    auto refuse = [&](const std::string& warning) -> std::optional<OpenSource> {
        messages.warn(warning);
        return std::nullopt;
    };

    OpenSource s;
    std::error_code ec;
    if (!base::isSafeEntryName(file.filename().string()) || !fs::is_regular_file(file, ec)) return refuse(connect);
    if (!exchange) {
        s.lock.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (s.lock.fd < 0) return refuse(connect);
        if (::flock(s.lock.fd, LOCK_SH | LOCK_NB) != 0)
            return refuse(errno == EWOULDBLOCK ? sourceInUseWarning(file.stem().string()) : std::string(connect));
    }
    try {
        // Read as it lies, leaving no file beside it; one a crash left a journal beside is
        // opened so that the engine sees the journal (and refuses to read a half change).
        s.db = Database::open(file, fs::exists(file.string() + "-journal", ec) ? OpenMode::ReadOnly : OpenMode::Untouched);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return refuse(connect);
    }
    if (!exchange) {
        // The lock must be on the file the connection reads (not on one a compaction replaced).
        struct stat held {}, named {};
        if (::fstat(s.lock.fd, &held) != 0 || ::stat(file.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
            held.st_ino != named.st_ino)
            return refuse(sourceInUseWarning(file.stem().string()));
    }
    std::vector<std::string> tables;
    try {
        if (!wholeFileProblem(s.db).empty()) return refuse(unreadable);
        tables = s.db.tableNames();
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return refuse(unreadable);
    }
    // A user file named as an exchange file is listed like any source; the import refuses it.
    if (exchange && importing && disguisedUserFile(tables)) return refuse(kNotAnExchangeFileWarning);
    const bool present = hasTableIn(tables, k.itemTable) && (!k.hasNames() || hasTableIn(tables, k.nameTable));
    if (!present) return refuse(exchange ? k.noDataWarning : structure);
    try {
        if (!kindFieldsPresent(s.db, k)) return refuse(structure);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return refuse(structure);
    }
    return s;
}

ExchangeNames sourceNames(const ImportSource& source, const std::string& userName) {
    ExchangeNames n;
    n.sourceType = source.type() == SourceType::ExchangeFile ? "exchange" : "user";
    n.source = base::upper(source.name());
    n.user = base::upper(userName);
    return n;
}

bool nameTaken(Database& user, const ExchangeKind& k, const std::string& name) {
    Statement st = user.prepare("SELECT 1 FROM " + quoteIdentifier(k.nameTable) + " WHERE " + quoteIdentifier(k.key) +
                                " = ?1 LIMIT 1");
    st.bind(1, name);
    return st.step();
}

// The statements of an import into the user file, prepared once.
struct ImportStatements {
    const TableDef& names;
    const TableDef& items;
    Statement insertName;
    Statement insertItem;
    ImportStatements(Database& user, const ExchangeKind& k)
        : names(userTable(k.nameTable)), items(userTable(k.itemTable)), insertName(insertStatement(user, names)),
          insertItem(insertStatement(user, items)) {}
};

// Copies one item: the first name row the source holds for it, then its item rows in RecNo
// order after the user's last RecNo. Returns false when the source has no such item.
bool copyItem(Database& user, Database& source, const ExchangeKind& k, ImportStatements& st, const std::string& item,
              const std::function<void()>& rowDone) {
    Statement nameRow = sourceQuery(source, selectSql(st.names, k.key, false) + " LIMIT 1", &item);
    if (!nextSourceRow(nameRow)) return false;
    appendRow(nameRow, st.insertName, std::nullopt);
    RecNoSequence recNo(user, st.items.name);
    Statement rows = sourceQuery(source, selectSql(st.items, k.key, true), &item);
    appendRows(rows, st.insertItem, st.items, recNo, rowDone);
    return true;
}

// The distinct names of the source's items that follow the name rule, in key order; the
// others are counted in `refused`.
std::vector<std::string> itemNames(Database& source, const ExchangeKind& k, int& refused) {
    std::vector<std::string> names;
    refused = 0;
    Statement st = source.prepare("SELECT DISTINCT " + quoteIdentifier(k.key) + " FROM " + quoteIdentifier(k.nameTable) +
                                  " ORDER BY " + quoteIdentifier(k.key));
    while (st.step()) {
        std::string name = st.text(0);
        if (!st.isNull(0) && base::isNameText(name, k.maxName))
            names.push_back(std::move(name));
        else
            ++refused;
    }
    return names;
}

// The line an import's summary begins with when the source held names the name rule refuses;
// empty when it held none.
std::string refusedNamesLine(int refused) {
    if (refused == 0) return {};
    return refused == 1 ? std::string("1 item was not imported: its name is empty or too long, or holds a\n"
                                      "control, invisible or direction character.\n\n")
                        : std::to_string(refused) + " items were not imported: their names are empty or too long, or "
                                                    "hold a\ncontrol, invisible or direction character.\n\n";
}

// Whether the engine refused a write for want of room ("database or disk is full").
bool engineFull(const std::exception& e) {
    constexpr int kEngineFull = 13;  // SQLITE_FULL
    const auto* db = dynamic_cast<const DbError*>(&e);
    return db && (db->code() & 0xFF) == kEngineFull;
}

// The frame every import shares: the source checked anew, the confirmation, the work in one
// transaction on the user file (a failure reading the source or writing the user file leaves
// it as it was, with the kind's text for either), and the closing question the work returns.
// Work that returns no question has told its outcome itself and written nothing.
using ImportWork = std::function<std::string(Database& source, ImportResult& result)>;

ImportResult runImport(Database& user, const ImportSource& source, const std::string& confirmation,
                       const char* readFailure, const char* writeFailure, base::Messages& messages,
                       const ImportWork& work) {
    ImportResult result;
    auto opened = openSource(source.kind(), source.path(), source.type(), Stage::Import, messages);
    if (!opened) return result;
    if (!messages.ask(confirmation)) {
        result.outcome = ExchangeOutcome::Declined;
        return result;
    }
    std::string question;
    try {
        Transaction tx(user);
        question = work(opened->db, result);
        if (question.empty()) return result;
        tx.commit();
    } catch (const SourceFailure& cause) {
        base::logCause(cause);
        messages.warn(readFailure);
        return {};
    } catch (const std::exception& cause) {
        base::logCause(cause);
        // A write refused for want of room is no damaged file: the text's first line, then why.
        const std::string text = writeFailure;
        messages.warn(engineFull(cause) ? text.substr(0, text.find('\n') + 1) + kDiskFullLine : text);
        return {};
    }
    opened.reset();
    result.again = messages.ask(question);
    return result;
}

ImportResult importFoodList(Database& user, const ImportSource& source, const std::string& userName,
                            base::Messages& messages, const ExchangeProgress& progress) {
    const ExchangeKind& k = source.kind();
    ExchangeNames names = sourceNames(source, userName);
    return runImport(user, source, k.confirmAll(names), k.readFailureAll, k.writeFailureAll, messages,
                     [&](Database& src, ImportResult& result) -> std::string {
        const TableDef& t = userTable(k.itemTable);
        RecNoSequence recNo(user, t.name);
        const int total = sourceCount(src, countSql(t, nullptr), nullptr);
        if (total == 0) {
            messages.inform(k.nothingAll(names));
            result.outcome = ExchangeOutcome::Nothing;
            return {};
        }
        if (progress) progress(0, total);
        Statement insert = insertStatement(user, t);
        Statement rows = sourceQuery(src, selectSql(t, nullptr, true), nullptr);
        int done = 0;
        result.imported = appendRows(rows, insert, t, recNo, [&] {
            if (progress) progress(++done, total);
        });
        result.outcome = ExchangeOutcome::Done;
        names.count = result.imported;
        return k.importedAll(names);
    });
}

// Copies the bytes of `from` over `to`; nullptr when done, else the warning of the side that
// failed.
const char* copyFile(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return kOpenExchangeWarning;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    // (Streaming nothing counts as a failure: an empty file is copied by the truncation.)
    if (!out || (in.peek() != std::ifstream::traits_type::eof() && !(out << in.rdbuf())) || !out.flush())
        return kWriteExchangeWarning;
    return nullptr;
}

} // namespace

std::string sourceInUseWarning(std::string_view otherUser) {
    return "The user file of " + base::upper(otherUser) + " is in use - \n" +
           "that user is logged in on another copy of Kestrova\nor the file is open in kestrova-cli.\n\n" +
           "Please try again when the file has been closed.";
}

// ---- listing ----

SourceList listExchangeFiles(const fs::path& location) {
    SourceList list{base::namesWithExtension(location, kExchangeExtension), {}};
    if (list.names.empty()) list.note = kNoExchangeFilesNote + location.string();
    return list;
}

SourceList listOtherUsers(const fs::path& location, std::string_view currentUser) {
    SourceList list;
    const std::string current = base::lowerAscii(currentUser);
    for (auto& name : base::namesWithExtension(location, ".kvu"))
        if (base::lowerAscii(name) != current) list.names.push_back(std::move(name));
    if (list.names.empty()) list.note = kNoOtherUsersNote + location.string();
    return list;
}

fs::path sourcePath(const fs::path& location, const std::string& name, SourceType type) {
    return location / (name + (type == SourceType::ExchangeFile ? kExchangeExtension : ".kvu"));
}

bool exchangeFileHolds(const fs::path& file, const ExchangeKind& kind) {
    std::vector<std::string> tables;
    try {
        Database db = Database::open(file, OpenMode::ReadOnly);
        tables = db.tableNames();
    } catch (const std::exception&) {
        return false;
    }
    return !disguisedUserFile(tables) && hasTableIn(tables, kind.itemTable) &&
           (!kind.hasNames() || hasTableIn(tables, kind.nameTable));
}

// ---- writing ----

std::optional<std::string> exchangeFileName(std::string_view typed, base::Messages& messages) {
    std::string name = base::trimmed(typed);
    if (name.empty()) {
        messages.warn(kEmptyExchangeNameWarning);
        return std::nullopt;
    }
    // Only a file of the location can be made, and only under a name the box could hold.
    if (!base::isSafeEntryName(name) || !base::isNameText(name, kMaxExchangeName)) {
        messages.warn(kCreateExchangeWarning);
        return std::nullopt;
    }
    return name;
}

WriteResult writeExchangeFile(Database& user, const ExchangeKind& k, const WriteRequest& request,
                              base::Messages& messages, const ExchangeProgress& progress) {
    WriteResult result;
    auto fail = [&](const char* warning) {
        messages.warn(warning);
        result.outcome = ExchangeOutcome::Failed;
        return result;
    };
    const std::optional<std::string> item = k.hasNames() ? request.item : std::nullopt;
    ExchangeNames names;
    names.user = base::upper(request.userName);
    names.folder = request.location.string();
    if (item) names.item = base::upper(*item);

    const TableDef& items = userTable(k.itemTable);
    if (!k.hasNames()) {
        try {
            if (sourceCount(user, countSql(items, nullptr), nullptr) == 0) {
                messages.inform(k.emptyListInformation);
                result.outcome = ExchangeOutcome::Nothing;
                return result;
            }
        } catch (const std::exception& cause) {
            base::logCause(cause);
            return fail(k.sourceTableWarning);
        }
    }
    const std::optional<std::string> name = exchangeFileName(request.typedName, messages);
    if (!name) {
        result.outcome = ExchangeOutcome::Refused;
        return result;
    }
    names.file = base::upper(*name);
    result.file = request.location / (*name + kExchangeExtension);
    std::error_code ec;
    const bool exists = fs::exists(fs::symlink_status(result.file, ec));
    if (exists && !messages.ask(k.overwriteQuestion)) {
        result.outcome = ExchangeOutcome::Declined;
        return result;
    }

    // The new content is put together in a complete file beside the old one: a copy of it
    // when there is one, so that its other kinds stay.
    std::optional<TempFile> temp;
    Database db;
    if (exists) {
        if (!fs::is_regular_file(result.file, ec)) return fail(kOpenExchangeWarning);
        // A file its owner made read-only stays as it is, though the folder would take its
        // replacement.
        if (::access(result.file.c_str(), W_OK) != 0) return fail(kWriteExchangeWarning);
        try {
            temp.emplace(result.file);
        } catch (const std::exception& cause) {
            base::logCause(cause);
            return fail(kWriteExchangeWarning);
        }
        if (const char* failed = copyFile(result.file, temp->path())) return fail(failed);
        try {
            db = Database::open(temp->path(), OpenMode::ReadWrite);
            if (!wholeFileProblem(db).empty() || disguisedUserFile(db.tableNames())) return fail(kOpenExchangeWarning);
        } catch (const std::exception& cause) {
            base::logCause(cause);
            return fail(kOpenExchangeWarning);
        }
    } else {
        try {
            temp.emplace(result.file);
            db = Database::create(temp->path());
        } catch (const std::exception& cause) {
            base::logCause(cause);
            return fail(kCreateExchangeWarning);
        }
    }

    const char* failure = k.createTablesConnectWarning;
    try {
        Transaction tx(db);
        failure = kWriteExchangeWarning;
        const auto tables = db.tableNames();
        for (const TableDef* t : kindTables(k))
            if (hasTableIn(tables, t->name)) db.executeScript("DROP TABLE " + quoteIdentifier(t->name));
        failure = kCreateExchangeTableWarning;
        for (const TableDef* t : kindTables(k)) db.executeScript(t->createSql);

        failure = k.writeFailureWarning;
        const std::string* key = item ? &*item : nullptr;
        const char* keyField = item ? k.key : nullptr;
        int nameRows = 0;
        if (k.hasNames()) nameRows = sourceCount(user, countSql(userTable(k.nameTable), keyField), key);
        if (item && nameRows == 0) throw SourceFailure("no such item");
        const int total = nameRows + sourceCount(user, countSql(items, keyField), key);
        int done = 0;
        if (progress) progress(0, total);
        auto rowDone = [&] {
            if (progress) progress(++done, total);
        };
        RecNoSequence recNo(1);
        if (k.hasNames()) {
            const TableDef& nameTable = userTable(k.nameTable);
            Statement from = sourceQuery(user, selectSql(nameTable, keyField, false), key);
            Statement insert = insertStatement(db, nameTable);
            result.rows += appendRows(from, insert, nameTable, recNo, rowDone);
        }
        Statement from = sourceQuery(user, selectSql(items, keyField, true), key);
        Statement insert = insertStatement(db, items);
        result.rows += appendRows(from, insert, items, recNo, rowDone);
        tx.commit();
    } catch (const SourceFailure& cause) {
        base::logCause(cause);
        return fail(k.sourceTableWarning);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return fail(failure);
    }
    db.close();
    try {
        temp->commit(result.file, exists);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        return fail(exists ? kWriteExchangeWarning : kCreateExchangeWarning);
    }
    names.count = result.rows;
    result.outcome = ExchangeOutcome::Done;
    messages.inform(item ? k.writtenOne(names) : k.writtenAll(names));
    return result;
}

// ---- opening a source ----

std::optional<ImportSource> openImportSource(const ExchangeKind& kind, const fs::path& file, SourceType type,
                                             base::Messages& messages) {
    auto opened = openSource(kind, file, type, Stage::Pick, messages);
    if (!opened) return std::nullopt;
    std::vector<std::string> items;
    int refused = 0;
    if (kind.hasNames()) {
        try {
            items = itemNames(opened->db, kind, refused);
        } catch (const std::exception& cause) {
            base::logCause(cause);
            messages.warn(type == SourceType::ExchangeFile ? kind.listFailureExchange : kind.listFailureUser);
            return std::nullopt;
        }
    }
    return ImportSource(kind, type, file, std::move(items), refused);
}

// ---- importing ----

ImportResult importItem(Database& user, const ImportSource& source, std::string_view itemName,
                        const std::string& userName, base::Messages& messages, const ExchangeProgress& progress) {
    const ExchangeKind& k = source.kind();
    if (!k.hasNames()) return importFoodList(user, source, userName, messages, progress);
    const std::string item(itemName);
    ExchangeNames names = sourceNames(source, userName);
    names.item = base::upper(item);
    return runImport(user, source, k.confirmOne(names), k.readFailureOne, k.writeFailureOne, messages,
                     [&](Database& src, ImportResult& result) -> std::string {
        if (sourceCount(src, countSql(userTable(k.nameTable), nullptr), nullptr) == 0) {
            messages.inform(k.nothingOne(names));
            result.outcome = ExchangeOutcome::Nothing;
            return {};
        }
        // A name the rule refuses is never offered; asked for all the same, the source is off.
        if (!base::isNameText(item, k.maxName)) throw SourceFailure("name refused");
        if (nameTaken(user, k, item)) {
            messages.inform(k.clash(names));
            result.outcome = ExchangeOutcome::Refused;
            result.skipped = 1;
            return {};
        }
        ImportStatements st(user, k);
        const int total = sourceCount(src, countSql(st.items, k.key), &item);
        int done = 0;
        if (progress) progress(0, total);
        if (!copyItem(user, src, k, st, item, [&] {
                if (progress) progress(++done, total);
            }))
            throw SourceFailure("no such item");
        result.outcome = ExchangeOutcome::Done;
        result.imported = 1;
        return k.importedOne(names);
    });
}

ImportResult importAll(Database& user, const ImportSource& source, const std::string& userName,
                       base::Messages& messages, const ExchangeProgress& progress) {
    const ExchangeKind& k = source.kind();
    if (!k.hasNames()) return importFoodList(user, source, userName, messages, progress);
    ExchangeNames names = sourceNames(source, userName);
    return runImport(user, source, k.confirmAll(names), k.readFailureAll, k.writeFailureAll, messages,
                     [&](Database& src, ImportResult& result) -> std::string {
        int refused = 0;
        const std::vector<std::string> items = fromSource([&] { return itemNames(src, k, refused); });
        if (items.empty() && refused == 0) {
            messages.inform(k.nothingAll(names));
            result.outcome = ExchangeOutcome::Nothing;
            return {};
        }
        const int total = static_cast<int>(items.size()) + refused;
        int done = 0;
        auto step = [&](int n) {
            const int next = std::min(total, done + n);
            if (next == done) return;
            done = next;
            if (progress) progress(done, total);
        };
        if (progress) progress(0, total);
        ImportStatements st(user, k);
        // The free names, each with its first name row.
        std::vector<std::string> wanted;
        for (const auto& item : items)
            if (!nameTaken(user, k, item)) wanted.push_back(item);
        result.skipped = refused + static_cast<int>(items.size() - wanted.size());
        step(result.skipped);
        Statement nameRow = sourceQuery(src, selectSql(st.names, k.key, false) + " LIMIT 1", nullptr);
        for (const auto& item : wanted) {
            fromSource([&] {
                nameRow.reset();
                nameRow.bind(1, item);
            });
            if (!nextSourceRow(nameRow)) throw SourceFailure("the item went");
            appendRow(nameRow, st.insertName, std::nullopt);
        }
        // Their item rows in one pass over the source's table (it has no index to find one
        // item's rows by), in name order and each item's RecNo order: each item's rows follow
        // the user's last RecNo and the item before, as when imported one by one.
        const std::unordered_set<std::string> free(wanted.begin(), wanted.end());
        const auto fields = copiedFields(st.items);
        const int keyColumn = static_cast<int>(
            std::find_if(fields.begin(), fields.end(), [&](const std::string& f) { return sameName(f, k.key); }) -
            fields.begin());
        RecNoSequence recNo(user, st.items.name);
        Statement rows = sourceQuery(
            src, selectSql(st.items, nullptr, false) + " ORDER BY " + quoteIdentifier(k.key) + ", RecNo", nullptr);
        std::optional<std::string> current;
        bool copying = false;
        while (nextSourceRow(rows)) {
            std::string key = rows.isNull(keyColumn) ? std::string() : rows.text(keyColumn);
            if (!current || key != *current) {
                if (copying) step(1);
                copying = !rows.isNull(keyColumn) && free.count(key) > 0;
                current = std::move(key);
            }
            if (copying) appendRow(rows, st.insertItem, recNo.next());
        }
        step(total);
        result.imported = static_cast<int>(wanted.size());
        names.count = result.imported;
        result.outcome = result.imported > 0 ? ExchangeOutcome::Done : ExchangeOutcome::Refused;
        return refusedNamesLine(refused) + (result.imported > 0 ? k.importedAll(names) : k.noneImported(names));
    });
}

} // namespace kestrova::store
