#pragma once
// What the pages of the history screen work from: the run's settings (units, today), the
// logged-in user's history records, the user read-only (name, profile and display
// preferences the analyses compare with), and the print links' way to the report preview.

#include "gui/reports/FormPrintPreview.h"

namespace kestrova::session {
struct RunSettings;
class HistoryRecords;
class LoggedInUser;
} // namespace kestrova::session

namespace kestrova::gui {

struct HistorySource {
    const session::RunSettings& run;
    session::HistoryRecords& records;
    const session::LoggedInUser& user;
    ReportOpener printing;
};

} // namespace kestrova::gui
