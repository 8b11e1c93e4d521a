// The user guide and the answers name only what the program has: every caption set in bold is
// one a screen shows, every command line they print runs as printed, every option they name is
// one the programs take, and every chapter they point to is one the guide viewer lists.
//
// In the help texts, <b> marks what a screen shows (a button, link, box, list entry or page
// title, in its own words); emphasis is <strong>.

#include "app/FormMain.h"
#include "gui/help/FormInfo.h"
#include "gui/users/FormLogin.h"
#include "gui/reports/FormPrintPreview.h"
#include "reports/Report.h"
#include "screens/ScreenTour.h"
#include "shell/HelpText.h"
#include "support/BuiltProgram.h"
#include "support/CommandRun.h"
#include "support/ConsoleRun.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocumentFragment>

#include <filesystem>

using namespace kestrova;
namespace fs = std::filesystem;

namespace {

const fs::path kProgram = KESTROVA_PROGRAM_DIR;

// A help file as the viewers read it, without its leading comment.
QString helpFile(const char* name) {
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption);
    return QString::fromStdString(test::slurp(kProgram / name)).remove(comment);
}

// A piece of the help's HTML as it reads on screen, on one line.
QString asRead(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().simplified(); }

// A caption as it reads: line breaks as spaces, "&&" as "&", an access key's "&" gone.
QString asShown(QString text) {
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QChar('&'));
    return text.simplified();
}

// Every text a window shows or can show: captions of buttons, labels and group boxes, the
// entries of lists and choice boxes, hidden pages included. A caption also counts without what
// only decorates or explains it: a closing colon or arrow ("Week Start Date:", "... to Recipe
// ->"), a closing note in brackets ("Display Cardio (Blood Pressure and Heart Rate)"), and a
// choice's explanation after its colon ("Metric:     KiloJoules, Kilograms, Centimeters").
void collectTexts(QWidget* window, QSet<QString>& texts) {
    auto add = [&texts](const QString& raw) {
        QString t = asShown(raw);
        if (t.isEmpty()) return;
        texts.insert(t);
        static const QRegularExpression decoration(QStringLiteral("\\s*(:|->)$"));
        static const QRegularExpression note(QStringLiteral("\\s*\\([^()]*\\)$"));
        for (const QRegularExpression* re : {&decoration, &note, &decoration})
            if (QString bare = QString(t).remove(*re); bare != t && !bare.isEmpty()) texts.insert(t = bare);
        if (const int colon = raw.indexOf(QLatin1String(":  ")); colon > 0) texts.insert(asShown(raw.left(colon)));
    };
    for (auto* b : window->findChildren<QAbstractButton*>()) add(b->text());
    for (auto* l : window->findChildren<QLabel*>()) add(l->text());
    for (auto* g : window->findChildren<QGroupBox*>()) add(g->title());
    for (auto* c : window->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) add(c->itemText(i));
    for (auto* v : window->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!m) continue;
        for (int col = 0; col < m->columnCount(); ++col) add(m->headerData(col, Qt::Horizontal).toString());
        for (int row = 0; row < std::min(m->rowCount(), 400); ++row)
            for (int col = 0; col < m->columnCount(); ++col) add(m->index(row, col).data().toString());
    }
}

// The texts of every screen a user can meet: the screen tour's stops, and a report preview.
QSet<QString> programTexts(QString& error) {
    QSet<QString> texts;
    std::string why;
    if (!gui::runScreenTour(kProgram, [&](const gui::TourStop& s) { collectTexts(s.window, texts); }, why))
        error = QString::fromStdString(why);
    reports::Report report;
    report.title = {"FOOD LIST"};
    gui::FormPrintPreview preview(report, gui::Paper::Letter, QString());
    collectTexts(&preview, texts);
    // The profile page of a new user, which the tour makes without showing: its accept button.
    test::ConsoleRun r;
    gui::FormMain* console = r.start();
    console->AdvGlowButtonBeginClick();
    console->AdvGlowButtonLoginClick();
    gui::FormLogin* login = console->loginScreen();
    QTest::mouseClick(login->findChild<QPushButton*>("AdvGlowButtonAddNewUser"), Qt::LeftButton);
    login->findChild<QLineEdit*>("EditNewName")->setText("Guide");
    QTest::mouseClick(login->findChild<QPushButton*>("AdvGlowButtonNewUserAccept"), Qt::LeftButton);
    if (login->currentPage() != QLatin1String("Profile")) error = "the new user's profile page did not open";
    collectTexts(login, texts);
    return texts;
}

// The phrases of a help text between two tags, as they read.
QStringList tagged(const QString& html, const QString& tag) {
    QStringList found;
    const QRegularExpression re("<" + tag + ">(.*?)</" + tag + ">", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = re.globalMatch(html); it.hasNext();) found << asRead(it.next().captured(1));
    return found;
}

} // namespace

class GuideClaimsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(test::useBuiltProgram()); }

    // Each chapter link leads to a chapter the viewer lists, under the number its text gives,
    // and each chapter the prose names by number is one of them.
    void chapterReferencesResolve() {
        test::ConsoleRun r;
        gui::FormInfo info(r.help(), nullptr);
        QMap<int, QString> chapters;  // number in the prose -> list entry
        for (int row = 0; row < info.chapterList()->count(); ++row) {
            const QString entry = info.chapterList()->item(row)->text();
            if (const auto m = QRegularExpression("^Chapter (\\d+):").match(entry); m.hasMatch())
                chapters[m.captured(1).toInt()] = entry;
        }
        QVERIFY(chapters.size() > 15);
        const QString guide = helpFile("k_Info.khl"), faq = helpFile("k_FAQ.khl");
        const QRegularExpression link("<a href=\"chapter:(\\d+)\">(.*?)</a>", QRegularExpression::DotMatchesEverythingOption);
        int links = 0;
        for (auto it = link.globalMatch(guide); it.hasNext(); ++links) {
            const auto m = it.next();
            const int section = m.captured(1).toInt();
            const QString text = asRead(m.captured(2));
            QVERIFY2(chapters.contains(section - 100), qPrintable(m.captured(0)));
            QCOMPARE(text, QStringLiteral("Chapter %1").arg(section - 100));
            std::string body;
            const std::string marker = "k_Info" + std::to_string(section);
            QVERIFY2(shell::extractSection(guide.toStdString(), marker + "Start", marker + "End", body), marker.c_str());
        }
        QVERIFY(links > 20);
        // "Chapter 16", "Chapters 12 to 15": each number the prose gives is a chapter.
        for (const QString& text : {guide, faq}) {
            const QRegularExpression named("Chapters? (\\d+)(?:(?: to |, | and )(\\d+))?");
            for (auto it = named.globalMatch(asRead(text)); it.hasNext();) {
                const auto m = it.next();
                for (int group : {1, 2})
                    if (!m.captured(group).isEmpty())
                        QVERIFY2(chapters.contains(m.captured(group).toInt()), qPrintable(m.captured(0)));
            }
        }
    }

    // The command lines the guide prints run as printed (in a home folder of their own, where
    // Kestrova has made the user folder), and every option it names is the programs'.
    void commandsRunAsPrinted() {
        test::TempDir home;
        fs::create_directories(home / "Kestrova" / "Users");
        int ran = 0;
        for (const char* file : {"k_Info.khl", "k_FAQ.khl"}) {
            const QRegularExpression pre("<pre>(.*?)</pre>", QRegularExpression::DotMatchesEverythingOption);
            for (auto it = pre.globalMatch(helpFile(file)); it.hasNext();) {
                for (const QString& html : it.next().captured(1).split('\n', Qt::SkipEmptyParts)) {
                    const QString line = asRead(html);
                    QVERIFY2(line.startsWith("kestrova-cli "), qPrintable(line));
                    const test::CommandRun run =
                        test::runCommand("export HOME=" + test::quoted(home.path()) + " PATH=" + test::quoted(kProgram) +
                                         ":\"$PATH\"; " + line.toStdString());
                    QVERIFY2(run.exitCode == 0, qPrintable(line + "\n" + QString::fromStdString(run.output)));
                    ++ran;
                }
            }
        }
        QVERIFY(ran >= 2);
        QVERIFY(fs::exists(home / "Kestrova" / "Users" / "Example User.kvu"));

        // Options: "--end YYYY-MM-DD", "--seed", ... each in the help of the tool or the program.
        const std::string help = test::runCli("--help").output +
                                 test::runCommand(kProgram.string() + "/kestrova --help").output;
        for (const char* file : {"k_Info.khl", "k_FAQ.khl"}) {
            for (const QString& code : tagged(helpFile(file), "code") + tagged(helpFile(file), "pre")) {
                const QRegularExpression option("(?<![\\w-])--[a-z][a-z-]*");
                for (auto it = option.globalMatch(code); it.hasNext();) {
                    const QString name = it.next().captured(0);
                    QVERIFY2(QRegularExpression(QRegularExpression::escape(name) + "(?![a-z-])")
                                 .match(QString::fromStdString(help))
                                 .hasMatch(),
                             qPrintable(name));
                }
            }
        }
    }

    // Every caption the guide and the answers set in bold is shown by some screen.
    void boldCaptionsAreThePrograms() {
        QString error;
        const QSet<QString> texts = programTexts(error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(texts.contains("Log In"));  // the collection works
        QStringList missing;
        for (const char* file : {"k_Info.khl", "k_FAQ.khl"})
            for (const QString& caption : tagged(helpFile(file), "b"))
                if (!texts.contains(caption)) missing << QString::fromLatin1(file) + ": " + caption;
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable("\n" + missing.join('\n')));
    }
};

QTEST_MAIN(GuideClaimsTest)
#include "guide_claims_test.moc"
