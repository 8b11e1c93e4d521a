#include "gui/common/Widgets.h"

#include "session/AppState.h"
#include "session/Session.h"
#include "session/Settings.h"

#include <QEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QWidget>

namespace kestrova::gui {

namespace {
const char* kLinkGreen = "#1f8a3b";
const char* kLinkRed = "#d3202e";
} // namespace

const QString& commonStyleSheet() {
    static const QString sheet = QStringLiteral(R"(
QWidget { font-family: "DejaVu Sans"; font-size: 10pt; color: #1d2b36; }
QDialog, QMainWindow, QWidget#ScreenBody { background: #eef2f5; }
QFrame#HeaderBand {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0f2c44, stop:1 #1d5f83);
    border: none;
}
QFrame#HeaderBand QLabel { color: #ffffff; background: transparent; }
QFrame[panel="true"] {
    background: #ffffff; border: 1px solid #c9d4dd; border-radius: 10px;
}
QLabel[heading="true"] { font-size: 15pt; font-weight: bold; color: #12324a; }
QLabel[note="true"] { color: #44525e; }
QPushButton[glow="true"] {
    color: #ffffff; font-weight: bold; padding: 6px 14px; min-height: 30px;
    border: 1px solid #174e73; border-radius: 9px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a9fd6, stop:0.5 #2b7db5, stop:1 #1d6497);
}
QPushButton[glow="true"]:hover {
    border: 2px solid #8fd8ff;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6bb8ea, stop:0.5 #3b92cc, stop:1 #2674aa);
}
QPushButton[glow="true"]:pressed { background: #1a5a88; }
QPushButton[glow="true"][accent="green"] {
    border-color: #1f6b34;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5cc878, stop:0.5 #34a552, stop:1 #278a41);
}
QPushButton[glow="true"][accent="green"]:hover {
    border: 2px solid #b9f5c8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #78d891, stop:0.5 #45b862, stop:1 #2f9a4b);
}
QPushButton[glow="true"][accent="red"] {
    border-color: #7a1f24;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e0676d, stop:0.5 #c7414a, stop:1 #a9303a);
}
QPushButton[glow="true"][accent="red"]:hover {
    border: 2px solid #ffc2c6;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ec8388, stop:0.5 #d5525a, stop:1 #b93a44);
}
QPushButton[glow="true"]:disabled {
    color: #e8edf1; border-color: #9aa7b1;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #bcc7cf, stop:1 #a3b0ba);
}
QGroupBox {
    font-weight: bold; color: #12324a; border: 1px solid #c9d4dd; border-radius: 8px;
    margin-top: 14px; padding: 10px 8px 6px 8px; background: #f8fafb;
}
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }
QLineEdit, QComboBox, QDateEdit { background: #ffffff; border: 1px solid #b7c4ce; border-radius: 5px; padding: 3px; }
)");
    return sheet;
}

void applyCommonLook(QWidget* screen) { screen->setStyleSheet(commonStyleSheet()); }

void styleGlowButton(QPushButton* button, const char* accent) {
    button->setProperty("glow", true);
    button->setProperty("accent", QString::fromLatin1(accent));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

QPushButton* makeGlowButton(QWidget* parent, const QString& objectName, const QString& caption, const char* accent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    styleGlowButton(b, accent);
    return b;
}

LinkLabel::LinkLabel(const QString& objectName, const QString& text, QWidget* parent, Kind kind)
    : QLabel(text, parent), kind_(kind) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover, true);
    // With a buddy a label treats "&&" as an escaped "&", as buttons do.
    if (text.contains(u'&')) setBuddy(this);
    restyle();
}

void LinkLabel::setHovered(bool on) {
    if (hovered_ == on) return;
    hovered_ = on;
    restyle();
    emit hoverChanged(on);
}

void LinkLabel::restyle() {
    QString css;
    if (kind_ == Kind::Link) {
        css = hovered_ ? QStringLiteral("color: %1; font-weight: bold; text-decoration: underline;").arg(kLinkRed)
                       : QStringLiteral("color: %1; font-weight: bold; text-decoration: none;").arg(kLinkGreen);
    } else {
        css = hovered_ ? QStringLiteral("color: %1; font-weight: bold; background: transparent;").arg("#7ee08f")
                       : QStringLiteral("color: #ffffff; font-weight: normal; background: transparent;");
    }
    setStyleSheet(css);
    QFont f = font();
    f.setBold(hovered_ || kind_ == Kind::Link);
    f.setUnderline(hovered_ && kind_ == Kind::Link);
    setFont(f);
}

void LinkLabel::enterEvent(QEnterEvent* e) {
    setHovered(true);
    QLabel::enterEvent(e);
}

void LinkLabel::leaveEvent(QEvent* e) {
    setHovered(false);
    QLabel::leaveEvent(e);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void placeFullSizeScreen(QWidget* screen, session::AppState& state) {
    screen->setMinimumSize(kScreenWidth, kScreenHeight);
    screen->resize(kScreenWidth, kScreenHeight);
    screen->move(state.windowLeft, state.windowTop);
    if (state.settings.maximised)
        screen->setWindowState(screen->windowState() | Qt::WindowMaximized);
    else
        screen->setWindowState(screen->windowState() & ~Qt::WindowMaximized);
}

WindowStateRecorder::WindowStateRecorder(QWidget* screen, session::AppState& state)
    : QObject(screen), screen_(screen), state_(state) {
    screen->installEventFilter(this);
}

void WindowStateRecorder::record() {
    if (!screen_->isVisible()) return;
    const bool maximised = screen_->isMaximized();
    if (maximised != state_.settings.maximised) {
        state_.settings.maximised = maximised;
        session::writeSetting(state_, session::SettingFile::UsrWin);
    }
}

bool WindowStateRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == screen_) {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Resize:
        case QEvent::WindowStateChange: record(); break;
        case QEvent::Move:
            if (screen_->isVisible() && !screen_->isMaximized() && !screen_->isMinimized()) {
                state_.windowLeft = screen_->x();
                state_.windowTop = screen_->y();
            }
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void trackFullSizeScreen(QWidget* screen, session::AppState& state) {
    placeFullSizeScreen(screen, state);
    new WindowStateRecorder(screen, state);
}

QHBoxLayout* beginModuleScreen(QWidget* screen, const session::AppState& state, QVBoxLayout*& root) {
    screen->setWindowTitle(QString::fromStdString(session::consoleCaption(state)));
    applyCommonLook(screen);
    root = new QVBoxLayout(screen);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* header = new QFrame(screen);
    header->setObjectName("HeaderBand");
    header->setFixedHeight(64);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(24, 8, 24, 8);
    root->addWidget(header);
    return row;
}

} // namespace kestrova::gui
