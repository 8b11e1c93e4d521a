#include "store/Compaction.h"

#include "store/Database.h"

namespace kestrova::store {

std::filesystem::path compactionTarget(const std::filesystem::path& file) {
    return file.parent_path() / ("Tmp" + file.filename().string());
}

bool compactUserFile(const std::filesystem::path& file, std::string* engineError) {
    namespace fs = std::filesystem;
    const fs::path target = compactionTarget(file);
    std::error_code ec;
    auto fail = [&](const std::string& why) {
        fs::remove(target, ec);
        if (engineError) *engineError = why;
        return false;
    };
    try {
        if (fs::exists(target) && !fs::remove(target))
            return fail("cannot remove " + target.string());
        Database::create(target).close();
        {
            // Attached files share the connection's mode, so the source opens read-write.
            Database db = Database::open(file, OpenMode::ReadWrite);
            // The export writes every table into a fresh file keyed with the same key.
            db.execute("ATTACH DATABASE ? AS compacted KEY ?", {target.string(), key()});
            db.prepare("SELECT sqlcipher_export('compacted')").step();
            db.executeScript("DETACH DATABASE compacted");
        }
        {
            // The copy must open with the key and pass the integrity check before it
            // replaces anything.
            Database check = Database::open(target, OpenMode::ReadOnly);
            Statement st = check.prepare("PRAGMA quick_check");
            if (!st.step() || st.text(0) != "ok") return fail("compacted copy failed its check");
        }
        fs::rename(target, file);
        return true;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

} // namespace kestrova::store
