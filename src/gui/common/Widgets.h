#pragma once
// The common look of every screen: the palette and fonts, roles that screens give their
// controls (a read-only value, the current button of a group, notes, headings...), glow
// buttons (styled push buttons), text links that light up under the mouse, list rows cut so
// that they stay apart, and the placement of full-size screens. A screen gives its controls a
// role here rather than a colour or a font size of its own; what paints its own artwork (the
// splash window) and the charts (ChartColours.h) are the exceptions, and a few rows of buttons
// set their padding to fit.

#include "session/RunSettings.h"
#include "gui/common/Translation.h"

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>
#include <string>
#include <string_view>

class QAbstractButton;
class QAbstractItemView;
class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QStackedWidget;
class QVBoxLayout;

namespace kestrova::gui {

// A core text (UTF-8) for a screen.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
inline QString qs(const std::string& s) { return qs(std::string_view(s)); }
inline QString qs(const char* s) { return QString::fromUtf8(s); }

// Client size of the console and of every full-size screen.
inline constexpr int kScreenWidth = 950;
inline constexpr int kScreenHeight = 680;

// The smallest text a user reads anywhere, in points.
inline constexpr double kSmallestPointSize = 9.0;

// Style sheet shared by all screens; applyCommonLook() sets it on a top-level screen so it
// holds in tests too, where no application-wide style is installed. It also makes the look
// follow state changes at once: a box made read-only or editable, a role or the current
// mark given to a control after it was shown.
const QString& commonStyleSheet();
void applyCommonLook(QWidget* screen);

// What a control is for; the look of each role lives in commonStyleSheet().
enum class Role {
    Brand,       // the product name in the console's header band
    Title,       // the title of a screen in its header band
    Heading,     // the heading of a page
    Subheading,  // a heading inside a page or a panel
    Lead,        // the paragraphs of a page that has little else to say
    Note,        // help and explanations beside the controls
    SmallNote,   // a long note that keeps its own line breaks: the smallest text size
    Help,        // the help line that follows where the user works
    Strong,      // a name or value shown in a label
    SmallStrong, // a name in the smallest text size: the whole text of a row cut in a narrow list
    Alert,       // a marker asking for attention ("Search Active", an empty list)
    On,          // an indicator that is on
    Off,         // an indicator that is off
    Result,      // a large computed result
    Value,       // a box (QLineEdit) that only shows a value: read-only, never takes the focus
    Compact,     // a small glow button among other controls; a list of short rows (9 pt, 18 px)
    Small,       // a glow button in a narrow column of many: the smallest text, 24 px high
    Mode,        // the mode a screen is in, beside its title in the header band; it may blink (setLit)
    Listing,     // a panel listing many values (nutrients): its texts and boxes small and slim
    Dense,       // a page packed with values: its value boxes slim
    Scrim,       // the dim layer under an overlay panel (also marks it as an overlay)
    Footer,      // the band across the foot of a screen
    MarkOn,      // a round mark of an indicator that is on
    MarkOff,     // a round mark of an indicator that is off
    Plain,       // no role: the ordinary look of its kind
};
void setRole(QWidget* widget, Role role);

// A label of a role with plain text (texts like "<No Start Date>" stay as they are); `wrap`
// lets a paragraph wrap to the label's width.
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text, Role role = Role::Plain,
                  bool wrap = false);

// `text` with line breaks where its lines would be wider than `width`, at the blanks
// between words (a word wider than `width` is broken where it reaches it). A label showing it needs no word wrap,
// so its height never depends on its width.
QString breakIntoLines(const QString& text, const QFontMetrics& metrics, int width);

// A read-only value box: flat and tinted, so that it never looks like an entry box.
// `width` 0 leaves the width to the layout.
QLineEdit* makeValueBox(QWidget* parent, const QString& objectName, int width = 0);

// A slim bar without text that counts the rows of a copy, shown only while it counts;
// progressOn() passes a copy's reports (rows written, rows in all) to it.
QProgressBar* makeProgressBar(QWidget* parent, const QString& objectName);
std::function<void(int done, int total)> progressOn(QProgressBar* bar);

// The phase of a blinking marker (Role::Mode): unlit, it keeps its place and shows nothing.
void setLit(QWidget* widget, bool lit);

// A status shown as a coloured field: how a value stands against its goal. The label's
// "status" property names it ("highlight", "green", "red"; empty for none).
enum class Status { None, Highlight, Good, Bad };
void setStatus(QLabel* label, Status status);

// Marks the button of a group whose content is shown now (the open parameter group, the
// chosen category or duration).
void setCurrent(QAbstractButton* button, bool current);

// Whether a list is the one the user works in. A list that is not shows its current row
// only as an outline, so that a screen with several lists shows one picked row.
void setListPicked(QAbstractItemView* view, bool picked);

// Keeps a widget's place in its layout while it is hidden, so that a marker that comes and
// goes beside a box never changes the width of the box.
void keepPlaceWhenHidden(QWidget* widget);

// A page built the first time it is needed takes the place in `stack` of the empty one that
// held it (shown if that one was), styled before it shows anything as if built with the
// screen; the empty one is deleted and `placeholder` cleared.
void fillPlaceholder(QStackedWidget* stack, QWidget*& placeholder, QWidget* page);

// Enter in a box presses none of the buttons within `widget`.
void noDefaultButtons(QWidget* widget);

// The height a list needs to show `rows` rows (of the height of its first row) with its
// frame; fitListHeight() gives a list the height of all its rows within [minimum, maximum].
int listHeightForRows(const QAbstractItemView* view, int rows);
void fitListHeight(QAbstractItemView* view, int minimum, int maximum);

// The food lists of the nutrition screen grow by 18 pixels a row over 25 pixels of frame,
// within [minimum, maximum]: the sub groups up to their room; the food items, ingredients
// and meal items up to the least height they keep while taking the free height of their
// column. An empty list keeps the height of one row.
inline constexpr int kListRowStep = 18;
inline constexpr int kListFrame = 25;
inline constexpr int kEmptyListHeight = kListFrame + kListRowStep;
int rowStepHeight(int rows, int minimum, int maximum);

// Whether a widget takes the free height of its column (a vertical stretch of 1), or keeps
// the vertical policy `otherwise`. The column's own stretch has factor 0, so that it takes
// only the room no such widget does.
void takeFreeHeight(QWidget* widget, bool take, QSizePolicy::Policy otherwise);
// A list that takes the free height of its column (`fill`, never less than `minimum`), or
// stays `minimum` high (an empty list).
void fillFreeHeight(QAbstractItemView* list, bool fill, int minimum);

// Keeps the height of `lines` lines for a wrapped label under a list that takes the free
// height: the list then keeps its height while the label's text changes between one and that
// many lines. Call once the label has its look.
void keepLinesHigh(QLabel* label, int lines);

// Marks a panel laid over a screen on purpose (the console's settings panels): the layout
// checks let it cover other controls.
void markOverlay(QWidget* widget);
bool isOverlay(const QWidget* widget);

// Paints list rows that are too long for their list so that different rows never look the
// same: a cut row keeps its start and its end with one "…" between them, placed so that the
// words where it differs from the row before it and from the row after it stay in view (in
// its end when they fit there). Every cut row shows its whole text as a tooltip (unless the
// model gives a tooltip of its own).
class ElidingItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ElidingItemDelegate(QObject* parent = nullptr);

    // The text painted for a row in `option` (its rect is the row's rect), or for a row of
    // `view` as the view paints it.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QString shownText(const QAbstractItemView* view, const QModelIndex& index) const;
    // The options a view paints a row of its first column with.
    static QStyleOptionViewItem rowOption(const QAbstractItemView* view, const QModelIndex& index);
    // The text shown for `text` in `width` pixels when it differs from other rows at the
    // positions `differAt` (the length of the start it shares with each), the first
    // `neighbours` of them (all when negative) from its neighbours, which count most.
    static QString elide(const QString& text, const QList<int>& differAt, const QFontMetrics& metrics, int width,
                         int neighbours = -1);
    // Where a row's text first differs from the row before it and from the row after it.
    static QList<int> differences(const QModelIndex& index);

    // Sets the delegate on a list: rows on one line, no sideways scroll bar.
    static ElidingItemDelegate* install(QAbstractItemView* view);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int textWidth(const QStyleOptionViewItem& option) const;
};

// A push button in the glow style. `accent` picks the colour family: "blue" (default),
// "green" (accept, start), "red" (exit, close, log out).
// `height`, when given, is the button's outer height (see setButtonHeight).
void styleGlowButton(QPushButton* button, const char* accent = "blue");
QPushButton* makeGlowButton(QWidget* parent, const QString& objectName, const QString& caption,
                            const char* accent = "blue", int height = 0);
// The look gives every glow button its height through the style sheet, which wins over
// setMinimumHeight(); buttons of two-line captions or of a menu ask for more here.
void setButtonHeight(QPushButton* button, int pixels);

// A text that acts as a link. A Link is green and bold, turning red, bold and underlined
// under the mouse; a Banner is white, turning green and bold.
class LinkLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoverChanged)
public:
    enum class Kind { Link, Banner };
    LinkLabel(const QString& objectName, const QString& text, QWidget* parent = nullptr, Kind kind = Kind::Link);
    bool isHovered() const { return hovered_; }
    Kind kind() const { return kind_; }
    // Lets tests and keyboard paths set the hover look without a real mouse.
    void setHovered(bool on);

signals:
    void clicked();
    void hoverChanged(bool hovered);

protected:
    void changeEvent(QEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void restyle();
    Kind kind_;
    bool hovered_ = false;
};

// Gives a window the console's size where the screen has room for it and the screen's
// available size otherwise (the minimum never larger than the screen), and puts the content
// of its layout into a scroll area, so that on a small laptop screen every control, the
// Close and Accept buttons too, is reached by scrolling. Call once its layout is built;
// calling again only sizes it anew.
void fitToScreen(QWidget* window);

// Sizes a full-size screen to the console's client area and puts it at the shared position,
// or maximised when the window setting says so. Call before show(). It fits the screen as
// fitToScreen() does.
void placeFullSizeScreen(QWidget* screen, session::WindowPlace window);

// Keeps the shared position and the window setting in step with a full-size screen: every
// paint, resize or state change records whether it is maximised (written to UsrWin.ksf at
// once when it changes); moves of a normal window update the shared position.
class WindowStateRecorder : public QObject {
    Q_OBJECT
public:
    WindowStateRecorder(QWidget* screen, session::WindowPlace window);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void record();

private:
    QWidget* screen_;
    session::WindowPlace window_;
};

// Starts a module screen: the console's caption, the common look, and the dark header band
// across the top of `root` (a fresh layout on the screen). Returns the band's row layout.
QHBoxLayout* beginModuleScreen(QWidget* screen, const session::RunSettings& run, QVBoxLayout*& root);

// The screen's title at the start of its header band (a layout beginModuleScreen returned);
// it takes the free width, so titles of any length stay whole.
QLabel* addHeaderTitle(QHBoxLayout* band, const QString& objectName, const QString& text = {});
// A mode label (Role::Mode) right after the title that addHeaderTitle() placed; the free
// width of the band then goes after the mode, which is hidden until it is given a text.
QLabel* addHeaderMode(QHBoxLayout* band, const QString& objectName);
// The user the screen works for ("Current User: JANE SAMPLE") at the end of the band: the
// same words in the same look on every module screen whose band says who is logged in.
QLabel* addHeaderUser(QHBoxLayout* band, const QString& objectName, const QString& userLabel);

// placeFullSizeScreen() plus a WindowStateRecorder owned by the screen.
void trackFullSizeScreen(QWidget* screen, session::WindowPlace window);

} // namespace kestrova::gui
