/*
 * Shows modal message boxes of four kinds or, in test mode, records them and answers questions
 * from a queue. The file-local show is the one path: in test mode it appends to gShown and pops
 * gAnswers; otherwise it builds a box with createDialog and runs it with exec. createDialog lays
 * out a standard icon, plain text in a scroll area and the program's glow buttons, sized to the
 * text within the screen. gTestMode, gAnswers and gShown are shared by every call and reset
 * together by setTestMode; BoxMessages routes the core messages through coreText into the same
 * four calls.
 */
#include "gui/common/MessageBox.h"

#include "gui/common/CoreText.h"
#include "gui/common/Widgets.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace kestrova::gui {

namespace {
bool gTestMode = false;
std::deque<bool> gAnswers;
std::deque<MessageBox::Shown> gShown;

QString boxTitle() {
    // With no display name set the title falls back to the fixed program name.
    return QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Kestrova")
                                                            : QApplication::applicationDisplayName();
}

QStyle::StandardPixmap iconOf(MessageBox::Kind kind) {
    switch (kind) {
    case MessageBox::Kind::Information: return QStyle::SP_MessageBoxInformation;
    case MessageBox::Kind::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageBox::Kind::Error: return QStyle::SP_MessageBoxCritical;
    case MessageBox::Kind::Question: return QStyle::SP_MessageBoxQuestion;
    }
    // Reached only by a value outside the four kinds.
    return QStyle::SP_MessageBoxInformation;
}

bool show(QWidget* parent, MessageBox::Kind kind, const QString& text) {
    if (gTestMode) {
        gShown.push_back({kind, text});
        // Information, warnings and errors have no answer to take; they count as accepted.
        if (kind != MessageBox::Kind::Question) return true;
        // An empty queue answers No, the same as the box's default button.
        if (gAnswers.empty()) return false;
        bool yes = gAnswers.front();
        gAnswers.pop_front();
        return yes;
    }
    // The unique_ptr deletes the box right after exec; the parent would otherwise keep it until
    // the parent itself is deleted.
    std::unique_ptr<QDialog> box(MessageBox::createDialog(parent, kind, text));
    const bool accepted = box->exec() == QDialog::Accepted;
    // Only a question reports how the box closed; other kinds return true even when closed by the
    // close box.
    return kind == MessageBox::Kind::Question ? accepted : true;
}
} // namespace

QDialog* MessageBox::createDialog(QWidget* parent, Kind kind, const QString& text) {
    auto* box = new QDialog(parent);
    box->setObjectName("MessageBox");
    box->setWindowTitle(boxTitle());
    box->setModal(true);
    applyCommonLook(box);
    auto* root = new QVBoxLayout(box);
    root->setContentsMargins(18, 16, 18, 14);
    root->setSpacing(14);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* icon = new QLabel(box);
    icon->setObjectName("LabelMessageIcon");
    const int iconSize = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    icon->setPixmap(box->style()->standardIcon(iconOf(kind), nullptr, box).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    row->addWidget(icon, 0, Qt::AlignTop);

    // The text keeps its own line breaks: never wrapped again, as wide as its longest line.
    auto* label = new QLabel(text);
    label->setObjectName("LabelMessageText");
    // Plain text: markup-like text is shown as typed, never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* scroll = new QScrollArea(box);
    scroll->setObjectName("ScrollMessageText");
    scroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the label fills the viewport, and scroll bars appear only once the
    // scroll area is smaller than the label's size hint.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(label);
    // Neither the viewport nor the label fills its background, so the dialog's common look shows
    // through behind the text.
    scroll->viewport()->setAutoFillBackground(false);
    label->setAutoFillBackground(false);
    row->addWidget(scroll, 1);
    root->addLayout(row, 1);

    auto* buttons = new QDialogButtonBox(box);
    buttons->setObjectName("ButtonBoxMessage");
    // The program's own glow buttons, as on every screen.
    auto add = [&](const char* name, const QString& caption, const char* accent, QDialogButtonBox::ButtonRole role) {
        auto* b = makeGlowButton(box, QString::fromLatin1(name), caption, accent);
        b->setMinimumWidth(100);
        // Roles decide the exec result: YesRole and AcceptRole emit accepted, NoRole emits
        // rejected, connected below to accept and reject.
        buttons->addButton(b, role);
        return b;
    };
    if (kind == Kind::Question) {
        add("ButtonMessageYes", QStringLiteral("&Yes"), "green", QDialogButtonBox::YesRole);
        auto* no = add("ButtonMessageNo", QStringLiteral("&No"), "blue", QDialogButtonBox::NoRole);
        // No is the default, so Enter answers No; an answer of Yes takes a deliberate choice.
        no->setDefault(true);
        no->setFocus();
    } else {
        auto* ok = add("ButtonMessageOk", QStringLiteral("OK"), "blue", QDialogButtonBox::AcceptRole);
        ok->setDefault(true);
        ok->setFocus();
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, box, &QDialog::reject);
    root->addWidget(buttons);

    // The text area takes the text's own size, up to what the screen leaves beside the icon
    // and above the buttons; beyond that it scrolls and the buttons stay in view.
    label->ensurePolished();
    const QSize need = label->sizeHint();
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QMargins m = root->contentsMargins();
    // Room for the window frame the desktop adds around the box.
    constexpr int kFrame = 40;
    const int fixedHeight = m.top() + m.bottom() + root->spacing() + buttons->sizeHint().height() + kFrame;
    const int fixedWidth = m.left() + m.right() + row->spacing() + icon->sizeHint().width() + kFrame;
    // The floors of 80 and 200 pixels keep a usable text area on a very small screen.
    const int maxHeight = std::max(80, avail.height() - fixedHeight);
    const int maxWidth = std::max(200, avail.width() - fixedWidth);
    const int bar = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    // E.g. maxHeight 850 and text 1200 high: it scrolls down, so a bar's width is added to its
    // width; if that sum passes maxWidth it scrolls across too, and a bar's height is added before
    // height is capped at 850.
    const bool scrollsDown = need.height() > maxHeight;
    const int width = std::min(maxWidth, need.width() + (scrollsDown ? bar : 0));
    const bool scrollsAcross = need.width() + (scrollsDown ? bar : 0) > maxWidth;
    const int height = std::min(maxHeight, need.height() + (scrollsAcross ? bar : 0));
    scroll->setMinimumSize(width, height);
    // The area may grow when the box is resized, but never beyond the whole text plus any
    // horizontal bar.
    scroll->setMaximumHeight(std::max(height, need.height() + (scrollsAcross ? bar : 0)));
    box->adjustSize();
    return box;
}

void MessageBox::information(QWidget* p, const QString& t) { show(p, Kind::Information, t); }
void MessageBox::warning(QWidget* p, const QString& t) { show(p, Kind::Warning, t); }
void MessageBox::error(QWidget* p, const QString& t) { show(p, Kind::Error, t); }
bool MessageBox::question(QWidget* p, const QString& t) { return show(p, Kind::Question, t); }

void MessageBox::setTestMode(bool on) {
    // Both queues are cleared here, so setTestMode must come before queueAnswer, or the queued
    // answers are lost.
    gTestMode = on;
    gAnswers.clear();
    gShown.clear();
}
bool MessageBox::testMode() { return gTestMode; }
void MessageBox::queueAnswer(bool yes) { gAnswers.push_back(yes); }
const std::deque<MessageBox::Shown>& MessageBox::shown() { return gShown; }
QStringList MessageBox::shownTexts() {
    QStringList l;
    for (const auto& s : gShown) l << s.text;
    return l;
}
// Clears only the record; queued answers stay.
void MessageBox::clearShown() { gShown.clear(); }

// Every core message passes through its translation.
void BoxMessages::inform(const std::string& t) { MessageBox::information(parent_, coreText(t)); }
void BoxMessages::warn(const std::string& t) { MessageBox::warning(parent_, coreText(t)); }
void BoxMessages::error(const std::string& t) { MessageBox::error(parent_, coreText(t)); }
bool BoxMessages::ask(const std::string& t) { return MessageBox::question(parent_, coreText(t)); }
// The Message overloads differ only in what coreText is given.
void BoxMessages::inform(const base::Message& m) { MessageBox::information(parent_, coreText(m)); }
void BoxMessages::warn(const base::Message& m) { MessageBox::warning(parent_, coreText(m)); }
void BoxMessages::error(const base::Message& m) { MessageBox::error(parent_, coreText(m)); }
bool BoxMessages::ask(const base::Message& m) { return MessageBox::question(parent_, coreText(m)); }

} // namespace kestrova::gui
