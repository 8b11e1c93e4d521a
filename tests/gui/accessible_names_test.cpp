// Screen readers: every control a user acts on has a name, the caption a sighted user reads
// beside it, on the screens of the tour; and the caption is found for each way screens lay
// a caption beside a control.

#include "gui/common/AccessibleNames.h"
#include "screens/ScreenTour.h"
#include "support/BuiltProgram.h"

#include <QAccessible>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace kestrova;

namespace {

const std::filesystem::path kBuiltProgram = KESTROVA_PROGRAM_DIR;

// Controls whose caption is not beside them in their layout (a list under a panel's heading,
// a box in a row of its own) and that are still to be named on their screens. An entry that
// no longer matches anything fails the test, so the list only shrinks.
constexpr const char* kPending[] = {
    "DBGridMainGroups",  "DBGridCustomFoodList", "DBGridFoodItems",   "ListBoxMealItems",
    "EditCompositeName", "EditCompositeUnit",    "EditCompositeGrams", "EditExerciseHours",
    "FolderTree",        "ListBoxCopyUserList",
};

bool isControlRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::SpinBox:
    case QAccessible::Slider: return true;
    default: return false;
    }
}

// The shown controls under `node` whose accessible name is empty, by role and objectName.
void namelessControls(QAccessibleInterface* node, QStringList& out) {
    if (!node || node->state().invisible) return;
    if (isControlRole(node->role())) {
        if (node->text(QAccessible::Name).trimmed().isEmpty()) {
            const QObject* o = node->object();
            out << QStringLiteral("%1 %2 (%3)")
                       .arg(o ? o->metaObject()->className() : "?", o ? o->objectName() : QString())
                       .arg(node->role());
        }
        // The rows of a list and the editor of a box are the control's own parts.
        return;
    }
    for (int i = 0; i < node->childCount(); ++i) namelessControls(node->child(i), out);
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(test::useBuiltProgram()); }

    // Each way a caption sits beside a control, and the control named from it.
    void captionBesideTheControl_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("expected");
        QTest::newRow("label before the box in a row") << "row" << "Last Name";
        QTest::newRow("label left of the box in a grid") << "grid left" << "Body Weight";
        QTest::newRow("label above the box in a grid") << "grid above" << "Waist";
        QTest::newRow("box of a table: its row's caption and column's heading") << "grid table" << "Weight, End";
        QTest::newRow("label of a form row") << "form" << "Password";
        QTest::newRow("label whose buddy is the box") << "buddy" << "Find Food";
        QTest::newRow("picture-only button: its tooltip") << "tooltip" << "Next Page";
        QTest::newRow("a box with a placeholder only") << "placeholder" << "Type a food name";
        QTest::newRow("nothing beside it") << "none" << "";
        QTest::newRow("a picture, not a caption, before it") << "picture" << "";
    }
    void captionBesideTheControl() {
        QFETCH(QString, layout);
        QFETCH(QString, expected);
        QWidget window;
        QWidget* control = nullptr;
        if (layout == "row" || layout == "picture") {
            auto* row = new QHBoxLayout(&window);
            auto* label = new QLabel(layout == "row" ? "Last\nName:" : "", &window);
            if (layout == "picture") label->setPixmap(QPixmap(8, 8));
            row->addWidget(label);
            row->addSpacing(6);
            row->addWidget(control = new QLineEdit(&window));
        } else if (layout == "grid left" || layout == "grid above") {
            auto* grid = new QGridLayout(&window);
            grid->addWidget(new QLabel("Height", &window), 0, 0);
            grid->addWidget(new QLineEdit(&window), 0, 1);
            if (layout == "grid left") {
                grid->addWidget(new QLabel("Body &Weight:", &window), 1, 0);
                grid->addWidget(control = new QComboBox(&window), 1, 1);
            } else {
                grid->addWidget(new QLabel("Waist", &window), 1, 1);
                grid->addWidget(control = new QListView(&window), 2, 1);
            }
        } else if (layout == "grid table") {
            auto* grid = new QGridLayout(&window);
            grid->addWidget(new QLabel("Start", &window), 0, 1);
            grid->addWidget(new QLabel("End", &window), 0, 2);
            grid->addWidget(new QLabel("Weight", &window), 1, 0);
            grid->addWidget(new QLineEdit(&window), 1, 1);
            grid->addWidget(control = new QLineEdit(&window), 1, 2);
        } else if (layout == "form") {
            auto* form = new QFormLayout(&window);
            form->addRow("User Name:", new QLineEdit(&window));
            form->addRow("Password:", control = new QLineEdit(&window));
        } else if (layout == "buddy") {
            auto* column = new QVBoxLayout(&window);
            auto* label = new QLabel("Find Food:", &window);
            column->addWidget(label);
            column->addWidget(new QPushButton("Search", &window));
            column->addWidget(control = new QLineEdit(&window));
            label->setBuddy(control);
        } else if (layout == "tooltip" || layout == "none") {
            auto* column = new QVBoxLayout(&window);
            auto* button = new QPushButton(&window);
            if (layout == "tooltip") button->setToolTip("Next Page");
            column->addWidget(control = button);
        } else if (layout == "placeholder") {
            auto* column = new QVBoxLayout(&window);
            auto* edit = new QLineEdit(&window);
            edit->setPlaceholderText("Type a food name");
            column->addWidget(control = edit);
        }
        QVERIFY(control);
        QCOMPARE(gui::captionOf(control), expected);
        gui::nameControls(&window);
        QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name), expected);
        // A control shown later in an already named window gets its name as it is first shown.
        auto* later = new QLineEdit(&window);
        auto* laterLabel = new QLabel("Later Box:", &window);
        laterLabel->setBuddy(later);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(QAccessible::queryAccessibleInterface(later)->text(QAccessible::Name), QStringLiteral("Later Box"));
    }

    // The console, the log-in and user directory screens, the food browser and the history
    // screens: no control a user acts on is nameless.
    void tourScreensNameEveryControl() {
        QStringList problems;
        QSet<QString> seen, pending;
        std::string error;
        const bool ok = gui::runScreenTour(
            kBuiltProgram,
            [&](const gui::TourStop& s) {
                const QString module = s.name.section('/', 0, 0);
                if (!s.fullSize || !QStringList{"console", "directory", "nutrition", "history"}.contains(module)) return;
                seen << module;
                QStringList nameless;
                namelessControls(QAccessible::queryAccessibleInterface(s.window), nameless);
                for (const QString& n : nameless) {
                    const QString name = n.section(' ', 1, 1);
                    if (std::find(std::begin(kPending), std::end(kPending), name) != std::end(kPending))
                        pending << name;
                    else
                        problems << s.name + ": " + n;
                }
            },
            error);
        QVERIFY2(ok, error.c_str());
        problems.removeDuplicates();
        for (const QString& p : problems) qInfo("%s", qPrintable(p));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 nameless controls").arg(problems.size())));
        QCOMPARE(seen.size(), 4);
        for (const char* name : kPending)
            QVERIFY2(pending.contains(name), qPrintable(QStringLiteral("%1 is named now: remove it from kPending").arg(name)));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
