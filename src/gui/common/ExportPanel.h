#pragma once
// The export progress panel of a screen that exports (PanelExport with ProgressBarExport and
// TimerExport): shown while an export writes its file and for about 1.25 s after it, the
// screen staying responsive meanwhile.

#include "history/Exports.h"

#include <QFrame>

class QProgressBar;
class QTimer;

namespace kestrova::gui {

class ExportPanel : public QFrame, public history::ExportProgress {
public:
    explicit ExportPanel(QWidget* screen);

    void begin() override;
    // Waits with the timer until the counter passes 1000 (250, 500, 750, 1000, 1250).
    void written() override;
    void end() override;

    int counter() const { return counter_; }
    QTimer* timer() const { return timer_; }

private:
    void TimerExportTimer();
    QProgressBar* bar_;
    QTimer* timer_;
    int counter_ = 0;
};

} // namespace kestrova::gui
