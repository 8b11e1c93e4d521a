#pragma once
// Helpers of screen tests: finding controls by name, pressing them, texts that do not fit their
// box, visible controls laid over one another, and screenshots on request.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtTest>

namespace kestrova::test {

template <class T>
T* child(QWidget* form, const char* name) {
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w) qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return w;
}

// The text of a line edit, label or button.
inline QString textOf(QWidget* form, const char* name) {
    if (auto* e = form->findChild<QLineEdit*>(name)) return e->text();
    if (auto* l = form->findChild<QLabel*>(name)) return l->text();
    if (auto* b = form->findChild<QAbstractButton*>(name)) return b->text();
    qWarning("no text control %s", name);
    return {};
}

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

// Visible labels and buttons of a page whose text does not fit their box.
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
        if (needed.width() > b->contentsRect().width() || needed.height() > b->contentsRect().height())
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

// Saves the screen as <name>.png when KESTROVA_SCREENSHOTS names a folder.
inline void screenshot(QWidget* form, const QString& name) {
    const QByteArray dir = qgetenv("KESTROVA_SCREENSHOTS");
    QCoreApplication::processEvents();
    if (!dir.isEmpty()) form->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + ".png"));
}

} // namespace kestrova::test
