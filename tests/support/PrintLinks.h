#pragma once
// Print links as a user follows them: a click on the link, the preview window that opens (its
// title, the texts of its report, its page label paged from the first page to the last), and
// "Close\nPreview", which returns to the screen.

#include "gui/common/Widgets.h"
#include "gui/reports/FormPrintPreview.h"
#include "reports/Report.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrova::test {

struct OpenedPreview {
    bool opened = false;
    QString title;                    // the window's caption
    std::vector<std::string> texts;   // every text of the report in reading order
    int pages = 0;
    QStringList positions;            // the page label on each page, from the first
    bool previousOnFirst = true;      // "Previous\nPage" enabled on page 1
    bool nextOnLast = true;           // "Next\nPage" enabled on the last page

    bool holds(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    // Texts that start with `start` (a caption followed by its value in one text).
    bool holdsStart(const std::string& start) const {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
    }
};

// The link of that name on `screen`, if it is there and shown.
inline gui::LinkLabel* printLink(QWidget* screen, const char* name) {
    auto* link = screen->findChild<gui::LinkLabel*>(QString::fromLatin1(name));
    if (!link) qWarning("no print link %s", name);
    return link;
}

// Whether the link is shown and can be followed.
inline bool linkOn(QWidget* screen, const char* name) {
    auto* link = printLink(screen, name);
    return link && link->isVisible() && link->isEnabled();
}

// With KESTROVA_PREVIEW_PNGS naming a folder, the preview as shown is saved there as a picture
// (LINK-PAGE.png), and the whole page beside it (LINK-PAGE-whole.png), to be looked at.
inline void savePicture(QWidget* preview, const char* link, int page) {
    const QString folder = qEnvironmentVariable("KESTROVA_PREVIEW_PNGS");
    if (folder.isEmpty()) return;
    const QString base = QStringLiteral("%1/%2-%3").arg(folder, QString::fromLatin1(link)).arg(page);
    preview->grab().save(base + ".png");
    if (auto* whole = preview->findChild<QWidget*>(QStringLiteral("ImagePreviewPage"))) whole->grab().save(base + "-whole.png");
}

// Clicks the link and reads the preview it opens; nothing opened when the link is off or its
// report could not be built.
inline OpenedPreview followPrintLink(QWidget* screen, const char* name) {
    OpenedPreview seen;
    gui::LinkLabel* link = printLink(screen, name);
    if (!link || !link->isVisible() || !link->isEnabled()) {
        qWarning("print link %s is not there to follow", name);
        return seen;
    }
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<gui::FormPrintPreview*>(QApplication::activeModalWidget());
        if (!preview || !preview->isVisible()) return;
        watch.stop();
        seen.opened = true;
        seen.title = preview->windowTitle();
        seen.pages = preview->pages().pageCount();
        seen.texts = reports::reportTexts(preview->pages().report());
        auto* label = preview->findChild<QLabel*>(QStringLiteral("LabelPages"));
        auto* previous = preview->findChild<QPushButton*>(QStringLiteral("AdvGlowButtonPrevPage"));
        auto* next = preview->findChild<QPushButton*>(QStringLiteral("AdvGlowButtonNextPage"));
        // The count of a long report grows while it is laid out: page 1 again once it is whole.
        preview->showPage(1);
        seen.positions << label->text();
        savePicture(preview, name, 1);
        seen.previousOnFirst = previous->isEnabled();
        while (next->isEnabled() && seen.positions.size() <= seen.pages) {
            QTest::mouseClick(next, Qt::LeftButton);
            seen.positions << label->text();
        }
        seen.nextOnLast = next->isEnabled();
        if (seen.positions.size() > 1) savePicture(preview, name, static_cast<int>(seen.positions.size()));
        QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("AdvGlowButtonPrintCancel")), Qt::LeftButton);
    });
    watch.start();
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    watch.stop();
    QCoreApplication::processEvents();
    return seen;
}

// The page labels of a preview of `pages` pages paged from the first to the last.
inline QStringList pagePositions(int pages) {
    QStringList out;
    for (int p = 1; p <= pages; ++p) out << QStringLiteral("Page %1 of %2 pages").arg(p).arg(pages);
    return out;
}

// A preview opened with that title, paged from its first page to its last with the page
// buttons right.
inline void verifyPaged(const OpenedPreview& seen, const char* title) {
    QVERIFY2(seen.opened, title);
    QCOMPARE(seen.title, QString::fromLatin1(title));
    QCOMPARE(seen.positions, pagePositions(seen.pages));
    QVERIFY(!seen.previousOnFirst);
    QVERIFY(!seen.nextOnLast);
}

} // namespace kestrova::test
