/*
 * Wraps the SQLCipher C API: a process-wide key, prepared statements, opening and creating keyed
 * files, record numbering, scoped transactions and a temporary page cache. The key is stored once
 * (from the environment, kestrova.conf or setKey) and every open reads it first, keys the
 * connection and proves it with a first read. Statements come only from Database::prepare and
 * share its raw handle, so a Database must outlive its Statements. Writes through run() and
 * executeScript() pass crash points before and after, which Transaction inherits. RecNoSequence
 * counts on from nextRecNo() and, once that cannot go on, fills the gaps between the numbers in
 * use.
 */
#include "store/Database.h"

#include "base/ConfigFile.h"
#include "base/Log.h"
#include "base/Text.h"
#include "store/CrashPoints.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <limits>
#include <cstdlib>

namespace kestrova::store {

namespace {

// The one key of the process, shared by readKeySetting, setKey and key(); empty means no key is
// loaded.
std::string& keyStorage() {
    static std::string k;
    return k;
}


} // namespace

// A non-empty KESTROVA_DB_KEY wins over the file; an empty one falls through to kestrova.conf.
KeySetting readKeySetting(const std::filesystem::path& programFolder) {
    if (const char* env = std::getenv("KESTROVA_DB_KEY"); env && *env) {
        keyStorage() = env;
        return KeySetting::Loaded;
    }
    std::string value;
    // Each failed read maps to its own KeySetting; only Found goes on to use the value.
    switch (base::readConfigValue(programFolder / kKeySettingFile, "DatabaseKey", value)) {
    case base::ConfigRead::FileMissing: return KeySetting::FileMissing;
    case base::ConfigRead::NotAFile: return KeySetting::NotAFile;
    case base::ConfigRead::Unreadable: return KeySetting::Unreadable;
    case base::ConfigRead::NotSet: return KeySetting::NoKey;
    case base::ConfigRead::Found: break;
    }
    // "DatabaseKey=" with nothing after it counts as no key and leaves any key already stored in
    // place.
    if (value.empty()) return KeySetting::NoKey;
    keyStorage() = value;
    base::addSecret(value);
    return KeySetting::Loaded;
}

bool loadKeySetting(const std::filesystem::path& programFolder) {
    return readKeySetting(programFolder) == KeySetting::Loaded;
}

void setKey(std::string k) {
    base::addSecret(k);
    keyStorage() = std::move(k);
}

// Throwing here makes every open fail before a file is touched when no key was loaded.
const std::string& key() {
    if (keyStorage().empty())
        throw DbError("no database key is set");
    return keyStorage();
}

// The cast to unsigned char keeps bytes above 127 valid arguments for std::tolower.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Embedded quotes are doubled: a"b becomes "a""b".
std::string quoteIdentifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

namespace {
// The engine counts a text in characters (a lead byte with the continuation bytes after it,
// never fewer bytes than a character of base::startOfText) and a blob in bytes (at most four to
// a character): four units a character, and one more character to tell a longer text.
std::string textStartLength(std::size_t characters) { return std::to_string(4 * (characters + 1)); }
} // namespace

// With 10 characters this gives substr("Col", 1, 44): four units for each of the 11 characters
// counted.
std::string textStartSql(std::string_view column, std::size_t characters) {
    return "substr(" + quoteIdentifier(column) + ", 1, " + textStartLength(characters) + ")";
}

// With 10 characters this is true where length("Col") exceeds 44, i.e. where textStartSql cut
// something off.
std::string textCutSql(std::string_view column, std::size_t characters) {
    return "(length(" + quoteIdentifier(column) + ") > " + textStartLength(characters) + ")";
}

// ---------------------------------------------------------------- Statement

Statement::Statement(Statement&& o) noexcept : db_(o.db_), stmt_(o.stmt_) { o.stmt_ = nullptr; }

// The statement held so far is finalized before the other's is taken; the source is left with a
// null statement, which finalizing ignores.
Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        sqlite3_finalize(stmt_);
        db_ = o.db_;
        stmt_ = o.stmt_;
        o.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// Reports the connection's latest error, so call it right after the failing call.
void Statement::fail() const { throw DbError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_)); }

Statement& Statement::bind(int index, std::nullptr_t) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) fail();
    return *this;
}
Statement& Statement::bind(int index, std::int64_t v) {
    if (sqlite3_bind_int64(stmt_, index, v) != SQLITE_OK) fail();
    return *this;
}
Statement& Statement::bind(int index, double v) {
    if (sqlite3_bind_double(stmt_, index, v) != SQLITE_OK) fail();
    return *this;
}
Statement& Statement::bind(int index, std::string_view v) {
    // SQLITE_TRANSIENT has the engine copy the bytes, so the viewed text need not outlive the
    // bind.
    if (sqlite3_bind_text(stmt_, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) != SQLITE_OK) fail();
    return *this;
}
// An empty Value binds NULL; every other alternative goes to the overload of its own type.
Statement& Statement::bind(int index, const Value& v) {
    std::visit([&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) bind(index, nullptr);
        else bind(index, x);
    }, v);
    return *this;
}
// Binds in order from parameter 1; parameters beyond the list stay as they were.
Statement& Statement::bindAll(std::initializer_list<Value> values) {
    int i = 1;
    for (const auto& v : values) bind(i++, v);
    return *this;
}

// The message and code are read before the reset so the reset cannot replace them.
bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    std::string msg = sqlite3_errmsg(db_);
    int code = sqlite3_extended_errcode(db_);
    sqlite3_reset(stmt_);
    throw DbError(msg, code);
}

// A point before and after lets a test stop the process just before the write and just after it.
void Statement::run() {
    crash::point();
    while (step()) {}
    crash::point();
}

// Bindings are cleared as well, so a reused statement starts with every parameter NULL.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::columnName(int col) const {
    const char* n = sqlite3_column_name(stmt_, col);
    return n ? n : "";
}

// A linear search; with two columns of the same name the first one wins.
int Statement::columnIndex(std::string_view name) const {
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        if (sameName(sqlite3_column_name(stmt_, i), name)) return i;
    return -1;
}

int Statement::requireColumn(std::string_view name) const {
    int i = columnIndex(name);
    if (i < 0) throw DbError("no such column: " + std::string(name));
    return i;
}

bool Statement::isNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

// Copying by byte count keeps text that holds zero bytes whole.
std::string Statement::text(int col) const {
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    if (!t) return {};
    return std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)));
}

std::int64_t Statement::integer(int col) const {
    // Values stored as reals (e.g. 2.0 in an INTEGER field) read as their whole part.
    if (sqlite3_column_type(stmt_, col) == SQLITE_FLOAT) {
        // A real beyond the whole numbers (or not a number) reads as the nearest one there is.
        const double d = sqlite3_column_double(stmt_, col);
        // NaN has no whole part and reads as 0.
        if (std::isnan(d)) return 0;
        // The literal is 2^63 as a double, one past the largest int64, so anything at or above it
        // is clamped.
        if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
        // Conversion truncates toward zero: 2.9 reads as 2 and -2.9 as -2.
        return static_cast<std::int64_t>(d);
    }
    return sqlite3_column_int64(stmt_, col);
}

double Statement::real(int col) const { return sqlite3_column_double(stmt_, col); }

Value Statement::value(int col) const {
    switch (sqlite3_column_type(stmt_, col)) {
    case SQLITE_NULL: return std::monostate{};
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, col));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, col);
    // Text and blob both read through text().
    default: return text(col);
    }
}

// ---------------------------------------------------------------- Database

Database::Database(Database&& o) noexcept : db_(o.db_), path_(std::move(o.path_)), vouchedVersion_(o.vouchedVersion_) {
    // The source keeps no handle, so its destructor closes nothing.
    o.db_ = nullptr;
    o.vouchedVersion_.reset();
}

Database& Database::operator=(Database&& o) noexcept {
    if (this != &o) {
        // The connection held so far is closed before the other one is taken over.
        close();
        db_ = o.db_;
        path_ = std::move(o.path_);
        vouchedVersion_ = o.vouchedVersion_;
        o.db_ = nullptr;
        o.vouchedVersion_.reset();
    }
    return *this;
}

Database::~Database() { close(); }

void Database::close() {
    // A closed connection vouches for nothing.
    vouchedVersion_.reset();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

std::int64_t Database::dataVersion() {
    Statement st = prepare("PRAGMA data_version");
    st.step();
    return st.integer(0);
}

// True only while open and no other connection has committed since the vouch was given.
bool Database::derivedDataVouched() {
    return vouchedVersion_ && isOpen() && dataVersion() == *vouchedVersion_;
}

Database Database::openWithFlags(const std::filesystem::path& path, int flags) {
    // Reading the key first means a missing key throws before sqlite3_open_v2 can create anything.
    const std::string& k = key();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The engine may hand back a handle even when opening fails; it is closed before throwing.
        std::string msg = db ? sqlite3_errmsg(db) : "cannot open database";
        sqlite3_close_v2(db);
        throw DbError(msg, rc);
    }
    sqlite3_extended_result_codes(db, 1);
    // A locked file is waited for up to 2000 ms before the call fails with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    if (sqlite3_key(db, k.data(), static_cast<int>(k.size())) != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        throw DbError(msg);
    }
    Database d(db, path);
    // With the wrong key (or no encryption) the first read fails: "file is not a database".
    d.prepare("SELECT count(*) FROM sqlite_master").step();
    return d;
}

Database Database::create(const std::filesystem::path& path) {
    std::error_code ec;
    // An empty file is one made beforehand under a name of its own (see SafeFiles.h).
    if (std::filesystem::exists(path, ec) &&
        !(std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0))
        throw DbError("file already exists: " + path.string());
    Database d = openWithFlags(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Writing the header makes the file exist on disk, encrypted from its first page.
    d.executeScript("PRAGMA user_version = 0; CREATE TABLE kestrova_init(x); DROP TABLE kestrova_init;");
    return d;
}

Database Database::open(const std::filesystem::path& path, OpenMode mode) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw DbError("no such file: " + path.string(), kCantOpen);
    // Untouched opens go through a URI so that immutable=1 can be passed.
    if (mode == OpenMode::Untouched) {
        // A URI with immutable=1; the characters a URI gives a meaning are written as escapes.
        std::string uri = "file:";
        for (const unsigned char c : path.string()) {
            // For example "/data/a#1.db" becomes "file:/data/a%231.db?immutable=1", so '#' cannot
            // start a fragment.
            if (c == '%' || c == '?' || c == '#' || c < 0x20) {
                // Room for '%', two hex digits and the terminator.
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", c);
                uri += escaped;
            } else {
                uri += static_cast<char>(c);
            }
        }
        Database d = openWithFlags(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        // path() reports the plain path rather than the URI that was opened.
        d.path_ = path;
        return d;
    }
    // Neither mode has SQLITE_OPEN_CREATE; the regular-file check above has already turned away a
    // missing file.
    return openWithFlags(path, mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
}

Statement Database::prepare(std::string_view sql) {
    if (!db_) throw DbError("database is not open");
    sqlite3_stmt* st = nullptr;
    // Only the first statement of `sql` is prepared; any text after it is ignored.
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &st, nullptr);
    if (rc != SQLITE_OK) throw DbError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
    // A null statement with SQLITE_OK means the text held only blanks or comments.
    if (!st) throw DbError("empty statement");
    return Statement(db_, st);
}

void Database::execute(std::string_view sql, std::initializer_list<Value> params) {
    Statement st = prepare(sql);
    st.bindAll(params);
    st.run();
}

void Database::insertRow(std::string_view table, const std::vector<std::string>& columns,
                         const std::vector<Value>& values) {
    // Columns {"Name", "Qty"} give INSERT INTO "T" ("Name", "Qty") VALUES (?, ?), with values
    // bound at 1 and 2.
    if (columns.size() != values.size()) throw DbError("insert: columns and values differ in number");
    std::string names, marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names += (i ? ", " : "") + quoteIdentifier(columns[i]);
        marks += i ? ", ?" : "?";
    }
    Statement st = prepare("INSERT INTO " + quoteIdentifier(table) + " (" + names + ") VALUES (" + marks + ")");
    for (std::size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i + 1), values[i]);
    st.run();
}

std::int64_t Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

void Database::executeScript(std::string_view sql) {
    if (!db_) throw DbError("database is not open");
    // A copy, because sqlite3_exec needs terminated text and a string_view may have no terminator.
    std::string text(sql);
    // The points cover the whole script, not each statement within it.
    crash::point();
    char* err = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        // The text handed back by sqlite3_exec is preferred and freed with sqlite3_free.
        std::string msg = err ? err : sqlite3_errmsg(db_);
        sqlite3_free(err);
        throw DbError(msg, sqlite3_extended_errcode(db_));
    }
    crash::point();
}

std::vector<std::string> Database::tableNames() {
    std::vector<std::string> names;
    // The underscore is escaped because LIKE treats a bare '_' as any one character.
    Statement st = prepare("SELECT name FROM sqlite_master WHERE type = 'table' "
                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid");
    while (st.step()) names.push_back(st.text(0));
    return names;
}

bool Database::hasTable(std::string_view name) {
    for (const auto& t : tableNames())
        if (sameName(t, name)) return true;
    return false;
}

std::vector<ColumnInfo> Database::columns(std::string_view table) {
    std::vector<ColumnInfo> cols;
    Statement st = prepare("PRAGMA table_info(" + quoteIdentifier(table) + ")");
    while (st.step()) cols.push_back({st.text("name"), st.text("type")});
    return cols;
}

bool Database::hasColumn(std::string_view table, std::string_view column) {
    for (const auto& c : columns(table))
        if (sameName(c.name, column)) return true;
    return false;
}

std::int64_t Database::nextRecNo(std::string_view table) {
    // The last row in RecNo order, as the files have always numbered their rows; a text or
    // blob is no number.
    const std::string t = quoteIdentifier(table);
    Statement st = prepare("SELECT RecNo FROM " + t + " WHERE typeof(RecNo) IN ('integer', 'real') ORDER BY RecNo DESC LIMIT 1");
    // A table with no numeric RecNo starts at 1.
    if (!st.step()) return 1;
    constexpr double kLimit = 9223372036854775807.0;  // 2^63: the first real past every whole number
    const Value last = st.value(0);
    // An integer 5 gives 6; the largest int64 has no successor and goes to the gap search.
    if (const auto* i = std::get_if<std::int64_t>(&last); i && *i < std::numeric_limits<std::int64_t>::max())
        return *i + 1;
    // Near 2^63 doubles lie 1024 apart, so this bound keeps floor(d) + 1 within int64: 7.5 gives
    // 8, -3.5 gives -3.
    if (const auto* d = std::get_if<double>(&last); d && *d >= -kLimit && *d < kLimit - 1024)
        return static_cast<std::int64_t>(std::floor(*d)) + 1;
    // The largest number cannot be counted on from: the smallest positive one no row has.
    Statement used = prepare("SELECT RecNo FROM " + t + " WHERE typeof(RecNo) = 'integer' AND RecNo > 0 ORDER BY RecNo");
    std::int64_t free = 1;
    // Rows 1, 1, 2, 4 give 3: a repeat below `free` is skipped and the first number above it ends
    // the search.
    while (used.step()) {
        const std::int64_t n = used.integer(0);
        if (n == free) ++free;
        else if (n > free) break;
    }
    return free;
}

std::int64_t Database::changes() const { return sqlite3_changes(db_); }

RecNoSequence::RecNoSequence(Database& db, std::string_view table) : db_(&db), table_(table) {
    // Counting goes on from here unless the check below finds rows at or above it.
    next_ = db.nextRecNo(table);
    // nextRecNo fell back on a free number below rows that are there: go on filling.
    Statement above = db.prepare("SELECT 1 FROM " + quoteIdentifier(table) +
                                 " WHERE typeof(RecNo) IN ('integer', 'real') AND RecNo >= ?1 LIMIT 1");
    above.bind(1, next_);
    // When nextRecNo fell back on a gap, filling starts now so that later numbers also avoid rows
    // above that gap.
    if (above.step()) startFilling(std::nullopt);
}

void RecNoSequence::startFilling(std::optional<std::int64_t> taken) {
    // The numbers in use, read once: those given from here on lie in the gaps between them.
    used_.clear();
    Statement st = db_->prepare("SELECT RecNo FROM " + quoteIdentifier(table_) +
                                " WHERE typeof(RecNo) = 'integer' AND RecNo > 0 ORDER BY RecNo");
    while (st.step()) used_.push_back(st.integer(0));
    // `taken` is the largest int64, so appending it keeps used_ ascending.
    if (taken) used_.push_back(*taken);  // given, not yet written
    filling_ = true;
    at_ = 0;
    // Filling always starts again from 1.
    next_ = 1;
    skipUsed();
}

void RecNoSequence::skipUsed() {
    // Used 1, 2, 4 with next_ at 1 leave next_ at 3 and at_ on the 4.
    for (; at_ < used_.size() && used_[at_] <= next_; ++at_) {
        if (used_[at_] != next_) continue;
        if (next_ == std::numeric_limits<std::int64_t>::max()) throw DbError("no record number is free");
        ++next_;
    }
}

std::int64_t RecNoSequence::next() {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t n = next_;
    if (filling_) {
        if (n == kLargest) throw DbError("no record number is free");
        ++next_;
        skipUsed();
        return n;
    }
    // The largest number is still given once; after it the sequence fills gaps, listing this one
    // as used.
    if (n == kLargest) {
        // Only the counting constructor leaves db_ null, and it has no table to look for gaps in.
        if (!db_) throw DbError("no record number is free");
        // The largest number is this one: the free ones from the start follow.
        startFilling(n);
        return n;
    }
    ++next_;
    return n;
}

bool Database::inTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

// ---------------------------------------------------------------- Transaction

// Inside another transaction a savepoint stands in, so that operations compose: an inner one
// that fails undoes only itself, and nothing is final before the outermost commit.
Transaction::Transaction(Database& db) : db_(db), nested_(!sqlite3_get_autocommit(db.handle())) {
    // BEGIN IMMEDIATE takes the write lock at once, so writes inside cannot meet a busy lock
    // partway through.
    db_.executeScript(nested_ ? "SAVEPOINT kestrova_nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (active_) {
        try {
            // ROLLBACK TO leaves the savepoint open, so RELEASE follows; with one name at every
            // depth the innermost is meant. Errors are swallowed because a destructor may run
            // during unwinding.
            db_.executeScript(nested_ ? "ROLLBACK TO kestrova_nested; RELEASE kestrova_nested" : "ROLLBACK");
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    // When the commit throws, active_ stays true and the destructor rolls back.
    db_.executeScript(nested_ ? "RELEASE kestrova_nested" : "COMMIT");
    active_ = false;
}

// ---------------------------------------------------------------- WholeFileCache

WholeFileCache::WholeFileCache(Database& db, bool wanted) : db_(db) {
    if (!wanted) return;
    try {
        auto number = [&](const char* pragma) {
            Statement st = db_.prepare(std::string("PRAGMA ") + pragma);
            return st.step() ? st.integer(0) : 0;
        };
        const std::int64_t usual = number("cache_size");
        // 10000 pages of 4096 bytes give 40,960,000 bytes, so the size set below is -(40000 +
        // 2048) KiB.
        const std::int64_t bytes = std::min(kMaxBytes, number("page_count") * number("page_size"));
        // A negative size counts KiB; a little room above the file for the pages work adds.
        db_.executeScript("PRAGMA cache_size = " + std::to_string(-(bytes / 1024 + 2048)));
        // The usual size is kept only once the new one is set, so a failure leaves the destructor
        // with nothing to restore.
        usual_ = usual;
    } catch (const DbError&) {
        // Only slower.
    }
}

WholeFileCache::~WholeFileCache() {
    if (!usual_) return;
    try {
        // shrink_memory hands back the memory the larger cache held.
        db_.executeScript("PRAGMA cache_size = " + std::to_string(*usual_) + "; PRAGMA shrink_memory");
    } catch (...) {
    }
}

} // namespace kestrova::store
