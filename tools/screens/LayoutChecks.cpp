/*
 * Inspects a live window and returns one readable line per layout problem: text too big for its
 * control, list rows cut without a tooltip or reading alike, fonts under kSmallestPointSize,
 * option buttons marked out of step with their pages, uneven listing rows, and siblings that
 * overlap, leave their parent or crowd a caption. layoutProblems flushes pending events, lets
 * collect gather the visible widgets the screen laid out, and runs the checks for each control on
 * every one. Window-wide checks and a pass over each pair of siblings follow, and repeated lines
 * are dropped. englishCaptions walks the same widgets and matches caption texts against one fixed
 * English word pattern. Every line names its control through nameOf, and problemKind reads the
 * kind back from the start of a line.
 */
#include "screens/LayoutChecks.h"

#include "gui/common/ButtonTies.h"
#include "gui/common/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>

namespace kestrova::gui {

namespace {

// The smallest gap between a caption's text and the box beside or under it.
constexpr int kMinimumGap = 3;

// Line breaks become spaces, and a text over 40 characters keeps its first 37 plus "...", so the
// result never exceeds 40 characters; a 50-character caption comes back as 37 characters and the
// three dots.
QString shortText(QString t) {
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.size() > 40 ? t.left(37) + QStringLiteral("...") : t;
}

// Only labels, buttons, line edits, combo boxes (their current item) and group boxes (their title)
// give a text; any other widget gives an empty string.
QString textOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

// A set objectName is used as it stands; otherwise the class name is given, followed by the
// shortened text in quotes when the control has one, as in QLabel "Weight".
QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    const QString t = textOf(w);
    return QString::fromLatin1(w->metaObject()->className()) +
           (t.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(shortText(t)));
}

// Controls whose children are their own inner parts, not laid out by a screen.
bool isComposite(const QWidget* w) {
    // collect and the sibling pass do not descend into these controls, because their children are
    // viewports, editors and scroll bars that they place themselves.
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QScrollBar*>(w);
}

// The content of a scroll area is laid out by the screen again.
bool isScrollContent(const QWidget* w) {
    // QScrollArea reparents the widget it holds to its viewport, so the area is the grandparent;
    // only the one widget the area actually holds counts as its content.
    const QWidget* viewport = w->parentWidget();
    if (!viewport) return false;
    auto* area = qobject_cast<const QScrollArea*>(viewport->parentWidget());
    return area && area->widget() == w;
}

// Visible controls of a window that the screen itself laid out.
void collect(QWidget* parent, QList<QWidget*>& out) {
    // Goes depth first over direct children. A window or a hidden widget is skipped together with
    // everything under it. A composite is listed but its children are not, with one exception: a
    // QScrollArea's visible content widget is listed and searched, because the screen lays that
    // content out itself.
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        out << w;
        if (!isComposite(w)) collect(w, out);
        else if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() && area->widget()->isVisible()) {
            out << area->widget();
            collect(area->widget(), out);
        }
    }
}

// A font sized in pixels reports a point size of -1, so the pixel size is converted through the
// widget's logical DPI: 16 px at 96 dpi gives 16 × 72 / 96 = 12 pt. The max keeps a DPI of zero
// from dividing by zero.
double pointSize(const QWidget* w, const QFont& f) {
    if (f.pointSizeF() > 0) return f.pointSizeF();
    return f.pixelSize() * 72.0 / std::max(1, w->logicalDpiY());
}

// A label, button or group box counts only while its text is not empty; editors, spin boxes and
// views always count, since they can show typed or listed text.
bool showsText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->text().isEmpty();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return !g->title().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// The rectangle the text of a line edit may use.
QRect lineEditTextRect(const QLineEdit* e) {
    // Fills in the style option the way QLineEdit paints itself, so the style returns the same
    // contents rectangle the widget draws its text in; the widget's own text margins are then
    // taken off.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins tm = e->textMargins();
    r = r.marginsRemoved(tm);
    // Qt keeps two pixels free on each side of the text.
    return r.adjusted(2, 0, -2, 0);
}

// Empty texts and any echo mode other than Normal (password or hidden) are never reported. A text
// counts as cut when its advance is wider than the text rectangle, or when the font height is more
// than one pixel taller than the rectangle.
bool lineEditCut(const QLineEdit* e) {
    if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return false;
    const QRect r = lineEditTextRect(e);
    const QFontMetrics fm = e->fontMetrics();
    return fm.horizontalAdvance(e->text()) > r.width() || fm.height() > r.height() + 1;
}

// The edit field rectangle comes from the style exactly as the combo box is drawn; 4 px of it are
// kept aside before it is compared with the advance of the current text.
bool comboCut(const QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.currentText = c->currentText();
    opt.rect = c->rect();
    const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    return c->fontMetrics().horizontalAdvance(c->currentText()) > r.width() - 4;
}

// A wrapping label is cut when the height it needs at its present width is more than its height,
// or when even its minimum hint is wider than it is, as happens with one word too long to wrap. A
// label that does not wrap is cut when either side of its size hint exceeds its size.
bool labelCut(const QLabel* l) {
    if (l->text().isEmpty()) return false;
    if (l->wordWrap()) {
        const int need = l->heightForWidth(l->width());
        return need > l->height() || l->minimumSizeHint().width() > l->width();
    }
    const QSize hint = l->sizeHint();
    return hint.width() > l->width() || hint.height() > l->height();
}

// Buttons without text, such as icon-only buttons, are skipped; otherwise this is the same
// size-hint test that labels use.
bool buttonCut(const QAbstractButton* b) {
    if (b->text().isEmpty()) return false;
    const QSize hint = b->sizeHint();
    return hint.width() > b->width() || hint.height() > b->height();
}

// Where a label's text is drawn, in its parent's coordinates.
QRect labelTextRect(const QLabel* l) {
    // The label's alignment, plus wrapping when it is set, is passed as text flags so the bounding
    // rectangle falls where the text is really drawn inside the contents less the margin. The
    // result is clipped to that area and moved into the parent's coordinates, so it can be
    // compared with a sibling's geometry.
    int flags = static_cast<int>(l->alignment());
    if (l->wordWrap()) flags |= Qt::TextWordWrap;
    const QRect inside = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QRect r = l->fontMetrics().boundingRect(inside, flags, l->text());
    r = r.intersected(inside);
    return r.translated(l->pos());
}

// A framed control a caption may sit beside.
bool isBox(const QWidget* w) {
    // A push button counts as a box only while its "glow" property is true; other buttons can sit
    // beside a caption without a gap check.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w) ||
           (qobject_cast<const QPushButton*>(w) && w->property("glow").toBool());
}

// Rectangles that share some rows are measured across, and those that share some columns are
// measured up and down. QRect's right and bottom edges are inclusive, hence the -1: if a ends at
// x=99 and b starts at x=103, the gap is 103-99-1 = 3 free pixels. A diagonal pair returns 2^20,
// so it never counts as touching.
int gapBetween(const QRect& a, const QRect& b) {
    const bool sideBySide = a.top() <= b.bottom() && b.top() <= a.bottom();
    const bool stacked = a.left() <= b.right() && b.left() <= a.right();
    if (sideBySide) return std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    if (stacked) return std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return 1 << 20;
}

// Rows of a list that are cut without showing their whole text as a tooltip, and rows that
// look the same though their texts differ.
void checkRows(QAbstractItemView* view, QStringList& out) {
    // Without a model there is nothing to read.
    const QAbstractItemModel* model = view->model();
    if (!model) return;
    // A list that scrolls sideways shows every row whole.
    if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && view->horizontalScrollBar()->maximum() > 0)
        return;
    const QRect visible = view->viewport()->rect();
    QStringList shown, whole;
    QList<int> rows;
    // Only top-level rows under the root index are examined, and only their first column. Rows
    // hidden in a tree or list view, rows outside the viewport and rows with no display text are
    // skipped.
    const int count = model->rowCount(view->rootIndex());
    for (int r = 0; r < count; ++r) {
        const QModelIndex index = model->index(r, 0, view->rootIndex());
        if (auto* tree = qobject_cast<QTreeView*>(view); tree && tree->isRowHidden(r, view->rootIndex())) continue;
        if (auto* list = qobject_cast<QListView*>(view); list && list->isRowHidden(r)) continue;
        const QRect rect = view->visualRect(index);
        if (!rect.isValid() || !rect.intersects(visible)) continue;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        QStyleOptionViewItem opt = ElidingItemDelegate::rowOption(view, index);
        // A list that never scrolls sideways paints its rows in the width it shows.
        opt.rect.setRight(std::min(opt.rect.right(), visible.right()));
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
        QString painted = text;
        bool cut;
        // A row is judged in one of three ways: an ElidingItemDelegate reports the text it shows,
        // a wrapping row is cut when its size hint is taller than its visual rectangle, and any
        // other row is measured against the style's text rectangle. Only the last two produce a
        // "cut row" line, and only when the row's tooltip is not its whole text.
        if (auto* eliding = qobject_cast<ElidingItemDelegate*>(delegate)) {
            painted = eliding->shownText(opt, index);
            cut = painted != text;
            // The delegate shows every cut row whole as its tooltip.
        } else if (opt.features & QStyleOptionViewItem::WrapText) {
            const QSize need = delegate->sizeHint(opt, index);
            cut = need.height() > rect.height();
            if (cut && index.data(Qt::ToolTipRole).toString() != text)
                out << QStringLiteral("cut row %1: \"%2\"").arg(nameOf(view), shortText(text));
        } else {
            // The room the style leaves for the text, as it paints it.
            opt.text = text;
            opt.features |= QStyleOptionViewItem::HasDisplay;
            const QStyle* style = view->style();
            // The style keeps the focus-frame margin plus one pixel free on each side of the text,
            // so twice that is taken from the text element's width. With a margin of 2, a 100 px
            // element leaves 100 - 2×3 = 94 px for the text.
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).width() - 2 * margin;
            cut = opt.fontMetrics.horizontalAdvance(text) > room;
            if (cut) {
                // The elided form is kept so that the check for look-alike rows below compares
                // what the user actually sees, not the model text.
                painted = opt.fontMetrics.elidedText(text, view->textElideMode(), std::max(0, room));
                if (index.data(Qt::ToolTipRole).toString() != text)
                    out << QStringLiteral("cut row %1: \"%2\"").arg(nameOf(view), shortText(text));
            }
        }
        // These three lists stay aligned by index: for each examined row they hold the painted
        // text, the whole text and the model row number.
        shown << painted;
        whole << text;
        rows << r;
    }
    // Each pair of examined rows is compared once. Rows that paint the same text but hold
    // different texts are reported with row numbers counted from 1, for example two names elided
    // to the same leading words.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i] == shown[j] && whole[i] != whole[j])
                out << QStringLiteral("same rows %1: rows %2 and %3 both read \"%4\"")
                           .arg(nameOf(view))
                           .arg(rows[i] + 1)
                           .arg(rows[j] + 1)
                           .arg(shortText(shown[i]));
}

// At most one small-text line is written per widget. The widget's own font is checked first; for a
// view with a model, the FontRole font of each of the first 200 root rows is checked next,
// stopping at the first one that is too small. The 0.01 allowance absorbs rounding in the
// converted point sizes, so a size of exactly the smallest allowed passes.
void checkFonts(QWidget* w, QStringList& out) {
    if (!showsText(w)) return;
    const double pt = pointSize(w, w->font());
    if (pt + 0.01 < kSmallestPointSize) {
        out << QStringLiteral("small text %1: %2 pt").arg(nameOf(w)).arg(pt, 0, 'f', 1);
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
        const int count = std::min(view->model()->rowCount(view->rootIndex()), 200);
        for (int r = 0; r < count; ++r) {
            const QVariant f = view->model()->index(r, 0, view->rootIndex()).data(Qt::FontRole);
            if (!f.isValid()) continue;
            const double rowPt = pointSize(w, f.value<QFont>());
            if (rowPt + 0.01 < kSmallestPointSize) {
                out << QStringLiteral("small text %1: row %2 in %3 pt").arg(nameOf(w)).arg(r + 1).arg(rowPt, 0, 'f', 1);
                return;
            }
        }
    }
}

// The rows of a listing (a grid whose rows hold a value box each) share one height: a row
// whose own contents need more (a caption or unit that wraps) stands out as a gap in the
// listing. Boxes over several rows (a status beside two values) are left out: they say
// nothing about one row.
void checkRowHeights(QWidget* window, QStringList& out) {
    // A wrapping label with text needs the height it takes at its present width; any other widget
    // needs the height of its size hint.
    auto need = [](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap() && !l->text().isEmpty())
            return l->heightForWidth(l->width());
        return w->sizeHint().height();
    };
    // Every grid layout under the window is examined, as long as the widget that owns it is
    // visible.
    for (QGridLayout* grid : window->findChildren<QGridLayout*>()) {
        QWidget* owner = grid->parentWidget();
        if (!owner || !owner->isVisible()) continue;
        QHash<int, int> rowNeed;
        QSet<int> valueRows;
        for (int i = 0; i < grid->count(); ++i) {
            QWidget* w = grid->itemAt(i)->widget();
            if (!w || !w->isVisible()) continue;
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            if (rowSpan != 1) continue;
            // Each row keeps the largest need among its visible single-row widgets. A row only
            // belongs to the listing when it holds a QLineEdit.
            rowNeed[row] = std::max(rowNeed.value(row), need(w));
            if (qobject_cast<QLineEdit*>(w)) valueRows.insert(row);
        }
        QList<std::pair<int, int>> rows;  // row, height it needs
        for (int r = 0; r < grid->rowCount(); ++r)
            if (valueRows.contains(r)) rows.append({r, rowNeed.value(r)});
        // Fewer than three value rows do not make a listing, so there is nothing to compare
        // against.
        if (rows.size() < 3) continue;
        QHash<int, int> counts;
        for (auto [r, h] : rows) ++counts[h];
        // The usual height is the most common need, and a height only replaces it when its count
        // is strictly larger, so a tie that includes the first row's height keeps that height.
        // Needs of 24, 24, 30 and 24 give a usual height of 24, and the 30 px row is reported; 26
        // would pass, since up to 2 px more is allowed.
        int usual = rows.first().second;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it.value() > counts.value(usual)) usual = it.key();
        for (auto [r, h] : rows)
            if (h > usual + 2)
                out << QStringLiteral("uneven rows %1: row %2 needs %3 px, the others %4 px")
                           .arg(nameOf(owner))
                           .arg(r + 1)
                           .arg(h)
                           .arg(usual);
    }
}

// Option buttons tied to the pages they show: exactly one marked, the one of the page shown.
void checkMarkedOptions(const QList<QWidget*>& widgets, QStringList& out) {
    // Buttons are grouped by the stacked widget optionPagesOf returns for them, and only stacks
    // that are visible count. A button is marked when its "current" property is true. A group
    // passes only when exactly one button is marked and a marked button's optionPageIndex equals
    // the stack's current index.
    QHash<QStackedWidget*, QList<QAbstractButton*>> groups;
    for (QWidget* w : widgets)
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            if (QStackedWidget* pages = optionPagesOf(b); pages && pages->isVisible()) groups[pages] << b;
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        QStringList marked;
        bool shownMarked = false;
        for (QAbstractButton* b : it.value())
            if (b->property("current").toBool()) {
                marked << nameOf(b);
                shownMarked = shownMarked || optionPageIndex(b) == it.key()->currentIndex();
            }
        if (marked.size() != 1 || !shownMarked)
            out << QStringLiteral("marked %1: page %2 shown, marked: %3")
                       .arg(nameOf(it.key()),
                            it.key()->currentWidget() ? nameOf(it.key()->currentWidget()) : QStringLiteral("none"),
                            marked.isEmpty() ? QStringLiteral("none") : marked.join(QStringLiteral(", ")));
    }
}

} // namespace

// Longer kinds are tried before the shorter ones they begin with: a "cut row …" line also starts
// with "cut ", so "cut row" has to come first. A line matching no kind gives an empty string.
QString problemKind(const QString& problem) {
    for (const char* kind : {"cut row", "same rows", "small text", "cut", "overlap", "outside", "touching", "marked", "idle", "uneven rows"})
        if (problem.startsWith(QLatin1String(kind) + QLatin1Char(' '))) return QString::fromLatin1(kind);
    return {};
}

QStringList layoutProblems(QWidget* window) {
    // Pending show, resize and layout events are processed first, so that geometries and hints are
    // final before anything is measured.
    QApplication::processEvents();
    QStringList out;
    QList<QWidget*> widgets;
    collect(window, widgets);

    for (QWidget* w : widgets) {
        // Polishing applies the style's font and metrics before the checks read sizes and fonts.
        w->ensurePolished();
        checkFonts(w, out);
        // For a wrapping label, the needed size is its present width with the height that width
        // calls for; for any other label it is the size hint.
        if (auto* l = qobject_cast<QLabel*>(w); l && labelCut(l))
            out << QStringLiteral("cut %1: needs %2x%3, has %4x%5")
                       .arg(nameOf(l))
                       .arg(l->wordWrap() ? l->width() : l->sizeHint().width())
                       .arg(l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height())
                       .arg(l->width())
                       .arg(l->height());
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && buttonCut(b))
            out << QStringLiteral("cut %1: needs %2x%3, has %4x%5")
                       .arg(nameOf(b))
                       .arg(b->sizeHint().width())
                       .arg(b->sizeHint().height())
                       .arg(b->width())
                       .arg(b->height());
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && actsOnNothing(b))
            out << QStringLiteral("idle %1: on with nothing to act on").arg(nameOf(b));
        if (auto* e = qobject_cast<QLineEdit*>(w); e && lineEditCut(e))
            out << QStringLiteral("cut %1: \"%2\" in %3 px").arg(nameOf(e), shortText(e->text())).arg(e->width());
        if (auto* c = qobject_cast<QComboBox*>(w); c && comboCut(c))
            out << QStringLiteral("cut %1: \"%2\"").arg(nameOf(c), shortText(c->currentText()));
        // A spin box is checked through its inner line edit, found with findChild, because collect
        // never descends into the spin box itself.
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            if (auto* e = s->findChild<QLineEdit*>(); e && lineEditCut(e))
                out << QStringLiteral("cut %1: \"%2\"").arg(nameOf(s), shortText(e->text()));
        // Header views are item views too, but they are left out of the row checks.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && !qobject_cast<QHeaderView*>(v)) checkRows(v, out);
    }

    checkMarkedOptions(widgets, out);
    checkRowHeights(window, out);

    // Siblings laid out by the screen: none over another, none out of its parent, no caption
    // touching a box.
    QList<QWidget*> parents{window};
    // The parents compared are the window and every collected non-composite widget, so only
    // children that a screen placed get compared with each other.
    for (QWidget* w : widgets)
        if (!isComposite(w)) parents << w;
    for (QWidget* parent : parents) {
        QList<QWidget*> kids;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Widgets marked as overlays (isOverlay) are left out of the siblings, so they may lie
            // over others without a report.
            if (w && !w->isWindow() && w->isVisible() && !isOverlay(w)) kids << w;
        }
        const QRect inside = parent->rect();
        for (QWidget* k : kids)
            if (!isScrollContent(k) && !inside.contains(k->geometry()))
                out << QStringLiteral("outside %1: reaches out of %2").arg(nameOf(k), nameOf(parent));
        for (int i = 0; i < kids.size(); ++i)
            for (int j = i + 1; j < kids.size(); ++j) {
                QWidget* a = kids[i];
                QWidget* b = kids[j];
                // An overlapping pair is reported once as an overlap and is not also tested for
                // touching.
                if (a->geometry().intersects(b->geometry())) {
                    out << QStringLiteral("overlap %1 / %2").arg(nameOf(a), nameOf(b));
                    continue;
                }
                // Either member of the pair may be the caption: a is tried first, then the roles
                // are swapped. The pair is only checked when a label with text sits beside a box.
                QLabel* caption = qobject_cast<QLabel*>(a);
                QWidget* box = b;
                if (!caption || caption->text().isEmpty() || !isBox(box)) {
                    caption = qobject_cast<QLabel*>(b);
                    box = a;
                }
                if (!caption || caption->text().isEmpty() || !isBox(box)) continue;
                // The gap is measured from the label's drawn text, not from its whole geometry, so
                // a wide label whose left-aligned text ends well before the box still passes.
                // Fewer than kMinimumGap (3) free pixels is reported.
                const int gap = gapBetween(labelTextRect(caption), box->geometry());
                if (gap < kMinimumGap)
                    out << QStringLiteral("touching %1 / %2: %3 px").arg(nameOf(caption), nameOf(box)).arg(gap);
            }
    }
    // Identical lines are kept once, in the order they were first found.
    out.removeDuplicates();
    return out;
}

// The pattern is built once, as a function-local static, and shared by every call. It matches
// whole words only and is case-sensitive, so only "your" matches in lower case.
const QRegularExpression& englishWords() {
    // Words a caption of this program is made of, none of which is also a Spanish word.
    static const QRegularExpression english(QStringLiteral(
        "\\b(Accept|Add|Average|Back|Body|Calculate|Cancel|Change|Choose|Click|Close|Copy|Create|Daily|Date|"
        "Delete|Display|Energy|Enter|Exercise|Export|File|Food|Gender|Help|History|Import|Intake|Log|Meal|My|"
        "Name|Open|Options|Please|Preview|Print|Program|Recipe|Record|Rename|Save|Select|Settings|Target|Type|"
        "Units|Update|User|View|Weight|your)\\b"));
    return english;
}

// Events are processed first so the captions read are the ones now on screen; each hit is written
// as the control's name and its cleaned text.
QStringList englishCaptions(QWidget* window) {
    QApplication::processEvents();
    const QRegularExpression& english = englishWords();
    QStringList out;
    const auto check = [&](const QWidget* w, QString text) {
        // Rich-text tags and mnemonic ampersands are removed so that "&Save" and "<b>Save</b>"
        // still match, and line breaks become spaces so each reported text stays on one line.
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (english.match(text).hasMatch()) out << QStringLiteral("%1: %2").arg(nameOf(w), text);
    };
    check(window, window->windowTitle());
    QList<QWidget*> widgets;
    collect(window, widgets);
    for (QWidget* w : widgets) {
        // A value shown (a muscle group of the catalogue, a name typed) is data, not a caption.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->objectName().endsWith(QLatin1String("Value"))) check(w, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) check(w, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) check(w, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) check(w, e->placeholderText());
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) check(w, t->tabText(i));
        // A list's column headers are inner parts of it: read from the list.
        if (qobject_cast<QAbstractItemView*>(w))
            for (const QHeaderView* h : w->findChildren<QHeaderView*>(Qt::FindDirectChildrenOnly)) {
                if (!h->isVisible() || !h->model()) continue;
                for (int i = 0; i < h->count(); ++i)
                    if (!h->isSectionHidden(i)) check(w, h->model()->headerData(i, h->orientation()).toString());
            }
    }
    out.removeDuplicates();
    return out;
}

} // namespace kestrova::gui
