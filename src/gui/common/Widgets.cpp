#include "gui/common/Widgets.h"

#include "gui/common/AccessibleNames.h"
#include "session/Session.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEnterEvent>
#include <QFrame>
#include <QHash>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QToolTip>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

// The look's pictures live in the screens' static library, whose resources register only
// when asked to.
static void initLookResources() { Q_INIT_RESOURCE(look); }

namespace kestrova::gui {

namespace {
const char* kLinkGreen = "#1f8a3b";
const char* kLinkRed = "#d3202e";
// A link that does not react (under an overlay) is dimmed like every control that is off.
const char* kLinkOff = "#a3adb5";
} // namespace

const QString& commonStyleSheet() {
    // Order matters where two rules are equally specific: the later one wins (the current
    // group button over the accents, the disabled look over everything).
    static const QString sheet = QStringLiteral(R"(
QWidget { font-family: "DejaVu Sans"; font-size: 10pt; color: #1d2b36; }
QDialog, QMainWindow, QWidget#ScreenBody { background: #eef2f5; }
QFrame#HeaderBand {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0f2c44, stop:1 #1d5f83);
    border: none;
}
QFrame#HeaderBand QLabel { color: #ffffff; background: transparent; }
QFrame#HeaderBand QLabel[role="note"] { color: #d7e6f0; }
QFrame[role="footer"] { background: #dde5eb; border: none; border-top: 1px solid #c3cfd8; }
QFrame[panel="true"] {
    background: #ffffff; border: 1px solid #c9d4dd; border-radius: 10px;
}
QFrame[panel="true"][overlay="true"] { border: 2px solid #1d5f83; }
QWidget[role="scrim"] { background: rgba(15, 44, 68, 110); }

QLabel[heading="true"], QLabel[role="heading"] { font-size: 14pt; font-weight: bold; color: #12324a; }
QLabel[role="brand"] { font-size: 24pt; font-weight: bold; }
QLabel[role="title"] { font-size: 17pt; font-weight: bold; }
QLabel[role="subheading"] { font-size: 12pt; font-weight: bold; color: #12324a; }
QLabel[note="true"], QLabel[role="note"] { color: #44525e; }
QLabel[role="lead"] { font-size: 11pt; color: #44525e; }
QLabel[role="smallNote"] { font-size: 9pt; color: #44525e; }
QLabel[role="help"] { color: #1d3f8a; }
QLabel[role="strong"] { font-weight: bold; color: #12324a; }
QLabel[role="smallStrong"] { font-size: 9pt; font-weight: bold; color: #12324a; }
QLabel[role="alert"] { font-weight: bold; color: #c7414a; }
QLabel[role="on"] { font-weight: bold; color: #1f8a3b; }
QLabel[role="off"] { font-weight: bold; color: #c8262f; }
QLabel[role="result"] { font-size: 22pt; font-weight: bold; color: #12324a; }
QLabel[role="markOn"] { background: #2fbf57; border-radius: 6px; border: 1px solid #1f8a3b; }
QLabel[role="markOff"] { background: #e2434b; border-radius: 6px; border: 1px solid #a52a31; }
QFrame#HeaderBand QLabel[role="mode"] { font-size: 17pt; font-weight: bold; color: #ffd84a; }
QFrame#HeaderBand QLabel[role="mode"][lit="false"] { color: transparent; }
QLabel[status="highlight"] { background: #2b7db5; color: #ffffff; border-radius: 4px; padding: 3px 6px; }
QLabel[status="green"] { background: #2e9e48; color: #ffffff; border-radius: 4px; padding: 3px 6px; }
QLabel[status="red"] { background: #d3202e; color: #ffffff; border-radius: 4px; padding: 3px 6px; }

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
QPushButton[glow="true"][role="compact"] { padding-left: 4px; padding-right: 4px; font-size: 9pt; font-weight: normal; }
QPushButton[glow="true"][role="small"] { padding: 3px 6px; min-height: 16px; font-size: 9pt; font-weight: normal; }
QPushButton[glow="true"][current="true"] {
    color: #12324a; border: 1px solid #b47d00;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff6d6, stop:1 #ffd55c);
}
QPushButton[glow="true"][current="true"]:hover {
    border: 2px solid #b47d00;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffaea, stop:1 #ffe089);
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
QGroupBox:disabled { color: #98a4ae; }

QLineEdit, QComboBox, QDateEdit {
    background: #ffffff; border: 1px solid #8fa3b3; border-radius: 5px; padding: 3px;
}
QLineEdit:focus, QComboBox:focus, QDateEdit:focus { border: 1px solid #2b7db5; }
QComboBox::drop-down, QDateEdit::drop-down {
    subcontrol-origin: padding; subcontrol-position: center right; width: 18px;
    border: none; border-left: 1px solid #c9d4dd;
}
QComboBox::down-arrow, QDateEdit::down-arrow { image: url(:/look/images/arrow-down.png); width: 10px; height: 6px; }
QComboBox::down-arrow:disabled, QDateEdit::down-arrow:disabled { image: url(:/look/images/arrow-down-off.png); }
QLineEdit[readOnly="true"], QDateEdit[readOnly="true"] {
    background: #e3eaf0; border: 1px solid #e3eaf0; color: #12324a;
}
QLineEdit:disabled, QComboBox:disabled, QDateEdit:disabled {
    background: #f1f3f5; border: 1px solid #d8dee3; color: #a3adb5;
}
QLineEdit[readOnly="true"]:disabled { background: #e6ebef; border: 1px solid #e6ebef; color: #a3adb5; }
QWidget[role="listing"] QLabel, QWidget[role="listing"] QLineEdit, QWidget[role="listing"] QComboBox { font-size: 9pt; }
QWidget[role="listing"] QLineEdit, QWidget[role="dense"] QLineEdit[readOnly="true"] { padding: 0px 3px; border-radius: 2px; }
QLabel:disabled, QRadioButton:disabled, QCheckBox:disabled { color: #a3adb5; }

QProgressBar { background: #e3eaf0; border: none; border-radius: 4px; }
QProgressBar::chunk { background: #34a552; border-radius: 4px; }

QListView, QTreeView { background: #ffffff; border: 1px solid #8fa3b3; border-radius: 3px; }
QListView::item:selected, QTreeView::item:selected { background: #2b7db5; color: #ffffff; }
QAbstractItemView[role="compact"] { font-size: 9pt; outline: none; }
QAbstractItemView[role="compact"]::item { height: 18px; padding: 0px 4px; }
QAbstractItemView[role="compact"]:focus { border: 2px solid #2b7db5; }
QAbstractItemView[picked="false"]::item:selected {
    background: #ffffff; color: #1d2b36; border: 1px dashed #2b7db5;
}
QListView:disabled, QTreeView:disabled { color: #a3adb5; }
)");
    return sheet;
}

namespace {

// Dynamic properties the style sheet selects on.
bool styledProperty(const QByteArray& name) {
    return name == "role" || name == "current" || name == "picked" || name == "glow" || name == "accent" ||
           name == "heading" || name == "note" || name == "panel" || name == "lit" || name == "status" ||
           name == "overlay";
}

void repolish(QWidget* w) {
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}

// Makes the look follow a state change at once: the style sheet reads read-only state and
// the dynamic properties above only when a control is polished.
class LookFollower : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::DynamicPropertyChange) {
            auto* w = qobject_cast<QWidget*>(watched);
            const bool styled = event->type() == QEvent::ReadOnlyChange ||
                                styledProperty(static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName());
            // A control not yet polished takes the new state when it is.
            if (w && styled && w->testAttribute(Qt::WA_WState_Polished)) repolish(w);
        }
        return false;
    }
};

void followLookChanges() {
    static QPointer<LookFollower> follower;
    if (follower || !QCoreApplication::instance()) return;
    follower = new LookFollower(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(follower);
}

const char* roleName(Role role) {
    switch (role) {
    case Role::Brand: return "brand";
    case Role::Title: return "title";
    case Role::Heading: return "heading";
    case Role::Subheading: return "subheading";
    case Role::Lead: return "lead";
    case Role::Note: return "note";
    case Role::SmallNote: return "smallNote";
    case Role::Help: return "help";
    case Role::Strong: return "strong";
    case Role::SmallStrong: return "smallStrong";
    case Role::Alert: return "alert";
    case Role::On: return "on";
    case Role::Off: return "off";
    case Role::Result: return "result";
    case Role::Value: return "value";
    case Role::Compact: return "compact";
    case Role::Small: return "small";
    case Role::Mode: return "mode";
    case Role::Listing: return "listing";
    case Role::Dense: return "dense";
    case Role::Scrim: return "scrim";
    case Role::Footer: return "footer";
    case Role::MarkOn: return "markOn";
    case Role::MarkOff: return "markOff";
    case Role::Plain: return "";
    }
    return "";
}

} // namespace

void applyCommonLook(QWidget* screen) {
    static const bool resources = (initLookResources(), true);
    (void)resources;
    followLookChanges();
    screen->setStyleSheet(commonStyleSheet());
}

namespace {

// The role without restyling: a control not yet polished reads it when it is.
void markRole(QWidget* widget, Role role) {
    if (role == Role::Value) {
        if (auto* e = qobject_cast<QLineEdit*>(widget)) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
    }
    if (role == Role::Scrim || role == Role::Footer) widget->setAttribute(Qt::WA_StyledBackground, true);
    if (role == Role::Scrim) markOverlay(widget);
    widget->setProperty("role", QString::fromLatin1(roleName(role)));
}

} // namespace

void setRole(QWidget* widget, Role role) {
    markRole(widget, role);
    repolish(widget);
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, Role role, bool wrap) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(wrap);
    if (role != Role::Plain) setRole(label, role);
    return label;
}

QString breakIntoLines(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList out;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        // A word wider than the box is broken where it reaches the edge: kept whole it would
        // be cut off.
        QStringList words;
        for (QString word : paragraph.split(QLatin1Char(' '))) {
            while (word.size() > 1 && metrics.horizontalAdvance(word) > width) {
                int fits = 1;
                while (fits < word.size() && metrics.horizontalAdvance(word.left(fits + 1)) <= width) ++fits;
                words << word.left(fits);
                word = word.mid(fits);
            }
            words << word;
        }
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                out << line;
                line = word;
            } else {
                line = longer;
            }
        }
        out << line;
    }
    return out.join(QLatin1Char('\n'));
}

QLineEdit* makeValueBox(QWidget* parent, const QString& objectName, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setAlignment(Qt::AlignRight);
    if (width > 0) box->setFixedWidth(width);
    // A new box takes its look when first polished (on show, or by whatever measures it first):
    // styling it now as well would cost a second style sheet pass for each of the many value
    // boxes a result page builds.
    markRole(box, Role::Value);
    return box;
}

QProgressBar* makeProgressBar(QWidget* parent, const QString& objectName) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(objectName);
    bar->setTextVisible(false);
    bar->setFixedHeight(14);
    bar->setValue(0);
    // An empty bar reads as a disabled box: it shows only while it counts, in a place kept for it.
    keepPlaceWhenHidden(bar);
    bar->hide();
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [bar](int value) { bar->setVisible(value > bar->minimum()); });
    return bar;
}

std::function<void(int, int)> progressOn(QProgressBar* bar) {
    return [bar](int done, int total) {
        bar->setMaximum(total);
        bar->setValue(done);
    };
}

void setLit(QWidget* widget, bool lit) {
    widget->setProperty("lit", lit);
    repolish(widget);
}

void setStatus(QLabel* label, Status status) {
    const char* name = status == Status::Highlight ? "highlight"
                       : status == Status::Good    ? "green"
                       : status == Status::Bad     ? "red"
                                                   : "";
    label->setProperty("status", QString::fromLatin1(name));
    repolish(label);
}

void setCurrent(QAbstractButton* button, bool current) {
    button->setProperty("current", current);
    repolish(button);
}

void setListPicked(QAbstractItemView* view, bool picked) {
    // Called on every refresh (each search keystroke): repolishing an unchanged list costs
    // a style sheet pass and a repaint of its frame.
    const QVariant was = view->property("picked");
    if (was.isValid() && was.toBool() == picked) return;
    view->setProperty("picked", picked);
    repolish(view);
    view->viewport()->update();
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy p = widget->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(p);
}

void noDefaultButtons(QWidget* widget) {
    for (auto* b : widget->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void fillPlaceholder(QStackedWidget* stack, QWidget*& placeholder, QWidget* page) {
    const bool current = stack->currentWidget() == placeholder;
    stack->insertWidget(stack->indexOf(placeholder), page);
    if (current) stack->setCurrentWidget(page);
    stack->removeWidget(placeholder);
    delete placeholder;
    placeholder = nullptr;
    // A status restyled before its label was first polished would keep a different height.
    page->ensurePolished();
}

int listHeightForRows(const QAbstractItemView* view, int rows) {
    int row = view->sizeHintForRow(0);
    if (row <= 0) row = view->fontMetrics().height() + 4;
    return rows * row + 2 * view->frameWidth();
}

void fitListHeight(QAbstractItemView* view, int minimum, int maximum) {
    const int rows = view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
    view->setFixedHeight(std::clamp(listHeightForRows(view, rows), minimum, std::max(minimum, maximum)));
}

int rowStepHeight(int rows, int minimum, int maximum) {
    return std::clamp(std::max(rows, 0) * kListRowStep + kListFrame, minimum, std::max(minimum, maximum));
}

void takeFreeHeight(QWidget* widget, bool take, QSizePolicy::Policy otherwise) {
    QSizePolicy p = widget->sizePolicy();
    p.setVerticalPolicy(take ? QSizePolicy::Expanding : otherwise);
    p.setVerticalStretch(take ? 1 : 0);
    if (p != widget->sizePolicy()) widget->setSizePolicy(p);
}

void fillFreeHeight(QAbstractItemView* list, bool fill, int minimum) {
    takeFreeHeight(list, fill, QSizePolicy::Fixed);
    list->setMinimumHeight(minimum);
    list->setMaximumHeight(fill ? QWIDGETSIZE_MAX : minimum);
}

void keepLinesHigh(QLabel* label, int lines) {
    label->ensurePolished();
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QMargins m = label->contentsMargins();
    label->setMinimumHeight(lines * label->fontMetrics().lineSpacing() + m.top() + m.bottom() + 2 * label->margin());
}

void markOverlay(QWidget* widget) { widget->setProperty("overlay", true); }
bool isOverlay(const QWidget* widget) { return widget->property("overlay").toBool(); }

// ---------------------------------------------------------------- list rows

ElidingItemDelegate::ElidingItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

ElidingItemDelegate* ElidingItemDelegate::install(QAbstractItemView* view) {
    auto* d = new ElidingItemDelegate(view);
    view->setItemDelegate(d);
    view->setTextElideMode(Qt::ElideRight);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (auto* list = qobject_cast<QListView*>(view)) list->setWordWrap(false);
    return d;
}

namespace {

// What stands for the words a cut row leaves out.
const QString kCutMark = QStringLiteral(" \u2026 ");

// The length of the start two texts share.
int sharedStart(const QString& a, const QString& b) {
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

} // namespace

QList<int> ElidingItemDelegate::differences(const QModelIndex& index) {
    const QString text = index.data(Qt::DisplayRole).toString();
    QList<int> at;
    for (int step : {-1, 1}) {
        const QModelIndex n = index.siblingAtRow(index.row() + step);
        if (!n.isValid()) continue;
        const QString other = n.data(Qt::DisplayRole).toString();
        if (other == text) continue;  // two equal rows: nothing tells them apart
        at << sharedStart(text, other);
    }
    return at;
}

QString ElidingItemDelegate::elide(const QString& text, const QList<int>& differAt, const QFontMetrics& fm,
                                   int width, int neighbours) {
    if (fm.horizontalAdvance(text) <= width) return text;
    // The words of the text, [from, to).
    std::vector<std::pair<int, int>> words;
    for (int i = 0, size = static_cast<int>(text.size()); i < size;) {
        while (i < size && text[i].isSpace()) ++i;
        const int from = i;
        while (i < size && !text[i].isSpace()) ++i;
        if (from < i) words.emplace_back(from, i);
    }
    const int n = static_cast<int>(words.size());
    // Too few words to leave one out: one cut inside them.
    if (n < 3) return fm.elidedText(text, Qt::ElideMiddle, width);
    const auto word = [&](int w) { return words[static_cast<std::size_t>(w)]; };
    // The word each other row differs in, the neighbours' first; the first word and the end
    // always show.
    struct Differing {
        int word;
        bool neighbour;
    };
    std::vector<Differing> differing;
    if (neighbours < 0) neighbours = static_cast<int>(differAt.size());
    for (int k = 0; k < differAt.size(); ++k) {
        int w = 0;
        while (w + 1 < n && word(w + 1).first <= differAt[k]) ++w;
        if (w > 0 && w < n - 1) differing.push_back({w, k < neighbours});
    }
    // The row shows words [0, a] and [b, n - 1] with one "…" between them. For each a the
    // longest end that fits; a longer start needs a shorter end.
    const auto shown = [&](int a, int b) { return text.left(word(a).second) + kCutMark + text.mid(word(b).first); };
    struct Choice {
        int a = -1, b = -1, near = -1, visible = -1, inEnd = -1;
    } best;
    int b = 2;
    for (int a = 0; a + 2 < n; ++a) {
        b = std::max(b, a + 2);
        while (b < n && fm.horizontalAdvance(shown(a, b)) > width) ++b;
        if (b >= n) break;
        Choice c{a, b, 0, 0, 0};
        for (const Differing& d : differing) {
            if (d.word >= b) ++c.inEnd;
            if (d.word <= a || d.word >= b) {
                ++c.visible;
                if (d.neighbour) ++c.near;
            }
        }
        // What tells the row from its neighbours first, then from the other rows; then those
        // words in the end; then the longest end: rows in order share their start, their ends
        // tell them apart.
        if (std::tie(c.near, c.visible, c.inEnd) > std::tie(best.near, best.visible, best.inEnd)) best = c;
    }
    // Not even the first and the last word fit: one cut inside them.
    if (best.a < 0) return fm.elidedText(text, Qt::ElideMiddle, width);
    if (best.visible == static_cast<int>(differing.size())) return shown(best.a, best.b);
    // The words that tell the row apart do not fit beside its end: the row keeps its start,
    // within half its width, then the differing words and as much after them as fits, and is
    // cut at its end. Rows of one shape then differ where their neighbours differ. When not
    // all of those words fit, the neighbours' ones.
    for (bool all : {true, false}) {
        int first = n, to = 0;
        for (const Differing& d : differing)
            if (all || d.neighbour) {
                first = std::min(first, d.word);
                to = std::max(to, word(d.word).second);
            }
        if (first == n) break;
        const int from = word(first).first;
        int a = 0;
        while (a + 2 <= first && fm.horizontalAdvance(text.left(word(a + 1).second)) <= width / 2) ++a;
        for (; a >= 0; --a) {
            const int kept = word(a).second;
            const QString start = text.left(kept) + (a + 1 < first ? kCutMark : text.mid(kept, from - kept));
            const QString tail = fm.elidedText(text.mid(from), Qt::ElideRight, width - fm.horizontalAdvance(start));
            // The tail keeps those words whole ("…" stands for what it leaves out).
            if (tail == text.mid(from) || tail.size() - 1 >= to - from) return start + tail;
        }
    }
    return shown(best.a, best.b);
}

int ElidingItemDelegate::textWidth(const QStyleOptionViewItem& option) const {
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // A row may be laid out wider than its list; what shows is the list's width.
    QStyleOptionViewItem shown = option;
    if (auto* view = qobject_cast<const QAbstractItemView*>(widget))
        shown.rect.setRight(std::min(shown.rect.right(), view->viewport()->width() - 1));
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return textRect.width() - 2 * margin;
}

namespace {

// The cut of a row depends only on its text, where it differs from the others, its font and its
// width: a search keystroke repaints mostly rows cut before (typed back, or still in view), and
// measuring a row's words again and again is most of the painting of a list.
QString cachedElide(const QString& text, const QList<int>& differAt, const QStyleOptionViewItem& option, int width,
                    int neighbours = -1) {
    static QHash<QString, QString> cache;
    QString key = text;
    key += QChar(0x1f) + option.font.key() + QChar(0x1f) + QString::number(width) + QChar(0x1f) +
           QString::number(neighbours);
    for (const int at : differAt) key += QChar(0x1f) + QString::number(at);
    if (const auto hit = cache.constFind(key); hit != cache.constEnd()) return *hit;
    if (cache.size() > 4096) cache.clear();
    const QString shown = ElidingItemDelegate::elide(text, differAt, option.fontMetrics, width, neighbours);
    cache.insert(key, shown);
    return shown;
}

} // namespace

void ElidingItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->features & QStyleOptionViewItem::HasDisplay) || option->rect.isEmpty()) return;
    option->features &= ~QStyleOptionViewItem::WrapText;
    option->textElideMode = Qt::ElideRight;
    const QString text = option->text;
    const int width = textWidth(*option);
    QList<int> at = differences(index);
    option->text = cachedElide(text, at, *option, width);
    // A row further away but in view at the same time that would read the same (the same
    // start before the cut, the same end after it) is told apart as a neighbour is.
    const qsizetype cut = option->text.indexOf(kCutMark);
    if (cut < 0 || option->text.endsWith(QChar(0x2026))) return;
    const QString start = option->text.left(cut);
    const QString end = option->text.mid(cut + kCutMark.size());
    int reach = 1;
    if (auto* view = qobject_cast<const QAbstractItemView*>(option->widget))
        reach = std::max(1, view->viewport()->height() / std::max(1, option->rect.height()));
    const qsizetype before = at.size();
    for (int step = -reach; step <= reach; ++step) {
        if (step >= -1 && step <= 1) continue;
        const QString other = index.siblingAtRow(index.row() + step).data(Qt::DisplayRole).toString();
        if (other.isEmpty() || other == text || !other.startsWith(start) || !other.endsWith(end)) continue;
        at << sharedStart(text, other);
    }
    if (at.size() > before) option->text = cachedElide(text, at, *option, width, static_cast<int>(before));
}

QString ElidingItemDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    return o.text;
}

QString ElidingItemDelegate::shownText(const QAbstractItemView* view, const QModelIndex& index) const {
    return shownText(rowOption(view, index), index);
}

QStyleOptionViewItem ElidingItemDelegate::rowOption(const QAbstractItemView* view, const QModelIndex& index) {
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.widget = view;
    opt.rect = view->visualRect(index);
    opt.font = view->font();
    opt.fontMetrics = view->fontMetrics();
    opt.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opt.textElideMode = view->textElideMode();
    opt.showDecorationSelected = true;
    if (auto* list = qobject_cast<const QListView*>(view); list && list->wordWrap())
        opt.features |= QStyleOptionViewItem::WrapText;
    return opt;
}

bool ElidingItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
        const QString whole = index.data(Qt::DisplayRole).toString();
        if (shownText(option, index) != whole) {
            QToolTip::showText(event->globalPos(), whole, view, view->visualRect(index));
            return true;
        }
        QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void styleGlowButton(QPushButton* button, const char* accent) {
    button->setProperty("glow", true);
    button->setProperty("accent", QString::fromLatin1(accent));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    // A new button takes its look when first polished.
    if (button->testAttribute(Qt::WA_WState_Polished)) repolish(button);
}

QPushButton* makeGlowButton(QWidget* parent, const QString& objectName, const QString& caption, const char* accent,
                            int height) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    styleGlowButton(b, accent);
    if (height > 0) setButtonHeight(b, height);
    return b;
}

void setButtonHeight(QPushButton* button, int pixels) {
    // Padding and border of a glow button take 14 pixels of its outer height.
    button->setStyleSheet(button->styleSheet() + QStringLiteral("QPushButton { min-height: %1px; }").arg(pixels - 14));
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
    if (!isEnabled()) on = false;
    if (hovered_ == on) return;
    hovered_ = on;
    restyle();
    emit hoverChanged(on);
}

void LinkLabel::restyle() {
    QString css;
    if (!isEnabled()) {
        css = kind_ == Kind::Link ? QStringLiteral("color: %1; font-weight: bold; text-decoration: none;").arg(kLinkOff)
                                  : QStringLiteral("color: #9fb3c2; font-weight: normal; background: transparent;");
    } else if (kind_ == Kind::Link) {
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

void LinkLabel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        if (!isEnabled()) hovered_ = false;
        restyle();
    }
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

namespace {

constexpr const char* kFitScrollName = "ScreenFitScroll";

// The room a window has on its screen for its client area: the available geometry less
// the frame the window system puts around it (known once the window has been shown).
QSize roomOnScreen(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {kScreenWidth, kScreenHeight};
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    return screen->availableGeometry().size() - frame.expandedTo({0, 0});
}

void fitSize(QWidget* window) {
    const QSize size = QSize(kScreenWidth, kScreenHeight).boundedTo(roomOnScreen(window));
    window->setMinimumSize(size);
    if (!window->isMaximized()) window->resize(size);
}

// The frame is known only once the window is shown: the size is fitted again then.
class ScreenFitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            const QSize room = roomOnScreen(window);
            if (window->width() > room.width() || window->height() > room.height()) fitSize(window);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The page of a fitted window's scroll area. It is sized as the window was, to the room it
// has: a wrapping text's height for its width would make the scroll area stretch it instead.
class FitPage : public QWidget {
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }
};

void fitToScreen(QWidget* window) {
    fitSize(window);
    nameControls(window);
    // Where the screen has room the window keeps its own layout; a smaller one scrolls it.
    if (window->size() == QSize(kScreenWidth, kScreenHeight)) return;
    QLayout* content = window->layout();
    if (!content || window->findChild<QScrollArea*>(kFitScrollName, Qt::FindDirectChildrenOnly)) return;
    window->installEventFilter(new ScreenFitter(window));
    // The layout moves, with the controls it holds, onto a page of a scroll area; widgets
    // outside it (overlays, scrims) stay children of the window itself.
    auto* page = new FitPage;
    page->setObjectName(QStringLiteral("ScreenFitPage"));
    // Laid out as at the console's size, never squeezed: a smaller screen scrolls it.
    page->setMinimumSize(kScreenWidth, kScreenHeight);
    page->setLayout(content);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(kFitScrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    // The window's own background shows through, as before.
    page->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

void placeFullSizeScreen(QWidget* screen, session::WindowPlace window) {
    fitToScreen(screen);
    screen->move(window.left(), window.top());
    if (window.maximised())
        screen->setWindowState(screen->windowState() | Qt::WindowMaximized);
    else
        screen->setWindowState(screen->windowState() & ~Qt::WindowMaximized);
}

WindowStateRecorder::WindowStateRecorder(QWidget* screen, session::WindowPlace window)
    : QObject(screen), screen_(screen), window_(window) {
    screen->installEventFilter(this);
}

void WindowStateRecorder::record() {
    if (!screen_->isVisible()) return;
    window_.setMaximised(screen_->isMaximized());
}

bool WindowStateRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == screen_) {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Resize:
        case QEvent::WindowStateChange: record(); break;
        case QEvent::Move:
            if (screen_->isVisible() && !screen_->isMaximized() && !screen_->isMinimized())
                window_.moveTo(screen_->x(), screen_->y());
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void trackFullSizeScreen(QWidget* screen, session::WindowPlace window) {
    placeFullSizeScreen(screen, window);
    new WindowStateRecorder(screen, window);
}

QHBoxLayout* beginModuleScreen(QWidget* screen, const session::RunSettings& run, QVBoxLayout*& root) {
    screen->setWindowTitle(QString::fromStdString(session::consoleCaption(run)));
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

QLabel* addHeaderTitle(QHBoxLayout* band, const QString& objectName, const QString& text) {
    auto* title = new QLabel(text, band->parentWidget());
    title->setObjectName(objectName);
    setRole(title, Role::Title);
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    band->insertWidget(0, title, 1);
    return title;
}

QLabel* addHeaderMode(QHBoxLayout* band, const QString& objectName) {
    auto* mode = new QLabel(band->parentWidget());
    mode->setObjectName(objectName);
    setRole(mode, Role::Mode);
    mode->hide();
    // The title keeps its own width and the mode follows it; what is left stays free.
    if (QWidget* title = band->count() > 0 ? band->itemAt(0)->widget() : nullptr) band->setStretchFactor(title, 0);
    band->insertWidget(1, mode);
    band->insertStretch(2, 1);
    return mode;
}

QLabel* addHeaderUser(QHBoxLayout* band, const QString& objectName, const QString& userLabel) {
    auto* who = makeLabel(band->parentWidget(), objectName, userLabel, Role::Strong);
    band->addWidget(who, 0, Qt::AlignRight | Qt::AlignVCenter);
    return who;
}

} // namespace kestrova::gui
