#pragma once
// Grows a database file and frees the space again, so that a compaction visibly shrinks it.

#include "store/Database.h"

namespace kestrova::test {

// 200 rows of 2000 letters, in few statements (each a crash point of the store); a run that
// ended between them leaves the table behind for the next to drop.
inline void addSlack(store::Database& db) {
    db.executeScript(
        "DROP TABLE IF EXISTS Slack; CREATE TABLE Slack (Filler TEXT); "
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
        "INSERT INTO Slack SELECT replace(hex(zeroblob(2000)), '00', char(97 + i % 26)) FROM n; "
        "DROP TABLE Slack");
}

} // namespace kestrova::test
