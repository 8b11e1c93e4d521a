#include "gui/common/ButtonTies.h"

#include "gui/common/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVariant>

namespace kestrova::gui {

namespace {
constexpr const char* kPagesProperty = "optionPages";
constexpr const char* kIndexProperty = "optionPage";
constexpr const char* kRowsProperty = "actsOnRowsOf";
constexpr const char* kPickedProperty = "actsOnPickedRow";
constexpr const char* kTextProperty = "actsOnTextOf";
} // namespace

void markShownPage(QStackedWidget* pages, const std::vector<QAbstractButton*>& buttons) {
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

void tieToText(QAbstractButton* button, QLineEdit* box) {
    button->setProperty(kTextProperty, QVariant::fromValue(static_cast<QObject*>(box)));
    QPointer<QAbstractButton> tied(button);
    auto follow = [tied](const QString& text) {
        if (tied) tied->setEnabled(!text.isEmpty());
    };
    QObject::connect(box, &QLineEdit::textChanged, button, follow);
    follow(box->text());
}

bool actsOnNothing(const QAbstractButton* button) {
    if (auto* box = qobject_cast<QLineEdit*>(button->property(kTextProperty).value<QObject*>()))
        return button->isEnabled() && box->text().isEmpty();
    auto* view = qobject_cast<QAbstractItemView*>(button->property(kRowsProperty).value<QObject*>());
    if (!view || !button->isEnabled() || !view->model()) return false;
    if (button->property(kPickedProperty).toBool()) return !view->currentIndex().isValid();
    return view->model()->rowCount(view->rootIndex()) == 0;
}

} // namespace kestrova::gui
