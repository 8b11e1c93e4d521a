#pragma once
// The numeric boxes of an exercise panel and the Enter order through its controls. The boxes
// follow the rule of EntryBoxes (read when left, on Enter and before every save, and only when
// typed in or empty, so that a value shown rounded or converted keeps its exact stored form);
// each box here shows one value of the panel, again after every accepted entry.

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

class EntryBoxes;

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

    // Checks the visible, enabled boxes in order; stops at the first refusal (warned, the box
    // cleared and focused).
    bool checkAll();

    // The controls Enter moves through, in order; hidden or disabled ones are skipped. Enter
    // on a button at the end clicks it.
    void setEnterOrder(std::vector<QWidget*> order);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusAfter(QWidget* w);

    QWidget* screen_;
    EntryBoxes* entries_;
    QHash<QLineEdit*, Text> texts_;
    std::vector<QLineEdit*> boxes_;
    std::vector<QWidget*> order_;
};

} // namespace kestrova::gui
