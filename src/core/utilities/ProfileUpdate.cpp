#include "utilities/ProfileUpdate.h"

#include "base/Numbers.h"
#include "store/Database.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace kestrova::utilities {

bool writeProfileValue(store::Database& db, users::UserProfile& profile, users::ProfileValue value, double stored) {
    const users::ValueDef& def = users::valueDef(value);
    try {
        store::Transaction tx(db);
        auto st = db.prepare("UPDATE UserPersonalInfo SET " + store::quoteIdentifier(def.column) + " = ?1");
        if (def.kind == users::NumberKind::Whole)
            st.bind(1, static_cast<std::int64_t>(std::llround(stored)));
        else
            st.bind(1, stored);
        st.run();
        if (db.changes() < 1) return false;
        tx.commit();
    } catch (const std::exception&) {
        return false;
    }
    profile[value] = def.kind == users::NumberKind::Whole ? static_cast<double>(std::llround(stored)) : stored;
    return true;
}

double roundedAsShown(double value, int decimals) {
    const std::string text = base::fixed(value, decimals);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

} // namespace kestrova::utilities
