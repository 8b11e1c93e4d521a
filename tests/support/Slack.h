#pragma once
// Grows a database file and frees the space again, so that a compaction visibly shrinks it.

#include "store/Database.h"

#include <string>

namespace kestrova::test {

inline void addSlack(store::Database& db) {
    db.executeScript("CREATE TABLE Slack (Filler TEXT)");
    auto st = db.prepare("INSERT INTO Slack VALUES (?)");
    for (int i = 0; i < 200; ++i) {
        st.bind(1, std::string(2000, static_cast<char>('a' + i % 26)));
        st.run();
        st.reset();
    }
    db.executeScript("DROP TABLE Slack");
}

} // namespace kestrova::test
