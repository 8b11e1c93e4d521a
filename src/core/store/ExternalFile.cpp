#include "store/ExternalFile.h"

#include "store/Database.h"
#include "base/Numbers.h"

namespace kestrova::store {

ExternalCheck checkExternalFile(const std::filesystem::path& file) {
    try {
        Database db = Database::open(file, OpenMode::ReadOnly);
        {
            Statement st = db.prepare("PRAGMA quick_check");
            if (!st.step() || st.text(0) != "ok") return {false, "integrity check failed"};
        }
        Statement st = db.prepare("SELECT type, name, sql FROM sqlite_master");
        while (st.step()) {
            const std::string type = st.text(0);
            const std::string sql = st.text(2);
            if (type == "view" || type == "trigger") return {false, "holds a " + type + ": " + st.text(1)};
            if (type == "table" && base::upper(sql).rfind("CREATE VIRTUAL", 0) == 0)
                return {false, "holds a virtual table: " + st.text(1)};
        }
        return {true, {}};
    } catch (const std::exception& e) {
        return {false, e.what()};
    }
}

} // namespace kestrova::store
