// Screen tests of the user guide, question and licence viewers: their sections, the error lines
// of a damaged or missing file, the question links, printing and PDF, and how the console opens
// them and comes back.

#include "gui/common/MessageBox.h"
#include "gui/common/Translation.h"
#include "gui/common/Widgets.h"
#include "gui/help/FormDisclaimer.h"
#include "gui/help/FormFAQ.h"
#include "gui/help/FormInfo.h"
#include "session/Settings.h"
#include "shell/HelpText.h"
#include "support/BuiltProgram.h"
#include "support/ConsoleRun.h"
#include "support/FileText.h"
#include "support/ScreenChecks.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <filesystem>
#include <functional>

using namespace kestrova;
namespace fs = std::filesystem;
using gui::MessageBox;
using test::ConsoleRun;

namespace {

// Plain text of the viewer's text box, so checks compare what a reader sees and not the HTML
// behind it.
QString shownText(gui::HelpScreen* screen) { return screen->textBox()->toPlainText(); }

// Runs `handle` on the next modal dialog (the print or file dialog a button opens).
void onNextDialog(std::function<void(QDialog*)> handle) {
    // The timer is parented to the application so it outlives this call. It polls every 20 ms
    // because the print or file dialog runs its own modal loop inside the button click, and the
    // test code does not get control back until that dialog closes.
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handle] {
        // Ticks that find no modal dialog do nothing, so the handler waits for the dialog the next
        // click opens.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // The timer is stopped before the handler runs, so a tick during the dialog's closing
            // cannot hand it to the handler a second time. It is released with deleteLater because
            // it is still inside its own timeout signal.
            timer->stop();
            timer->deleteLater();
            handle(dialog);
        }
    });
    // Must be called before the click that opens the dialog, since that click does not return
    // until the dialog is closed.
    timer->start();
}

// Runs a command-line tool and returns only its standard output. On a start failure or a run over
// 20 seconds the result is empty, so the caller's startsWith or contains check fails instead of
// hanging.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class HelpViewersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(test::useBuiltProgram()); }
    // Forgets the message boxes shown earlier, so a test that checks MessageBox::shownTexts sees
    // only its own.
    void init() { MessageBox::clearShown(); }

    void userGuideListsItsChaptersAndShowsTheOneClicked() {
        ConsoleRun r;
        gui::FormInfo info(r.help(), nullptr);
        info.show();
        auto* list = test::child<QListWidget>(&info, "ListBoxInfo");
        QVERIFY(list);
        // Row 0 is the quick start, so chapter rows run one ahead of their numbers: row 3 is
        // Chapter 4 and row 16 is Chapter 17.
        QCOMPARE(list->count(), 22);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Quick Start - Exploring Kestrova"));
        QCOMPARE(list->item(3)->text(), QStringLiteral("Chapter 4: Design Philosophy"));
        QCOMPARE(list->item(21)->text(), QStringLiteral("References and Notes"));
        // Opens at the first entry.
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(shownText(&info).startsWith(QStringLiteral("Quick Start - Exploring Kestrova")));
        QVERIFY(info.sectionShown());

        // Clicking "Chapter 17: My Utilities" shows that chapter, its skinfold sites included, and
        // puts the focus in the text.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(16)).center());
        QVERIFY(shownText(&info).startsWith(QStringLiteral("Chapter 17: My Utilities")));
        QVERIFY(shownText(&info).contains(QStringLiteral("Suprailiac")));
        // QTRY because the focus moves to the text box through the event loop after the click.
        QTRY_VERIFY(info.textBox()->hasFocus());
        // No marker line is ever shown.
        QVERIFY(!shownText(&info).contains(QStringLiteral("k_Info")));
        // A link to another chapter selects it in the list.
        emit info.textBox()->anchorClicked(QUrl(QStringLiteral("chapter:105")));
        // Chapter links carry the chapter number plus 100: "chapter:105" is chapter 5, which is
        // row 4.
        QCOMPARE(list->currentRow(), 4);
        QVERIFY(shownText(&info).startsWith(QStringLiteral("Chapter 5: The User")));
        QCOMPARE(info.windowTitle(), QStringLiteral("Kestrova V6.05"));
        QCOMPARE(info.size(), QSize(950, 680));
        QVERIFY(test::cutTexts(&info).isEmpty());
        test::screenshot(&info, "help_user_guide");
    }

    void damagedOrMissingFilesShowTheFourLines() {
        ConsoleRun r;
        // A guide whose chapter 2 lost its end marker; the other chapters still show.
        test::put(r.program / "k_Info.khl",
                  "k_Info100Start\n<h1>Start here</h1>\nk_Info100End\nk_Info101Start\n<h1>One</h1>\nk_Info101End\n"
                  "k_Info102Start\n<h1>Two</h1>\n");
        // The file is read when the viewer is built, so the damaged text above is what this viewer
        // sees.
        gui::FormInfo info(r.help(), nullptr);
        auto* list = test::child<QListWidget>(&info, "ListBoxInfo");
        auto* print = test::child<QPushButton>(&info, "AdvGlowButtonPrintInfo");
        auto* pdf = test::child<QPushButton>(&info, "AdvGlowButtonPdfInfo");
        QVERIFY(list && print && pdf);
        list->setCurrentRow(2);
        // Row 2 is section 102, whose start marker has no matching end, so the guide's error lines
        // replace the chapter and print and PDF are turned off.
        QCOMPARE(shownText(&info), QString::fromLatin1(shell::kGuideErrorLines));
        QVERIFY(!print->isEnabled() && !pdf->isEnabled());
        list->setCurrentRow(1);
        // Exactly "One": the marker lines and the heading tags around the text do not reach the
        // screen.
        QCOMPARE(shownText(&info), QStringLiteral("One"));
        QVERIFY(print->isEnabled() && pdf->isEnabled());

        // The licence has its own lines when the file cannot be read at all.
        fs::remove(r.program / "k_Info.khl");
        // The licence viewer reads from the same k_Info.khl, so removing it shows the licence's
        // own error lines.
        gui::FormDisclaimer disclaimer(r.help(), nullptr);
        QCOMPARE(shownText(&disclaimer), QString::fromLatin1(shell::kDisclaimerErrorLines));
        QVERIFY(!test::child<QPushButton>(&disclaimer, "AdvGlowButtonPrintDisclaimer")->isEnabled());
        // A file that is there again serves the next viewer.
        fs::copy_file(fs::path(KESTROVA_PROGRAM_DIR) / "k_Info.khl", r.program / "k_Info.khl");
        // A viewer built after the file is copied back reads it afresh and shows the licence
        // again.
        gui::FormDisclaimer again(r.help(), nullptr);
        QVERIFY(shownText(&again).startsWith(QStringLiteral("Kestrova License and Disclaimer")));
    }

    void questionLinksShowTheirAnswerAndOnlyTheirLinkIsOff() {
        ConsoleRun r;
        gui::FormFAQ faq(r.help(), nullptr);
        faq.show();
        auto* print = test::child<QPushButton>(&faq, "AdvGlowButtonPrintFAQ");
        QVERIFY(print);
        QVERIFY(test::textOf(&faq, "LabelFAQHelp").startsWith(QStringLiteral("Welcome to Kestrova Frequently Asked Questions.")));
        // Opened at the introduction: no answer, nothing to print, every question on.
        QVERIFY(shownText(&faq).isEmpty());
        QVERIFY(!print->isEnabled());
        QCOMPARE(faq.findChildren<gui::LinkLabel*>().size(), 20);
        QVERIFY(!faq.findChild<gui::LinkLabel*>(QStringLiteral("LabelQ2")));
        for (auto* link : faq.findChildren<gui::LinkLabel*>()) QVERIFY(link->isEnabled());

        auto* q17 = test::child<gui::LinkLabel>(&faq, "LabelQ17");
        // Link names count from zero while captions count from one: LabelQ17 carries question
        // "18.".
        QCOMPARE(q17->text(), QStringLiteral("18. What is my Daily Energy Threshold and why do I need to know it?"));
        test::click(q17);
        QVERIFY(shownText(&faq).startsWith(QStringLiteral("What is my Daily Energy Threshold")));
        QVERIFY(print->isEnabled());
        // Only the link of the answer being shown is off; clicking another question turns the
        // earlier one back on.
        QVERIFY(!q17->isEnabled());
        test::click(test::child<gui::LinkLabel>(&faq, "LabelQ18"));
        QVERIFY(shownText(&faq).startsWith(QStringLiteral("How does Kestrova calculate my Daily Energy Threshold?")));
        QVERIFY(q17->isEnabled());
        QVERIFY(!test::child<gui::LinkLabel>(&faq, "LabelQ18")->isEnabled());
        QVERIFY(test::cutTexts(&faq).isEmpty());
        test::screenshot(&faq, "help_faq");

        // Without its file: the question viewer's lines, and still nothing to print.
        fs::remove(r.program / "k_FAQ.khl");
        gui::FormFAQ missing(r.help(), nullptr);
        // Asking for a question when the file is missing shows the question viewer's error lines
        // instead of an answer.
        missing.showQuestion(4);
        QCOMPARE(shownText(&missing), QString::fromLatin1(shell::kFaqErrorLines));
        QVERIFY(!test::child<QPushButton>(&missing, "AdvGlowButtonPrintFAQ")->isEnabled());
    }

    void printingUsesTheTitleAndThePaperSetting() {
        ConsoleRun r;
        // Set before the viewer is built, so the printer it sets up takes A4 from the settings.
        r.state.settings.paperA4 = true;
        gui::FormInfo info(r.help(), nullptr);
        info.show();
        QString docName;
        // Starts at Letter so that a print dialog that never appeared, or a printer ignoring the
        // setting, fails the A4 comparison.
        QPageSize::PageSizeId paper = QPageSize::Letter;
        bool seen = false;
        onNextDialog([&](QDialog* dialog) {
            if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
                seen = true;
                docName = print->printer()->docName();
                paper = print->printer()->pageLayout().pageSize().id();
            }
            // Every dialog is rejected, so nothing is sent to a printer.
            dialog->reject();
        });
        test::click(&info, "AdvGlowButtonPrintInfo");
        QVERIFY(seen);
        QCOMPARE(docName, QStringLiteral("Kestrova User Guide"));
        QCOMPARE(paper, QPageSize::A4);
    }

    void savedPdfHoldsTheSectionShownWithItsTitle() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
        ConsoleRun r;
        // The save folder is pointed at this run's users folder, which the file count below
        // inspects.
        r.state.userFileLocation = r.users;
        struct Case {
            std::function<gui::HelpScreen*()> make;
            const char* pdfButton;
            bool a4;
            QString title, firstLine;
        };
        const Case cases[] = {
            {[&] {
                 auto* info = new gui::FormInfo(r.help(), nullptr);
                 // Row 15 is Chapter 16, the expected first line of that PDF.
                 info->chapterList()->setCurrentRow(15);
                 return info;
             },
             "AdvGlowButtonPdfInfo", false, "Kestrova User Guide", "Chapter 16: My History"},
            {[&] {
                 auto* faq = new gui::FormFAQ(r.help(), nullptr);
                 faq->showQuestion(0);
                 return faq;
             },
             "AdvGlowButtonPdfFAQ", true, "Kestrova Frequently Asked Questions",
             "How does Kestrova help my nutrition and fitness?"},
            {[&] { return new gui::FormDisclaimer(r.help(), nullptr); }, "AdvGlowButtonPdfDisclaimer", true,
             "Kestrova License and Disclaimer", "Kestrova License and Disclaimer"},
        };
        int n = 0;
        for (const Case& c : cases) {
            // Set before each screen is made, so each case gets its own paper size: Letter for the
            // guide, A4 for the other two.
            r.state.settings.paperA4 = c.a4;
            // Owned here, so each viewer is deleted before the next case builds its own.
            std::unique_ptr<gui::HelpScreen> screen(c.make());
            screen->show();
            // Files are named help0, help1 and help2 with no ending. n is already one past the
            // case's index here, which matches the file count checked at the end of the iteration.
            const QString file = QString::fromStdString((r.users / ("help" + std::to_string(n++))).string());
            onNextDialog([&](QDialog* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                // A failed check returns from this handler only. The dialog is then left open, so
                // the test stalls there instead of passing.
                QVERIFY(files);
                // Typed into the name box, as a user does (selectFile() leaves a focused box alone).
                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(file);
                static_cast<QDialog*>(files)->accept();
            });
            test::click(screen.get(), c.pdfButton);
            const QString pdf = file + ".pdf";  // the ending is added when missing
            // QTRY because the PDF is written after the dialog closes and control comes back
            // through the event loop.
            QTRY_VERIFY(QFile::exists(pdf));
            // Words as they read, whatever the line breaks and ligatures of the page.
            const QString text =
                run("pdftotext", {pdf, "-"}).replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl").simplified();
            QVERIFY2(text.startsWith(c.firstLine), qPrintable(text.left(200)));
            const QString info = run("pdfinfo", {pdf});
            QVERIFY2(info.contains(QRegularExpression("Title:\\s+" + QRegularExpression::escape(c.title))), qPrintable(info));
            // pdfinfo ends its page size line with "(A4)" or "(letter)".
            QVERIFY2(info.contains(c.a4 ? "(A4)" : "(letter)"), qPrintable(info));
            if (const QByteArray dir = qgetenv("KESTROVA_SCREENSHOTS"); !dir.isEmpty())
                QFile::copy(pdf, QDir(QString::fromLocal8Bit(dir)).filePath(QFileInfo(pdf).fileName()));
            // Nothing is left beside the file.
            QCOMPARE(QDir(QString::fromStdString(r.users.string())).entryList(QDir::Files).filter("help").size(), n);
        }
        // None of the three saves may have raised a message box.
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    void consoleLinksOpenTheViewersAndTheConsoleComesBack() {
        ConsoleRun r;
        auto* console = r.start();
        struct Case {
            const char* link;
            const char* screen;
            const char* close;
            QString firstLine;  // empty: nothing shown yet
        };
        const Case cases[] = {
            {"LabelInfo", "TFormInfo", "AdvGlowButtonCloseInfo", "Quick Start - Exploring Kestrova"},
            {"LabelFAQ", "TFormFAQ", "AdvGlowButtonCloseFAQ", ""},
            {"LabelKestrova", "TFormFAQ", "AdvGlowButtonCloseFAQ", "How does Kestrova help my nutrition and fitness?"},
            {"LabelDisclaimer", "TFormDisclaimer", "AdvGlowButtonCloseDisclaimer", "Kestrova License and Disclaimer"},
        };
        for (const Case& c : cases) {
            auto* link = r.find<gui::LinkLabel>(c.link);
            QVERIFY2(link, c.link);
            test::click(link);
            // The viewers are looked up by object name among the console's children, so each one
            // opened from a link is a child of the console.
            auto* screen = console->findChild<gui::HelpScreen*>(QString::fromLatin1(c.screen));
            QVERIFY2(screen && screen->isVisible(), c.screen);
            // While a viewer is open the console is hidden.
            QVERIFY(!console->isVisible());
            QCOMPARE(screen->textBox()->toPlainText().section('\n', 0, 0), c.firstLine);
            // A viewer opens at the window position kept in the state.
            QCOMPARE(screen->pos(), QPoint(r.state.windowLeft, r.state.windowTop));
            // Moved while open: the next screen opens where this one was left.
            screen->move(screen->pos() + QPoint(30, 20));
            const QPoint left = screen->pos();
            // The guard becomes null only when the viewer is deleted, so closing must destroy the
            // viewer and not just hide it.
            QPointer<gui::HelpScreen> guard(screen);
            test::click(screen, c.close);
            QTRY_VERIFY(guard.isNull());
            QVERIFY(console->isVisible());
            // Closing stores where the viewer was left. The next case then expects its viewer at
            // this moved position, so the cases depend on running in this order.
            QCOMPARE(QPoint(r.state.windowLeft, r.state.windowTop), left);
        }
        // A viewer maximised by the user keeps the window setting for the next screens.
        test::click(r.find<gui::LinkLabel>("LabelInfo"));
        auto* info = console->findChild<gui::HelpScreen*>(QStringLiteral("TFormInfo"));
        QVERIFY(info);
        info->showMaximized();
        // QTRY because the maximised state is noticed through window events.
        QTRY_VERIFY(r.state.settings.maximised);
        // The maximised setting is also written to UsrWin.ksf as the line "1".
        QCOMPARE(test::slurp(r.program / "UsrWin.ksf"), std::string("1\n"));
        test::click(info, "AdvGlowButtonCloseInfo");
        QTRY_VERIFY(console->isVisible());
    }

    // Last: it leaves the screens speaking Spanish. The viewers then read the Spanish guide and
    // answers where the program folder holds them, and the English ones where it does not.
    void spanishScreensReadTheSpanishHelp() {
        // installTranslations must load at least one translation, or none of the Spanish checks
        // below would mean anything.
        QVERIFY(gui::installTranslations("es", gui::translationsFolder(KESTROVA_PROGRAM_DIR)) > 0);
        ConsoleRun r;
        {
            // Built before the Spanish guide is copied in and destroyed at the end of the block,
            // so it shows the English guide the folder falls back to.
            gui::FormInfo english(r.help(), nullptr);
            QVERIFY(shownText(&english).startsWith(QStringLiteral("Quick Start - Exploring Kestrova")));
        }
        fs::copy_file(fs::path(KESTROVA_PROGRAM_DIR) / "k_Info.es.khl", r.program / "k_Info.es.khl");
        gui::FormInfo info(r.help(), nullptr);
        // A viewer built after the copy finds k_Info.es.khl and opens at the Spanish quick start.
        QVERIFY(shownText(&info).startsWith(QStringLiteral("Inicio rápido: conocer Kestrova")));
        QVERIFY(info.sectionShown());
        // Its captions are those the Spanish screens show.
        QVERIFY(shownText(&info).contains(gui::Tr::tr("Program Settings")));
    }
};

QTEST_MAIN(HelpViewersTest)
#include "help_viewers_test.moc"
