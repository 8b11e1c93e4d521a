#include "history/HistoryIndexes.h"

#include "store/Database.h"

namespace kestrova::history {

bool ensureHistoryIndexes(store::Database& db) {
    static constexpr const char* kTables[] = {"UserIntakeTracking", "UserWeightMeasureTracking", "UserActivityTracking"};
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        try {
            if (!db.hasTable(kTables[i])) {
                all = false;
                continue;
            }
            // A (LoginDate, RecNo) index also hands a day's rows over in record order.
            db.executeScript(std::string("CREATE INDEX IF NOT EXISTS ") + kHistoryIndexes[i] + " ON " + kTables[i] +
                             " (LoginDate, RecNo)");
        } catch (const std::exception&) {
            all = false;
        }
    }
    return all;
}

} // namespace kestrova::history
