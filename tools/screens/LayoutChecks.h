#pragma once
// What a new user would see as broken on a window, found without looking: texts cut by
// their control, list rows that are cut without a tooltip or that look alike, visible
// controls laid over one another or reaching out of their parent, captions touching their
// boxes, and texts smaller than the smallest size of the common look. The screen tour and the
// screen tests use it; so does `kestrova-screens`, which lists what it finds beside the pictures.

#include <QString>
#include <QStringList>

class QRegularExpression;

class QWidget;

namespace kestrova::gui {

// Each problem reads "<kind> <control>: <detail>", the kinds being "cut", "cut row",
// "same rows", "overlap", "outside", "touching", "small text", "marked" (a row of option
// buttons where not exactly the one of the page shown is marked) and "idle" (a button tied to
// a list that is on with no row to act on) and "uneven rows" (a row of a listing of value
// boxes taller than the others, as when its caption or unit wraps). Controls are named by
// their objectName, or by class and text when they have none. Only visible controls count;
// the inner parts of composite controls (scroll bars, spin box editors) are left alone, and
// widgets marked as overlays (markOverlay) may lie over others.
QStringList layoutProblems(QWidget* window);

// What a user of a translated run would still read in English: the visible captions of labels,
// buttons, group boxes, tabs and column headers, placeholders and the window title that hold a
// word of a small list of common English caption words (englishWords). Each line reads
// "<control>: <text>", the text whole with its line breaks as spaces. Data (list rows, typed
// values, food names, labels named "...Value") is not looked at.
QStringList englishCaptions(QWidget* window);
const QRegularExpression& englishWords();

// The kind of a problem line ("cut row", "overlap", ...).
QString problemKind(const QString& problem);

} // namespace kestrova::gui
