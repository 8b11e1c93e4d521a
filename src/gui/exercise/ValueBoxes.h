#pragma once
// The numeric boxes of an exercise panel and the Enter order through its controls. A box is
// read when it is left, on Enter and before every save, and only when its text differs from
// what the screen last showed (or is empty): a value shown rounded or converted keeps its
// exact stored form until the user types in the box.

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace kestrova::gui {

class ValueBoxes : public QObject {
    Q_OBJECT
public:
    // Reads a typed text into the panel's values; returns the warning of a refused entry.
    using Apply = std::function<std::optional<std::string>(const std::string& text)>;
    // The text of the box's current value.
    using Text = std::function<QString()>;

    explicit ValueBoxes(QWidget* screen);

    void add(QLineEdit* box, Apply apply, Text text);
    // Adds boxes that each show one value of `values`, read and shown by the core's text rules
    // for that kind of box (applyEntry and entryText). The kind is named: bind<Kind>(...).
    template <class Kind, class Values>
    void bind(Values& values, const bool& metric, std::initializer_list<std::pair<QLineEdit*, Kind>> boxes) {
        for (const auto& [box, kind] : boxes) {
            const Kind k = kind;
            add(
                box, [&values, &metric, k](const std::string& text) { return applyEntry(values, k, text, metric); },
                [&values, &metric, k] { return QString::fromStdString(entryText(values, k, metric)); });
        }
    }
    // Shows every box's value; the boxes then count as unchanged.
    void showAll();
    void clearAll();

    // Reads the box if typed in or empty. A refused entry warns, clears the box and gives it
    // the focus; returns false then.
    bool check(QLineEdit* box);
    // Checks the visible, enabled boxes in order; stops at the first refusal.
    bool checkAll();

    // The controls Enter moves through, in order; hidden or disabled ones are skipped. Enter
    // on a button at the end clicks it.
    void setEnterOrder(std::vector<QWidget*> order);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        Apply apply;
        Text text;
    };
    void show(QLineEdit* box);
    void focusAfter(QWidget* w);

    QWidget* screen_;
    QHash<QLineEdit*, Entry> entries_;
    std::vector<QLineEdit*> boxes_;
    QHash<QLineEdit*, QString> shown_;
    std::vector<QWidget*> order_;
    bool checking_ = false;
};

} // namespace kestrova::gui
