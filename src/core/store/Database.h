#pragma once
// RAII access to an encrypted database file (SQLCipher C API).
// Every value reaches SQL as a bound parameter; table names only ever come from the
// program's own fixed lists.

#include "base/ConfigFile.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kestrova::store {

// Failure of the engine. what() keeps the engine's own text for tests and diagnostics;
// screens show their own message instead.
// The engine's code for a file that cannot be opened (SQLITE_CANTOPEN), and for a file another
// connection holds locked (SQLITE_BUSY).
inline constexpr int kCantOpen = 14;
inline constexpr int kBusy = 5;

class DbError : public std::runtime_error {
public:
    explicit DbError(const std::string& engineMessage, int code = 0)
        : std::runtime_error(engineMessage), code_(code) {}
    int code() const { return code_; }
private:
    int code_;
};

// The database key: a program setting read from kestrova.conf in the program folder
// ("DatabaseKey=..."), overridden by the environment variable KESTROVA_DB_KEY. The key is
// never logged or shown.
inline constexpr const char* kKeySettingFile = base::kConfigFileName;
using base::KeySetting;
KeySetting readKeySetting(const std::filesystem::path& programFolder);
// readKeySetting() == KeySetting::Loaded.
bool loadKeySetting(const std::filesystem::path& programFolder);
void setKey(std::string key);          // tests and tools
const std::string& key();              // throws DbError when no key is loaded

// Untouched: read-only and as it lies, leaving nothing beside it (no journal, no -wal or -shm
// file, no hot journal rolled back): for files that come from outside or are only looked at.
enum class OpenMode { ReadWrite, ReadOnly, Untouched };

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

struct ColumnInfo {
    std::string name;
    std::string declaredType;
};

class Database;

class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters are numbered from 1 as in SQLite.
    Statement& bind(int index, std::nullptr_t);
    Statement& bind(int index, std::int64_t v);
    Statement& bind(int index, int v) { return bind(index, static_cast<std::int64_t>(v)); }
    Statement& bind(int index, double v);
    Statement& bind(int index, std::string_view v);
    Statement& bind(int index, const char* v) { return bind(index, std::string_view(v)); }
    Statement& bind(int index, const std::string& v) { return bind(index, std::string_view(v)); }
    Statement& bind(int index, const Value& v);
    Statement& bindAll(std::initializer_list<Value> values);

    // Advances to the next row; false when done. Throws DbError on failure.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    int columnCount() const;
    std::string columnName(int col) const;
    // Index of a column by name without regard to case; -1 when absent.
    int columnIndex(std::string_view name) const;
    bool isNull(int col) const;
    bool isNull(std::string_view name) const { return isNull(requireColumn(name)); }

    // Null reads as 0 or empty text.
    std::string text(int col) const;
    std::int64_t integer(int col) const;
    double real(int col) const;
    // A date is stored as its day number (days since 30 Dec 1899).
    double date(int col) const { return real(col); }
    Value value(int col) const;

    std::string text(std::string_view name) const { return text(requireColumn(name)); }
    std::int64_t integer(std::string_view name) const { return integer(requireColumn(name)); }
    double real(std::string_view name) const { return real(requireColumn(name)); }
    double date(std::string_view name) const { return real(requireColumn(name)); }
    Value value(std::string_view name) const { return value(requireColumn(name)); }

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
    int requireColumn(std::string_view name) const;
    [[noreturn]] void fail() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

class Database {
public:
    Database() = default;
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // A new, empty encrypted file; fails when a file of that name exists and is not empty.
    static Database create(const std::filesystem::path& path);
    // An existing file, keyed and checked to be readable with the key.
    static Database open(const std::filesystem::path& path, OpenMode mode = OpenMode::ReadWrite);

    bool isOpen() const { return db_ != nullptr; }
    void close();
    const std::filesystem::path& path() const { return path_; }

    Statement prepare(std::string_view sql);
    // Runs one statement with the given parameters.
    void execute(std::string_view sql, std::initializer_list<Value> params = {});
    // Appends one row: "INSERT INTO table (columns) VALUES (?, ...)" with the values bound.
    // Table and column names come from the program's own lists.
    void insertRow(std::string_view table, const std::vector<std::string>& columns, const std::vector<Value>& values);
    // The row id of the last row this connection inserted.
    std::int64_t lastInsertRowId() const;
    // Runs SQL text without parameters (may hold several statements).
    void executeScript(std::string_view sql);

    // Ordinary tables in creation order.
    std::vector<std::string> tableNames();
    bool hasTable(std::string_view name);
    // Columns in table order; empty when the table does not exist.
    std::vector<ColumnInfo> columns(std::string_view table);
    bool hasColumn(std::string_view table, std::string_view column);

    // The next record number of a table: the last RecNo in RecNo order plus 1, or 1; numbers
    // only (a text RecNo is none). When the largest cannot be incremented, the smallest
    // positive number no row has.
    std::int64_t nextRecNo(std::string_view table);

    std::int64_t changes() const;
    // Whether a transaction of this connection is open.
    bool inTransaction() const;
    sqlite3* handle() const { return db_; }

    // The engine's count of commits other connections made to the file (PRAGMA data_version):
    // it stays the same while only this connection writes.
    std::int64_t dataVersion();
    // What is derived from the rows inside the file (the daily intake totals) is known to match
    // them as of `version` (a dataVersion() read before that was established): this
    // connection's own writes keep it so, another connection's commit ends it.
    void vouchForDerivedData(std::int64_t version) { vouchedVersion_ = version; }
    void vouchForDerivedData() { vouchedVersion_ = dataVersion(); }
    bool derivedDataVouched();

private:
    Database(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
    static Database openWithFlags(const std::filesystem::path& path, int flags);

    sqlite3* db_ = nullptr;
    std::filesystem::path path_;
    std::optional<std::int64_t> vouchedVersion_;
};

// The record numbers of the new rows of one table, one after another: from nextRecNo() on,
// and once the largest number is reached (or was already taken), the smallest positive numbers
// no row has, in order; never a number that wraps.
class RecNoSequence {
public:
    RecNoSequence(Database& db, std::string_view table);
    // Counts from `first` in a table that is new and gets only these rows.
    explicit RecNoSequence(std::int64_t first) : next_(first) {}
    std::int64_t next();

private:
    void startFilling(std::optional<std::int64_t> taken);
    void skipUsed();

    Database* db_ = nullptr;
    std::string table_;
    std::int64_t next_ = 1;
    bool filling_ = false;
    std::vector<std::int64_t> used_;  // while filling: the numbers in use, ascending
    std::size_t at_ = 0;              // the first of them above next_
};

// A scoped transaction: rolls back unless committed. Within another it is a savepoint.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();
private:
    Database& db_;
    bool nested_ = false;
    bool active_ = true;
};

// While it lives, the connection's page cache may hold the whole file (up to kMaxBytes), so
// that work reading the same pages several times (a whole-file check, then indexes and sums
// over the same tables) decrypts each page once, and sorts stay in memory; then the cache
// goes back to its usual size and gives the memory back.
class WholeFileCache {
public:
    static constexpr std::int64_t kMaxBytes = std::int64_t{256} << 20;
    // `wanted` false: the cache stays as it is.
    WholeFileCache(Database& db, bool wanted);
    WholeFileCache(const WholeFileCache&) = delete;
    WholeFileCache& operator=(const WholeFileCache&) = delete;
    ~WholeFileCache();
private:
    Database& db_;
    std::optional<std::int64_t> usual_;
};

// Case-insensitive comparison of ASCII names (table and field names).
bool sameName(std::string_view a, std::string_view b);
// Quotes an identifier from the program's own fixed lists for use in SQL text.
std::string quoteIdentifier(std::string_view name);

// The SQL for the start of a text column (a name from the fixed lists) that holds at least
// what base::startOfText(text, characters) keeps of it, so that a statement hands over no more
// of a text of any length than is shown. Ordered by these starts, rows keep the order of their
// whole texts wherever the starts differ; textCutSql is true where the start is not the whole.
std::string textStartSql(std::string_view column, std::size_t characters);
std::string textCutSql(std::string_view column, std::size_t characters);

} // namespace kestrova::store
