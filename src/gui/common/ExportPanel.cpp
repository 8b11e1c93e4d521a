#include "gui/common/ExportPanel.h"

#include "gui/common/Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrova::gui {

ExportPanel::ExportPanel(QWidget* screen) : QFrame(screen) {
    setObjectName("PanelExport");
    // A panel laid over the screen while the file is written. It carries the program's look
    // itself, as the message boxes do, whatever screen it is shown on.
    applyCommonLook(this);
    setProperty("panel", true);
    markOverlay(this);
    setFixedSize(343, 149);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(20, 20, 20, 20);
    auto* text = makeLabel(this, "LabelExport", Tr::tr("Exporting - Please wait......"), Role::Subheading);
    text->setAlignment(Qt::AlignCenter);
    col->addWidget(text);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("ProgressBarExport");
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    col->addWidget(bar_);
    timer_ = new QTimer(this);
    timer_->setObjectName("TimerExport");
    timer_->setInterval(250);
    connect(timer_, &QTimer::timeout, this, [this] { TimerExportTimer(); });
    hide();
}

void ExportPanel::begin() {
    counter_ = 0;
    bar_->setValue(0);
    QWidget* screen = parentWidget();
    // Centred on the screen it belongs to, in front of everything.
    move((screen->width() + 1) / 2 - 172, (screen->height() + 1) / 2 - 75);
    show();
    raise();
    repaint();
}

void ExportPanel::TimerExportTimer() {
    if (counter_ > 1000) {
        timer_->stop();
        return;
    }
    counter_ += 250;
}

void ExportPanel::written() {
    counter_ = 0;
    timer_->start();
    QEventLoop wait;
    while (counter_ <= 1000) {
        bar_->setValue(std::min(counter_, 1000));
        wait.processEvents(QEventLoop::WaitForMoreEvents);
    }
    bar_->setValue(1000);
}

void ExportPanel::end() {
    timer_->stop();
    hide();
}

} // namespace kestrova::gui
