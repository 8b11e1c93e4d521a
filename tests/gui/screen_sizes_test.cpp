// Every window on the screen it runs on: on a desktop with room it opens at the console's
// 950 x 680; on a small laptop screen (1024 x 600 usable) at the screen's size, its whole
// frame on the screen and every button reachable, in the window or by scrolling its content.
// The test runs once per screen size (ctest sets the offscreen screen from
// tests/support/screens/*.json).

#include "gui/common/Widgets.h"
#include "gui/reports/FormPrintPreview.h"
#include "reports/Report.h"
#include "screens/LayoutChecks.h"
#include "screens/ScreenTour.h"
#include "support/BuiltProgram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <filesystem>

using namespace kestrova;

namespace {

const std::filesystem::path kBuiltProgram = KESTROVA_PROGRAM_DIR;

// Whether `w` can be brought into view: inside the page of the nearest scroll area holding
// it (which must itself be reachable), or else inside the window.
bool reachable(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        const auto* scroll = qobject_cast<const QScrollArea*>(p);
        if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(w)) continue;
        const QRect inPage(w->mapTo(scroll->widget(), QPoint(0, 0)), w->size());
        return scroll->widget()->rect().contains(inPage) && reachable(scroll, window);
    }
    // The part of the window on the screen.
    const QRect room = window->screen()->availableGeometry();
    const QRect onScreen = window->rect() & QRect(window->mapFromGlobal(room.topLeft()), room.size());
    return onScreen.contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
}

// What keeps a user of this screen from the whole window: a frame reaching off the available
// part of the screen, a minimum size larger than it, a window not at the console's size
// where that fits nor at the screen's where it does not, and buttons that no scrolling brings
// into view.
QStringList fitProblems(QWidget* window) {
    QStringList problems;
    const QRect room = window->screen()->availableGeometry();
    if (!room.contains(window->frameGeometry()))
        problems << QStringLiteral("frame %1,%2 %3 x %4 off the screen's %5 x %6")
                        .arg(window->frameGeometry().x())
                        .arg(window->frameGeometry().y())
                        .arg(window->frameGeometry().width())
                        .arg(window->frameGeometry().height())
                        .arg(room.width())
                        .arg(room.height());
    if (window->minimumWidth() > room.width() || window->minimumHeight() > room.height())
        problems << QStringLiteral("minimum %1 x %2").arg(window->minimumWidth()).arg(window->minimumHeight());
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize expected = QSize(gui::kScreenWidth, gui::kScreenHeight).boundedTo(room.size() - frame);
    if (!window->isMaximized() && window->size() != expected)
        problems << QStringLiteral("%1 x %2 instead of %3 x %4")
                        .arg(window->width())
                        .arg(window->height())
                        .arg(expected.width())
                        .arg(expected.height());
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(window) && !reachable(b, window))
            problems << QStringLiteral("button %1 \"%2\" out of reach")
                            .arg(b->objectName(), b->text().replace('\n', ' '));
    return problems;
}

reports::Report twoPageReport() {
    reports::Report r;
    r.kind = reports::ReportKind::FoodList;
    r.title = {"CUSTOMIZED FOOD LIST"};
    r.forLine = reports::forLine("Nora");
    for (int i = 0; i < 2; ++i) {
        auto& b = r.block();
        b.newPage = true;
        b.field("Food Item:", "Item on page " + std::to_string(i + 1));
    }
    return r;
}

} // namespace

class ScreenSizesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(test::useBuiltProgram());
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        qInfo("screen %d x %d", room.width(), room.height());
    }

    // The checks themselves: a window at 950 x 680 on a smaller screen, its buttons below the
    // screen's bottom and in no scroll area, is found out; once fitted it passes.
    void checksFindAWindowTooLarge() {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        if (room.height() >= gui::kScreenHeight) QSKIP("the screen has room for the console");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addSpacing(gui::kScreenHeight - 60);
        auto* close = new QPushButton(QStringLiteral("Close"), &window);
        close->setObjectName(QStringLiteral("AdvGlowButtonClose"));
        layout->addWidget(close);
        window.setMinimumSize(gui::kScreenWidth, gui::kScreenHeight);
        window.move(room.topLeft());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString before = fitProblems(&window).join('\n');
        QVERIFY2(before.contains("minimum") && before.contains("AdvGlowButtonClose"), qPrintable(before));
        gui::fitToScreen(&window);
        QApplication::processEvents();
        QVERIFY2(fitProblems(&window).isEmpty(), qPrintable(fitProblems(&window).join('\n')));
        QVERIFY(window.findChild<QScrollArea*>()->verticalScrollBar()->maximum() > 0);
    }

    // Every full-size stop of the screen tour (console, log-in and user directory, profile,
    // food browser, history, exercise, utilities, help) fits and keeps nothing cut.
    void everyScreenOfTheTourFits() {
        QStringList problems;
        QSet<QString> seen;
        std::string error;
        const bool ok = gui::runScreenTour(
            kBuiltProgram,
            [&](const gui::TourStop& s) {
                seen << s.name.section('/', 0, 0);
                if (!s.fullSize) {
                    if (!s.window->screen()->availableGeometry().contains(s.window->frameGeometry()))
                        problems << s.name + ": off the screen";
                    return;
                }
                for (const QString& p : fitProblems(s.window)) problems << s.name + ": " + p;
                for (const QString& p : gui::layoutProblems(s.window)) problems << s.name + ": " + p;
            },
            error);
        QVERIFY2(ok, error.c_str());
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join("\n")));
        for (const char* module : {"console", "directory", "nutrition", "history"})
            QVERIFY2(seen.contains(module), module);
    }

    void printPreviewFits() {
        gui::FormPrintPreview preview(twoPageReport(), gui::Paper::Letter, QDir::tempPath());
        preview.move(preview.screen()->availableGeometry().topLeft());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QVERIFY2(fitProblems(&preview).isEmpty(), qPrintable(fitProblems(&preview).join('\n')));
        const QString pictures = qEnvironmentVariable("KESTROVA_SCREEN_PICTURES");
        if (!pictures.isEmpty()) preview.grab().save(pictures + "/preview.png");
    }
};

QTEST_MAIN(ScreenSizesTest)
#include "screen_sizes_test.moc"
