// The report preview window with built reports: the page label and paging buttons, the zoom
// group, printing through the print dialog (cancelled, then confirmed), "Save as PDF", the
// window's placement; and the pages themselves: the profile on one Letter page, A4 against
// Letter, blocks never cut between pages.

#include "base/Dates.h"
#include "gui/common/MessageBox.h"
#include "gui/reports/FormPrintPreview.h"
#include "gui/reports/ReportPages.h"
#include "history/ChartData.h"
#include "reports/ProfileReport.h"
#include "session/AppState.h"
#include "store/Database.h"
#include "store/UserFile.h"
#include "support/FileText.h"
#include "support/LoggedIn.h"
#include "support/ScreenChecks.h"
#include "users/Diet.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

using namespace kestrova;
using gui::FormPrintPreview;
using gui::MessageBox;
using gui::Paper;
using gui::ReportPages;
using test::child;
using test::click;
using test::screenshot;
using test::textOf;

namespace {

// A report of `pages` pages: each block starts a page of its own.
reports::Report pagedReport(int pages) {
    reports::Report r;
    r.kind = reports::ReportKind::FoodList;
    r.title = {"CUSTOMIZED FOOD LIST"};
    r.forLine = reports::forLine("Nora");
    for (int i = 0; i < pages; ++i) {
        auto& b = r.block();
        b.newPage = true;
        b.field("Food Item:", "Item on page " + std::to_string(i + 1));
    }
    return r;
}

users::UserProfile everyGroupProfile() {
    users::UserProfile p = users::newUserProfile("Nora");
    for (const auto& d : users::valueDefs())
        if (!users::applyEntry(p, d.id, users::Box::Metric, d.id == users::ProfileValue::Height ? "1.75" : "123"))
            qFatal("a value was refused");
    users::chooseActivityLevel(p, 3);
    users::chooseDietRatio(p, 2);
    p.dailyEnergyKcal = 2400;
    return p;
}

// Runs `act` on the next modal window that opens other than `except` (the print or file dialog
// over the preview, or the preview itself) once it shows.
void onNextModal(std::function<void(QWidget*)> act, const QString& except = QStringLiteral("TFormPrintPreview")) {
    auto* timer = new QTimer();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act, except] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->objectName() == except) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}
void onNextDialog(std::function<void(QWidget*)> act) { onNextModal(std::move(act)); }

// Types `file` into a save dialog's name box and confirms, as a user does; again until the
// dialog takes it (it reads its folder in the background and may reset the name meanwhile).
void chooseFile(QFileDialog* dialog, const QString& file) {
    auto* timer = new QTimer(dialog);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, file] {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!dialog->isVisible() || !name) return;
        name->setText(file);
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start();
}

QString pdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

int pdfPages(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

class ReportPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        MessageBox::setTestMode(true);
        // The file dialog remembers its folders; not in the settings of whoever runs the tests.
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() { MessageBox::clearShown(); }

    void onePageReportHasNoPaging() {
        FormPrintPreview preview(reports::userProfileReport(everyGroupProfile(), "Nora", {2011, 9, 5}), Paper::Letter,
                                 QDir::tempPath());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(preview.windowTitle(), QStringLiteral("Kestrova Print Preview - User Profile"));
        QCOMPARE(textOf(&preview, "LabelPages"), QStringLiteral("Page 1 of 1 pages"));
        QVERIFY(!child<QPushButton>(&preview, "AdvGlowButtonPrevPage")->isEnabled());
        QVERIFY(!child<QPushButton>(&preview, "AdvGlowButtonNextPage")->isEnabled());
        const std::pair<const char*, const char*> captions[] = {
            {"AdvGlowButtonSpdBtnZoomWidth", "Zoom\nPage Width"}, {"AdvGlowButtonSpdBtnZoomAll", "Zoom\nFull Page"},
            {"AdvGlowButtonSpdBtnZoom100", "Zoom\n100%"},          {"AdvGlowButtonPrevPage", "Previous\nPage"},
            {"AdvGlowButtonNextPage", "Next\nPage"},              {"AdvGlowButtonPrint", "Print this Preview"},
            {"AdvGlowButtonPrintCancel", "Close\nPreview"},        {"AdvGlowButtonSavePdf", "Save as\nPDF"}};
        for (const auto& [name, caption] : captions) QCOMPARE(textOf(&preview, name), QString::fromUtf8(caption));
        screenshot(&preview, "preview-profile");
        QVERIFY2(test::cutTexts(&preview).isEmpty(), qPrintable(test::cutTexts(&preview).join(", ")));
        // The window cannot be made smaller than its first size; print and close keep to the right.
        QCOMPARE(preview.minimumSize(), QSize(950, 680));
        QVERIFY(child<QWidget>(&preview, "AdvGlowButtonPrintCancel")->x() >
                child<QWidget>(&preview, "AdvGlowButtonNextPage")->x() + 200);
    }

    void threePagesPageOnAndBack() {
        FormPrintPreview preview(pagedReport(3), Paper::Letter, QDir::tempPath());
        preview.show();
        auto* previous = child<QPushButton>(&preview, "AdvGlowButtonPrevPage");
        auto* next = child<QPushButton>(&preview, "AdvGlowButtonNextPage");
        QCOMPARE(textOf(&preview, "LabelPages"), QStringLiteral("Page 1 of 3 pages"));
        QVERIFY(next->isEnabled());
        QVERIFY(!previous->isEnabled());
        click(next);
        click(next);
        QCOMPARE(textOf(&preview, "LabelPages"), QStringLiteral("Page 3 of 3 pages"));
        QVERIFY(!next->isEnabled());
        QVERIFY(previous->isEnabled());
        click(previous);
        QCOMPARE(textOf(&preview, "LabelPages"), QStringLiteral("Page 2 of 3 pages"));
        QVERIFY(next->isEnabled());
        QVERIFY(previous->isEnabled());
        // The page shown is the second one.
        const auto texts = preview.pages().placedTexts();
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const auto& t) {
            return t.page == 1 && t.text == QLatin1String("Item on page 2");
        }));
        QCOMPARE(preview.currentPage(), 2);
    }

    void zoomButtonsFormOneGroup() {
        FormPrintPreview preview(pagedReport(1), Paper::Letter, QDir::tempPath());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const char* names[] = {"AdvGlowButtonSpdBtnZoomWidth", "AdvGlowButtonSpdBtnZoomAll", "AdvGlowButtonSpdBtnZoom100"};
        auto marked = [&] {
            QStringList on;
            for (const char* n : names)
                if (child<QWidget>(&preview, n)->property("current").toBool()) on << n;
            return on;
        };
        // Page Width is marked first while the first page shows at 100 %.
        QCOMPARE(marked(), QStringList{"AdvGlowButtonSpdBtnZoomWidth"});
        QCOMPARE(preview.zoomFactor(), 1.0);
        auto* page = child<QLabel>(&preview, "ImagePreviewPage");
        auto* scroll = child<QScrollArea>(&preview, "ScrollBoxPreview");

        click(&preview, "AdvGlowButtonSpdBtnZoomAll");
        QCOMPARE(marked(), QStringList{"AdvGlowButtonSpdBtnZoomAll"});
        QVERIFY(page->height() <= scroll->viewport()->height());
        QVERIFY(page->width() <= scroll->viewport()->width());

        click(&preview, "AdvGlowButtonSpdBtnZoomWidth");
        QCOMPARE(marked(), QStringList{"AdvGlowButtonSpdBtnZoomWidth"});
        QVERIFY(page->width() <= scroll->viewport()->width());
        QVERIFY(page->width() > scroll->viewport()->width() * 0.9);
        QVERIFY(page->height() > scroll->viewport()->height());

        click(&preview, "AdvGlowButtonSpdBtnZoom100");
        QCOMPARE(marked(), QStringList{"AdvGlowButtonSpdBtnZoom100"});
        QCOMPARE(preview.zoomFactor(), 1.0);
        // Letter is 8.5 inches wide.
        QVERIFY(qAbs(page->pixmap().deviceIndependentSize().width() - 8.5 * preview.logicalDpiX()) < 2);
    }

    void printDialogCancelledThenConfirmed() {
        QTemporaryDir dir;
        const QString out = dir.filePath("printed.pdf");
        FormPrintPreview preview(pagedReport(3), Paper::A4, dir.path());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out);
        preview.setPrinterForTests(&printer);
        preview.show();

        bool seen = false;
        onNextDialog([&](QWidget* dialog) {
            seen = dialog->objectName() == QLatin1String("PrintDialog");
            static_cast<QDialog*>(dialog)->reject();
        });
        click(&preview, "AdvGlowButtonPrint");
        QVERIFY(seen);
        QVERIFY(preview.isVisible());
        QVERIFY(!QFile::exists(out));

        QPageSize paper;
        onNextDialog([&](QWidget* dialog) {
            auto* print = static_cast<QAbstractPrintDialog*>(dialog);
            paper = print->printer()->pageLayout().pageSize();
            print->accept();
        });
        click(&preview, "AdvGlowButtonPrint");
        // Confirmed: printed on the paper of the setting, then the preview closes.
        QCOMPARE(paper.id(), QPageSize::A4);
        QVERIFY(!preview.isVisible());
        QCOMPARE(preview.result(), int(QDialog::Accepted));
        QCOMPARE(pdfPages(out), 3);
        QVERIFY(pdfText(out).contains(QStringLiteral("Item on page 3")));
    }

    void saveAsPdfWritesTheSamePages() {
        QTemporaryDir dir;
        const QString out = dir.filePath("food list.pdf");
        FormPrintPreview preview(pagedReport(2), Paper::Letter, dir.path());
        preview.show();
        QString proposed;
        onNextDialog([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            QCOMPARE(files->objectName(), QStringLiteral("FileDialogSavePdf"));
            proposed = files->selectedFiles().value(0);
            chooseFile(files, out);
        });
        click(&preview, "AdvGlowButtonSavePdf");
        QCOMPARE(proposed, dir.filePath("customized-food-list.pdf"));
        QCOMPARE(pdfPages(out), 2);
        const QString text = pdfText(out);
        QVERIFY(text.contains(QStringLiteral("CUSTOMIZED FOOD LIST For: NORA")));
        QVERIFY(text.contains(QStringLiteral("Food Item: Item on page 2")));
        QVERIFY(text.contains(QStringLiteral("Page 2")));
        QVERIFY(preview.isVisible());
        QVERIFY(MessageBox::shown().empty());

        // A folder that is not there: the reason is shown and nothing is written.
        const QString lost = dir.filePath("gone/report.pdf");
        QVERIFY(!preview.saveAs(lost));
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        QVERIFY(MessageBox::shown().front().text.startsWith(QStringLiteral("Could not save the report as")));
        QVERIFY(!QFile::exists(lost));
    }

    // "Save as PDF" and printing to a file never replace a user file (logged in and held, or
    // renamed), never write through a link, and write the report for its owner only.
    void aReportNeverReplacesAUserFileNorWritesThroughALink() {
        QVERIFY(store::loadKeySetting(KESTROVA_PROGRAM_DIR));
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        const auto sam = test::makeUserFile(folder, "Sam");
        const std::string samBytes = test::slurp(sam);
        std::filesystem::copy_file(sam, folder / "Sam copy.pdf");
        std::filesystem::create_symlink(sam, folder / "k4-report.pdf");
        std::filesystem::create_symlink(sam, folder / "k4-printed.pdf");
        test::put(folder / "earlier.pdf", "%PDF-1.4 earlier");
        std::filesystem::permissions(folder / "earlier.pdf", std::filesystem::perms(0644));
        FormPrintPreview preview(pagedReport(2), Paper::Letter, dir.path());
        preview.show();
        const auto ownerOnly = [](const std::filesystem::path& file) {
            return (std::filesystem::symlink_status(file).permissions() & std::filesystem::perms::all) ==
                   std::filesystem::perms(0600);
        };

        struct Refused {
            QString name;
            QString reason;
        };
        std::filesystem::create_hard_link(sam, folder / "held.pdf");
        {
            store::UserFile held = store::UserFile::open(sam);  // logged in
            const Refused refused[] = {{"Sam.kvu", "it is a Kestrova user file"},
                                       {"held.pdf", "it is in use by Kestrova or kestrova-cli"},
                                       {"Sam copy.pdf", "it is a Kestrova user file"}};
            for (const auto& r : refused) {
                MessageBox::clearShown();
                QVERIFY(!preview.saveAs(dir.filePath(r.name)));
                QCOMPARE(MessageBox::shown().size(), size_t(1));
                const QString text = MessageBox::shown().front().text;
                QVERIFY2(text.startsWith(QStringLiteral("Could not save the report as\n") + dir.filePath(r.name)),
                         qPrintable(text));
                QVERIFY2(text.endsWith(r.reason + "."), qPrintable(text));
            }
        }
        QVERIFY(test::slurp(sam) == samBytes);
        QVERIFY(test::slurp(folder / "Sam copy.pdf") == samBytes);

        // A link at the name: the link itself becomes the report; an earlier report is replaced
        // and is the owner's only now.
        MessageBox::clearShown();
        for (const char* name : {"k4-report.pdf", "earlier.pdf", "new.pdf"}) {
            QVERIFY(preview.saveAs(dir.filePath(name)));
            QVERIFY(!std::filesystem::is_symlink(folder / name));
            QVERIFY2(ownerOnly(folder / name), name);
            QCOMPARE(pdfPages(dir.filePath(name)), 2);
        }
        QVERIFY(test::slurp(sam) == samBytes);

        // Printing to a file: the same rule for the file the print dialog names.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        preview.setPrinterForTests(&printer);
        for (const QString& name : {QStringLiteral("Sam.kvu"), QStringLiteral("k4-printed.pdf")}) {
            MessageBox::clearShown();
            printer.setOutputFileName(dir.filePath(name));
            onNextDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
            click(&preview, "AdvGlowButtonPrint");
        }
        QVERIFY(test::slurp(sam) == samBytes);
        QVERIFY(!std::filesystem::is_symlink(folder / "k4-printed.pdf"));
        QVERIFY(ownerOnly(folder / "k4-printed.pdf"));
        QCOMPARE(pdfPages(dir.filePath("k4-printed.pdf")), 2);
    }

    // A refused print to a file keeps the preview open with the reason; the dialog proposes the
    // report's title as a PDF file in the documents folder, not a bare folder.
    void printingToAFileProposesTheReportsNameInTheDocumentsFolder() {
        FormPrintPreview preview(pagedReport(1), Paper::A4, QDir::tempPath());
        QPrinter printer(QPrinter::HighResolution);
        preview.setPrinterForTests(&printer);
        preview.show();
        QString proposed;
        onNextDialog([&](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (name) proposed = name->text();
            static_cast<QDialog*>(dialog)->reject();
        });
        click(&preview, "AdvGlowButtonPrint");
        QCOMPARE(proposed, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .filePath(QStringLiteral("customized-food-list.pdf")));
        QVERIFY(preview.isVisible());

        QTemporaryDir dir;
        const QString exchange = dir.filePath(QStringLiteral("Club.kxf"));
        test::put(exchange.toStdString(), "x");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(exchange);
        MessageBox::clearShown();
        onNextDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        click(&preview, "AdvGlowButtonPrint");
        QVERIFY(preview.isVisible());
        QCOMPARE(MessageBox::shown().size(), size_t(1));
        QCOMPARE(MessageBox::shown().front().text,
                 QStringLiteral("Could not save the report as\n%1\n\nA report never replaces this file: it is a "
                                "Kestrova exchange file.")
                     .arg(exchange));
        QVERIFY(test::slurp(exchange.toStdString()) == "x");
    }

    void opensMaximisedOrAtTheScreensPlace() {
        session::AppState state;
        state.settings.paperA4 = true;
        QWidget screen;
        screen.move(120, 80);
        screen.resize(400, 300);
        screen.show();
        bool maximised = true;
        QPoint at;
        Q_UNUSED(at);
        Paper paper = Paper::Letter;
        auto look = [&] {
            onNextModal(
                [&](QWidget* modal) {
                    auto* preview = qobject_cast<FormPrintPreview*>(modal);
                    QVERIFY(preview);
                    maximised = preview->isMaximized();
                    at = preview->pos();
                    paper = preview->pages().paper();
                    preview->reject();
                },
                QString());
        };
        look();
        gui::openPrintPreview(&screen, state, state.window(), QString(), pagedReport(1));
        QVERIFY(!maximised);
        QCOMPARE(paper, Paper::A4);
        QCOMPARE(QPoint(state.windowLeft, state.windowTop), screen.pos());

        state.settings.maximised = true;
        look();
        gui::openPrintPreview(&screen, state, state.window(), QString(), pagedReport(1));
        QVERIFY(maximised);

        // No report (its builder said why): no window.
        gui::openPrintPreview(&screen, state, state.window(), QString(), std::nullopt);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void profileFitsOneLetterPageAndA4IsTaller() {
        const auto report = reports::userProfileReport(everyGroupProfile(), "Nora", {2011, 9, 5});
        const ReportPages letter(report, Paper::Letter);
        const ReportPages a4(report, Paper::A4);
        QCOMPARE(letter.pageCount(), 1);
        QCOMPARE(a4.pageCount(), 1);
        QCOMPARE(letter.pageSize(), QSizeF(8.5 * 1200, 11 * 1200));
        QVERIFY(a4.pageSize().height() > letter.pageSize().height());
        QVERIFY(a4.pageSize().width() < letter.pageSize().width());
        // Every placed text lies within the page, clear of the footer.
        for (const auto& t : letter.placedTexts()) {
            QVERIFY2(t.rect.bottom() < letter.pageSize().height() - 0.5 * 1200, qPrintable(t.text));
            QVERIFY2(t.rect.right() <= letter.pageSize().width() - 0.5 * 1200 + 1, qPrintable(t.text));
        }
        const QImage image = letter.pageImage(0, 80);
        QCOMPARE(image.size(), QSize(680, 880));
        if (!qEnvironmentVariableIsEmpty("KESTROVA_SCREENSHOTS"))
            image.save(QDir(qEnvironmentVariable("KESTROVA_SCREENSHOTS")).filePath("report-profile.png"));
    }

    void aLongReportCountsOnWhileItsFirstPageShows() {
        reports::Report r = pagedReport(0);
        for (int i = 0; i < 15000; ++i) {
            auto& b = r.block();
            for (int line = 0; line < 4; ++line) b.field("Line " + std::to_string(line) + ":", "of block " + std::to_string(i));
        }
        const int total = ReportPages(r, Paper::Letter).pageCount();
        FormPrintPreview preview(std::move(r), Paper::Letter, QDir::tempPath());
        preview.show();
        // The first page is there before the count is complete; the count then reaches the end.
        QVERIFY(preview.pages().readyPages() >= 1);
        QVERIFY(!preview.pages().laidOut());
        QTRY_VERIFY_WITH_TIMEOUT(preview.pages().laidOut(), 30000);
        QTRY_COMPARE(textOf(&preview, "LabelPages"), QStringLiteral("Page 1 of %1 pages").arg(total));
        for (int i = 0; i < 3; ++i) click(&preview, "AdvGlowButtonNextPage");
        QCOMPARE(preview.currentPage(), 4);
    }

    // A day whose items run on to the next page repeats the day's heading there, "(continued)";
    // a page that begins with a day of its own shows just that day's heading.
    void aDayRunningOnToTheNextPageRepeatsItsHeading() {
        reports::Report r = pagedReport(0);
        QStringList days;
        for (int d = 0; d < 3; ++d) {
            const reports::Text heading{"0" + std::to_string(d + 1) + " Sep 2011", reports::TextStyle::Subheading};
            days << QString::fromStdString(heading.text);
            r.block(true).add(heading);
            for (int i = 0; i < 45; ++i) {
                auto& b = r.block();
                b.continued = reports::continuedHeading(heading);
                b.add(reports::TableRow{{"Item " + std::to_string(i + 1) + " of day " + std::to_string(d + 1), "Quantity: 1"},
                                        {},
                                        true});
                b.add(reports::TableRow{{"Energy: 100 Calories (kCal)", "Protein: 2.0 g"}, {}});
            }
        }
        for (const Paper paper : {Paper::Letter, Paper::A4}) {
            const ReportPages pages(r, paper);
            QVERIFY(pages.pageCount() >= 3);
            const auto texts = pages.placedTexts();
            int continued = 0;
            QString day;   // the day whose items came last
            for (int page = 0; page < pages.pageCount(); ++page) {
                QStringList onPage;
                for (const auto& t : texts)
                    if (t.page == page) onPage << t.text;
                QVERIFY(!onPage.isEmpty());
                // A page that does not begin with a day of its own begins with the day it
                // continues, then that day's next item; no page holds the heading twice.
                if (page > 0 && !days.contains(onPage.front())) {
                    QCOMPARE(onPage.front(), day + " (continued)");
                    QVERIFY2(onPage.at(1).endsWith("of day " + QString::number(days.indexOf(day) + 1)), qPrintable(onPage.at(1)));
                    ++continued;
                }
                QVERIFY(onPage.filter("(continued)").size() <= 1);
                for (const QString& t : onPage)
                    if (days.contains(t)) day = t;
            }
            QVERIFY(continued >= 2);
        }
    }

    // A chart without a single recorded value prints as its title over the note in a low frame,
    // never as an empty frame of axes: ten of them take less room than three charts with values.
    void aChartWithoutValuesPrintsItsNoteInsteadOfAnEmptyFrame() {
        auto chartReport = [](const std::vector<std::pair<std::string, bool>>& charts) {
            reports::Report r = pagedReport(0);
            for (const auto& [title, recorded] : charts) {
                history::ChartData data;
                data.title = title;
                data.axisTitle = "Flexibility (cm)";
                const int first = base::dayNumber({2011, 9, 1});
                data.days = {first, first + 7, first + 14};
                data.series = {{"Shoulder", recorded ? std::vector<double>{12, 13, 12.5}
                                                     : std::vector<double>(3, history::kNoPoint)}};
                r.block().add(reports::LineChart{std::move(data)});
            }
            return r;
        };
        std::vector<std::pair<std::string, bool>> charts;
        for (int i = 0; i < 10; ++i) charts.emplace_back("Empty " + std::to_string(i + 1), false);
        const ReportPages empty(chartReport(charts), Paper::Letter);
        const ReportPages full(chartReport({{"Full 1", true}, {"Full 2", true}, {"Full 3", true}}), Paper::Letter);
        QCOMPARE(empty.pageCount(), 1);
        QVERIFY(full.pageCount() >= 2);
        // Each title has its note below it, on its page; a chart with values has none.
        const auto texts = empty.placedTexts();
        for (int i = 0; i < 10; ++i) {
            const QString title = QStringLiteral("Empty %1").arg(i + 1);
            const auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == title; });
            QVERIFY2(at != texts.end(), qPrintable(title));
            QVERIFY(at + 1 != texts.end());
            QCOMPARE((at + 1)->text, QString::fromLatin1(history::kNoValuesNote));
            QCOMPARE((at + 1)->page, at->page);
            QVERIFY((at + 1)->rect.top() >= at->rect.bottom());
        }
        for (const auto& t : full.placedTexts()) QVERIFY(t.text != QString::fromLatin1(history::kNoValuesNote));
        // Mixed: the notes are those of the empty charts only.
        charts.insert(charts.begin() + 6, {"Full", true});
        const ReportPages mixed(chartReport(charts), Paper::Letter);
        const auto mixedTexts = mixed.placedTexts();
        QCOMPARE(std::count_if(mixedTexts.begin(), mixedTexts.end(),
                               [](const auto& t) { return t.text == QString::fromLatin1(history::kNoValuesNote); }),
                 std::ptrdiff_t(10));
        if (!qEnvironmentVariableIsEmpty("KESTROVA_SCREENSHOTS"))
            mixed.pageImage(0, 80).save(QDir(qEnvironmentVariable("KESTROVA_SCREENSHOTS")).filePath("report-empty-charts.png"));
    }

    // A page is laid out again from where it begins when it is shown or printed on its own:
    // each page of a range is the page of the whole report, also where a day runs on to it.
    void aPageOnItsOwnIsThePageOfTheWholeReport() {
        reports::Report r = pagedReport(0);
        for (int d = 0; d < 4; ++d) {
            const reports::Text heading{"Day " + std::to_string(d + 1), reports::TextStyle::Subheading};
            r.block(true).add(heading);
            for (int i = 0; i < 40; ++i) {
                auto& b = r.block();
                b.continued = reports::continuedHeading(heading);
                for (int line = 0; line < 1 + (i + d) % 3; ++line)
                    b.field("Line " + std::to_string(line) + ":", "item " + std::to_string(i + 1) + " of day " + std::to_string(d + 1));
            }
        }
        QTemporaryDir dir;
        const QString whole = dir.filePath("whole.pdf");
        const ReportPages pages(r, Paper::Letter);
        QVERIFY(pages.writePdf(whole));
        const int total = pages.pageCount();
        QVERIFY(total >= 4);
        QCOMPARE(pdfPages(whole), total);
        const auto pageText = [](const QString& file, int from, int to) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(from),
                                                  QStringLiteral("-l"), QString::number(to), file, QStringLiteral("-")});
            p.waitForFinished();
            return QString::fromUtf8(p.readAllStandardOutput()).simplified();
        };
        // Backwards, each page alone from a report whose count is complete and from a new one.
        for (int page = total; page >= 1; --page) {
            const QString one = dir.filePath(QStringLiteral("page%1.pdf").arg(page));
            QVERIFY(pages.writePdf(one, nullptr, page, page));
            QCOMPARE(pdfPages(one), 1);
            QCOMPARE(pageText(one, 1, 1), pageText(whole, page, page));
            const ReportPages fresh(r, Paper::Letter);
            QVERIFY(fresh.writePdf(one, nullptr, page, total));
            QCOMPARE(pageText(one, 1, total - page + 1), pageText(whole, page, total));
            QCOMPARE(fresh.pageImage(page - 1, 40), pages.pageImage(page - 1, 40));
        }
    }

    void blocksAreNeverCutBetweenPages() {
        reports::Report r = pagedReport(0);
        for (int i = 0; i < 60; ++i) {
            auto& b = r.block();
            for (int line = 0; line < 6; ++line) b.field("Line " + std::to_string(line) + ":", "of block " + std::to_string(i));
        }
        const ReportPages pages(r, Paper::Letter);
        QVERIFY(pages.pageCount() >= 3);
        std::map<QString, std::set<int>> pagesOf;
        for (const auto& t : pages.placedTexts())
            if (t.text.startsWith(QLatin1String("of block"))) pagesOf[t.text].insert(t.page);
        QCOMPARE(pagesOf.size(), size_t(60));
        for (const auto& [block, on] : pagesOf) QVERIFY2(on.size() == 1, qPrintable(block));
    }
};

QTEST_MAIN(ReportPreviewTest)
#include "report_preview_test.moc"
