/*
 * Ties buttons to widgets by storing the tie as dynamic Qt properties on the button, so later
 * queries need only the button. markShownPage keeps the marked button in step with the stacked
 * widget's current page. tieToChoices enables a button only while every tied combo box has a
 * choice. tieToRows only records the list and the mode for actsOnNothing to test.
 */
#include "gui/common/ButtonTies.h"

#include "gui/common/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QStackedWidget>
#include <QVariant>

namespace kestrova::gui {

namespace {
constexpr const char* kPagesProperty = "optionPages";
constexpr const char* kIndexProperty = "optionPage";
constexpr const char* kRowsProperty = "actsOnRowsOf";
constexpr const char* kPickedProperty = "actsOnPickedRow";
constexpr const char* kChoicesProperty = "actsOnChoicesOf";

std::vector<QComboBox*> choicesOf(const QAbstractButton* button) {
    std::vector<QComboBox*> out;
    for (const QVariant& v : button->property(kChoicesProperty).toList())
        if (auto* box = qobject_cast<QComboBox*>(v.value<QObject*>())) out.push_back(box);
    return out;
}

// An empty list of boxes counts as all chosen, so a button tied to no boxes stays enabled.
bool allChosen(const std::vector<QComboBox*>& boxes) {
    for (const QComboBox* box : boxes)
        if (box->currentIndex() < 0) return false;
    return true;
}
} // namespace

void markShownPage(QStackedWidget* pages, const std::vector<QAbstractButton*>& buttons) {
    // Null buttons are kept as null entries so that position i still matches page i. QPointer
    // turns a deleted button into null, so mark skips it.
    std::vector<QPointer<QAbstractButton>> tied;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        tied.emplace_back(buttons[i]);
        if (!buttons[i]) continue;
        buttons[i]->setProperty(kPagesProperty, QVariant::fromValue(static_cast<QObject*>(pages)));
        buttons[i]->setProperty(kIndexProperty, static_cast<int>(i));
    }
    auto mark = [tied](int shown) {
        for (std::size_t i = 0; i < tied.size(); ++i)
            if (tied[i]) setCurrent(tied[i], static_cast<int>(i) == shown);
    };
    // With pages as context, the connection ends when the stacked widget is destroyed; the direct
    // call marks the page already shown.
    QObject::connect(pages, &QStackedWidget::currentChanged, pages, mark);
    mark(pages->currentIndex());
}

QStackedWidget* optionPagesOf(const QAbstractButton* button) {
    return qobject_cast<QStackedWidget*>(button->property(kPagesProperty).value<QObject*>());
}

int optionPageIndex(const QAbstractButton* button) {
    const QVariant v = button->property(kIndexProperty);
    return v.isValid() ? v.toInt() : -1;
}

void tieToRows(QAbstractButton* button, QAbstractItemView* view, ActsOn what) {
    button->setProperty(kRowsProperty, QVariant::fromValue(static_cast<QObject*>(view)));
    button->setProperty(kPickedProperty, what == ActsOn::PickedRow);
}

void tieToChoices(QAbstractButton* button, const std::vector<QComboBox*>& boxes) {
    QVariantList tied;
    for (QComboBox* box : boxes) tied << QVariant::fromValue(static_cast<QObject*>(box));
    button->setProperty(kChoicesProperty, tied);
    QPointer<QAbstractButton> guarded(button);
    auto follow = [guarded] {
        if (guarded) followChoices(guarded);
    };
    // Clearing a list or filling an empty one changes its current index as well.
    for (QComboBox* box : boxes) QObject::connect(box, &QComboBox::currentIndexChanged, button, follow);
    // The first call sets the enabled state before any box changes. The connections above have the
    // button as context and end with it.
    follow();
}

void followChoices(QAbstractButton* button) { button->setEnabled(allChosen(choicesOf(button))); }

bool actsOnNothing(const QAbstractButton* button) {
    // Choices take precedence over rows: such a button acts on nothing only when it is enabled
    // while some box has no item. For rows, a disabled button, a missing view or a missing model
    // is never reported.
    if (const auto boxes = choicesOf(button); !boxes.empty()) return button->isEnabled() && !allChosen(boxes);
    auto* view = qobject_cast<QAbstractItemView*>(button->property(kRowsProperty).value<QObject*>());
    if (!view || !button->isEnabled() || !view->model()) return false;
    if (button->property(kPickedProperty).toBool()) return !view->currentIndex().isValid();
    return view->model()->rowCount(view->rootIndex()) == 0;
}

} // namespace kestrova::gui
