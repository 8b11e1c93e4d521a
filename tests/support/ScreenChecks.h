#pragma once
// Helpers of screen tests: finding controls by name, pressing them, texts that do not fit their
// box, visible controls laid over one another, and screenshots on request.

#include "screens/LayoutChecks.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace kestrova::test {

template <class T = QWidget>
T* child(QObject* root, const char* name) {
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    if (!w) qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return w;
}

// Counts the events of one type that reach `window` or a widget in it (its paints, say) while
// it lives.
class EventCounter : public QObject {
public:
    EventCounter(QWidget* window, QEvent::Type type, int& count) : window_(window), type_(type), count_(count) {
        qApp->installEventFilter(this);
    }
    ~EventCounter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_)
            ++count_;
        return false;
    }

private:
    QWidget* window_;
    QEvent::Type type_;
    int& count_;
};

// Runs `then` on `context`'s thread once `ready` holds, or after `limitMs` at the latest,
// checking every 10 ms through the event loop.
inline void whenTrue(QObject* context, int limitMs, std::function<bool()> ready, std::function<void()> then) {
    auto* poll = new QTimer(context);
    auto left = std::make_shared<int>(limitMs);
    QObject::connect(poll, &QTimer::timeout, context, [poll, left, ready = std::move(ready), then = std::move(then)] {
        *left -= 10;
        if (!ready() && *left > 0) return;
        poll->stop();
        poll->deleteLater();
        then();
    });
    poll->start(10);
}

// The text of a line edit, label or button; a missing control reads as "<no NAME>", so that it
// never passes for an empty box.
inline QString textOf(QWidget* form, const char* name) {
    if (auto* e = form->findChild<QLineEdit*>(name)) return e->text();
    if (auto* l = form->findChild<QLabel*>(name)) return l->text();
    if (auto* b = form->findChild<QAbstractButton*>(name)) return b->text();
    qWarning("no text control %s", name);
    return "<no " + QString::fromLatin1(name) + ">";
}
inline QString textOf(QWidget* form, const QString& name) { return textOf(form, name.toLatin1().constData()); }

inline bool shownOn(QWidget* form, const char* name) {
    auto* w = form->findChild<QWidget*>(name);
    if (!w) qWarning("no control %s", name);
    return w && w->isVisible();
}

// Presses a button that must be visible and enabled; false (with a warning) otherwise.
inline bool press(QWidget* form, const char* name) {
    auto* b = form->findChild<QAbstractButton*>(name);
    if (!b || !b->isVisible() || !b->isEnabled()) {
        qWarning("cannot press %s", name);
        return false;
    }
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// Clicks a control that must be there, visible and enabled; a test failure otherwise.
inline void click(QWidget* w) {
    QVERIFY2(w && w->isVisible() && w->isEnabled(), w ? qPrintable(w->objectName()) : "null");
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}
inline void click(QWidget* form, const char* buttonName) {
    auto* b = form->findChild<QAbstractButton*>(buttonName);
    QVERIFY2(b && b->isVisible() && b->isEnabled(), buttonName);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}

// Types into a box and presses Enter, as a user leaves it.
inline void enter(QWidget* form, const char* box, const QString& text) {
    auto* e = child<QLineEdit>(form, box);
    QVERIFY(e);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

// Hovering a list gives it the keyboard focus.
inline void hoverList(QAbstractItemView* list) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), list->viewport()->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(list->viewport(), &e);
}

// Types into a line edit as a user does (it counts as changed) and leaves it with Tab.
inline void typeInto(QLineEdit* edit, const QString& text, Qt::Key leaveWith = Qt::Key_Tab) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, leaveWith);
}

inline QStringList itemTexts(const QAbstractItemModel* model) {
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) out << model->index(r, 0).data().toString();
    return out;
}

inline int rowOf(const QAbstractItemModel* model, const QString& text) { return itemTexts(model).indexOf(text); }

// The rows of a list view as its user sees them: the count, a row's text, the current row
// (-1 for none), and picking a row as a click does.
inline int rowCount(const QAbstractItemView* list) { return list->model()->rowCount(); }
inline QString rowText(const QAbstractItemView* list, int row) {
    return list->model()->index(row, 0).data().toString();
}
inline int currentRow(const QAbstractItemView* list) {
    return list->currentIndex().isValid() ? list->currentIndex().row() : -1;
}
inline void pickRow(QAbstractItemView* list, int row) { list->setCurrentIndex(list->model()->index(row, 0)); }

// Checks the model of each named list (its rows, indexes and change signals) on every change
// for as long as the screen lives; a fault fails the running test.
inline void checkListModels(QWidget* screen, std::initializer_list<const char*> lists) {
    for (const char* name : lists) {
        auto* list = screen->findChild<QAbstractItemView*>(QString::fromLatin1(name));
        QVERIFY2(list && list->model(), name);
        new QAbstractItemModelTester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, list);
    }
}

// Visible labels and buttons of a page whose text does not fit their box (word-wrapped labels by
// their height for the width they have, buttons with the room their icon takes).
inline QStringList cutTexts(QWidget* page) {
    QCoreApplication::processEvents();
    QStringList cut;
    for (auto* l : page->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QSize hint = l->sizeHint();
        const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                        : hint.width() <= l->width() && hint.height() <= l->height();
        if (!fits) cut << l->objectName() + " '" + l->text() + "'";
    }
    for (auto* b : page->findChildren<QPushButton*>()) {
        if (!b->isVisible()) continue;
        const QRect needed = b->fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic, b->text());
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        if (needed.width() + icon > b->contentsRect().width() || needed.height() > b->contentsRect().height())
            cut << b->objectName() + " '" + b->text() + "'";
    }
    return cut;
}

// Visible widgets of the same parent that overlap, within the page and its panels (the
// screens' own containers, named Page... or Panel...; a toolkit widget's insides are its own).
inline QStringList overlapping(QWidget* page) {
    QCoreApplication::processEvents();
    QStringList out;
    QList<QWidget*> parents{page};
    parents += page->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        const QString name = parent->objectName();
        if (!parent->isVisible() || !(name.startsWith("Page") || name.startsWith("Panel"))) continue;
        QList<QWidget*> shown;
        for (auto* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible() && !w->isWindow()) shown << w;
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    out << shown[i]->objectName() + " / " + shown[j]->objectName();
    }
    return out;
}

// Where the control named `name` stands in `window` and how large it is; empty when there is none.
inline QRect placeIn(QWidget* window, const char* name) {
    auto* w = window->findChild<QWidget*>(QString::fromLatin1(name));
    return w ? QRect(w->mapTo(window, QPoint(0, 0)), w->size()) : QRect();
}

// The rows of a list shown whole.
inline int wholeRows(const QAbstractItemView* list) {
    int rows = 0;
    const QRect room = list->viewport()->rect();
    for (int r = 0; list->model() && r < list->model()->rowCount(list->rootIndex()); ++r)
        if (room.contains(list->visualRect(list->model()->index(r, 0, list->rootIndex())))) ++rows;
    return rows;
}

// The tallest band of a widget, between the top of its first and the bottom of its last
// visible child, that no visible child covers.
inline int largestGap(const QWidget* parent) {
    QList<QPair<int, int>> spans;
    for (auto* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->isWindow()) spans << qMakePair(w->y(), w->y() + w->height());
    std::sort(spans.begin(), spans.end());
    int gap = 0;
    int reach = spans.isEmpty() ? 0 : spans.first().first;
    for (const auto& [top, bottom] : spans) {
        gap = std::max(gap, top - reach);
        reach = std::max(reach, bottom);
    }
    return gap;
}

// A list that takes the free height of its column (the panel named `column` that holds it):
// at least `minimum` high, and no empty band in the column or on the way up to it taller than
// the spacings between two controls (16 px).
inline void expectFillsColumn(QAbstractItemView* list, const char* column, int minimum) {
    QVERIFY(list && list->isVisible());
    QVERIFY2(list->height() >= minimum, qPrintable(QString("%1 px").arg(list->height())));
    for (QWidget* w = list->parentWidget(); w; w = w->parentWidget()) {
        QVERIFY2(largestGap(w) <= 16, qPrintable(QString("%1: %2 px free").arg(w->objectName()).arg(largestGap(w))));
        if (w->objectName() == QLatin1String(column)) return;
    }
    QFAIL(column);
}

// Saves the screen as <name>.png when KESTROVA_SCREENSHOTS names a folder. Every state a
// test pictures is also held to the screen tour's checks: the states with data the tour
// does not reach are checked the same way.
inline void screenshot(QWidget* form, const QString& name) {
    const QByteArray dir = qgetenv("KESTROVA_SCREENSHOTS");
    QCoreApplication::processEvents();
    if (!dir.isEmpty()) form->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
    const QStringList problems = gui::layoutProblems(form);
    QVERIFY2(problems.isEmpty(), qPrintable(name + ": " + problems.join(" | ")));
}

} // namespace kestrova::test
