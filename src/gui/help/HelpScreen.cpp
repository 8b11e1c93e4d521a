/*
 * Provides the dialog shared by the guide, question and disclaimer screens: a header, a body row
 * whose text browser subclasses extend through addList, and print, PDF and close buttons. The help
 * file for the kind and the screen language is read one section at a time. showSection puts a
 * section into the browser and records in shown_ whether it was found, and shown_ gates both
 * printing and PDF output. Headings are rewritten as classed paragraphs so that the default style
 * sheet, sized through setHeadingSize, can style them. Link clicks go to the virtual openLink,
 * which here opens only web addresses.
 */
#include "gui/help/HelpScreen.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Translation.h"
#include "gui/common/ReportFileDevice.h"
#include "gui/common/WebPage.h"
#include "gui/common/Widgets.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace kestrova::gui {

namespace {

// The look of the help texts; the files hold the words and their structure only. The text
// engine keeps sizes of its own for <h1> to <h3> whatever a style sheet says, so the headings
// are shown as paragraphs of their level (withStyledHeadings).
QString helpStyle(int mainHeadingPoints) {
    // %1 takes the main heading size; for example, 16 gives p.h1 a 16pt font, while the other
    // levels keep fixed sizes.
    return QStringLiteral(R"(
p.h1 { font-size: %1pt; font-weight: bold; color: #12324a; margin-top: 4px; margin-bottom: 10px; }
p.h2 { font-size: 12.5pt; font-weight: bold; color: #1d5f83; margin-top: 14px; margin-bottom: 6px; }
p.h3 { font-size: 11pt; font-weight: bold; color: #12324a; margin-top: 10px; margin-bottom: 4px; }
p, li { line-height: 125%; }
td, th { padding: 3px; }
th { background-color: #dde5eb; }
code { font-weight: bold; color: #1d5f83; }
)")
        .arg(mainHeadingPoints);
}

QString withStyledHeadings(QString html) {
    static const QRegularExpression open(QStringLiteral("<h([1-3])>"));
    static const QRegularExpression close(QStringLiteral("</h[1-3]>"));
    // For example, <h2>Setup</h2> becomes <p class="h2">Setup</p>, where \1 carries the level
    // digit from the opening tag.
    return html.replace(open, QStringLiteral("<p class=\"h\\1\">")).replace(close, QStringLiteral("</p>"));
}

const char* printTitle(shell::HelpKind kind) {
    switch (kind) {
    case shell::HelpKind::Guide: return shell::kGuidePrintTitle;
    case shell::HelpKind::Faq: return shell::kFaqPrintTitle;
    case shell::HelpKind::Disclaimer: return shell::kDisclaimerPrintTitle;
    }
    return shell::kGuidePrintTitle;
}

QString pdfFailed() {
    return Tr::tr("The PDF file could not be written:\n%1\n\nPlease choose a folder you can write to.");
}

} // namespace

HelpScreen::HelpScreen(const HelpSource& source, shell::HelpKind kind, const HelpScreenNames& names, QWidget* console)
    : QDialog(console), run_(source.run), pdfFolder_(source.pdfFolder), kind_(kind), file_(run_.programFolder, kind, screenLanguage().toStdString()),
      printTitle_(qs(printTitle(kind))) {
    setObjectName(names.screen);
    setModal(true);
    QVBoxLayout* root = nullptr;
    // beginModuleScreen sets root to the screen's outer layout, and the page is added to it at the
    // end.
    QHBoxLayout* header = beginModuleScreen(this, run_, root);
    addHeaderTitle(header, QStringLiteral("LabelTitle"), Tr::tr(names.title));

    auto* page = new QWidget(this);
    page->setObjectName("PageHelp");
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(18, 14, 18, 12);
    v->setSpacing(10);
    body_ = new QHBoxLayout();
    body_->setSpacing(14);
    text_ = new QTextBrowser(page);
    text_->setObjectName(names.textBox);
    // With openLinks off, the browser never follows a link by itself, so every click goes to
    // openLink.
    text_->setOpenLinks(false);
    // The style sheet applies to HTML set after it, so it must be in place before the first
    // section is loaded.
    setHeadingSize(16);
    text_->document()->setDocumentMargin(14);
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { openLink(url); });
    body_->addWidget(text_, 1);
    v->addLayout(body_, 1);

    auto* buttons = new QHBoxLayout();
    print_ = makeGlowButton(page, names.printButton, Tr::tr(names.printCaption));
    pdf_ = makeGlowButton(page, names.pdfButton, Tr::tr("Save as PDF"));
    auto* close = makeGlowButton(page, names.closeButton, Tr::tr(names.closeCaption), "red");
    for (auto* b : {print_, pdf_, close}) {
        b->setMinimumWidth(150);
        // These are not auto-default buttons, so Enter in the dialog does not press print or
        // close.
        b->setAutoDefault(false);
    }
    print_->setEnabled(false);
    pdf_->setEnabled(false);
    connect(print_, &QPushButton::clicked, this, &HelpScreen::printShown);
    connect(pdf_, &QPushButton::clicked, this, &HelpScreen::saveShownAsPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    buttons->addStretch();
    buttons->addWidget(close);
    v->addLayout(buttons);
    root->addWidget(page, 1);

    trackFullSizeScreen(this, source.window);
}

// Index 0 puts the subclass's list to the left of the text browser.
void HelpScreen::addList(QWidget* list) { body_->insertWidget(0, list); }

void HelpScreen::setHeadingSize(int points) { text_->document()->setDefaultStyleSheet(helpStyle(points)); }

bool HelpScreen::showSection(int number) {
    const shell::HelpSection section = file_.section(number);
    if (section.found) {
        text_->setHtml(withStyledHeadings(qs(section.text)));
    } else {
        // A missing section's text is shown as plain text, without the heading rewrite, and print
        // and PDF stay off.
        text_->clear();
        text_->setPlainText(qs(section.text));
    }
    shown_ = section.found;
    print_->setEnabled(shown_);
    pdf_->setEnabled(shown_);
    return shown_;
}

void HelpScreen::openLink(const QUrl& url) {
    // Other schemes, including ones that a subclass passes on, are ignored.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        openWebPage(this, url.toString().toStdString(),
                    Tr::tr("The web page could not be opened:\n%1").arg(url.toString()));
}

void HelpScreen::setUpPrinting(QPagedPaintDevice& device) const {
    // The paper follows the user's A4 setting, otherwise Letter; both the printer and the PDF
    // writer are set up here.
    device.setPageSize(QPageSize(run_.settings.paperA4 ? QPageSize::A4 : QPageSize::Letter));
    // The text keeps margins of its own (2 cm) inside what the device can print on.
    device.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

void HelpScreen::printShown() {
    if (!shown_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(printTitle_);
    printer.setCreator(QStringLiteral("Kestrova"));
    setUpPrinting(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrintDialogHelp");
    dialog.setWindowTitle(printTitle_);
    // The selection range is offered only when text is selected in the browser.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, text_->textCursor().hasSelection());
    if (dialog.exec() != QDialog::Accepted) return;
    // Only the selection is printed, in a new document that gets the same style sheet as the shown
    // text.
    if (printer.printRange() == QPrinter::Selection) {
        QTextDocument part;
        part.setDefaultStyleSheet(text_->document()->defaultStyleSheet());
        part.setHtml(text_->textCursor().selection().toHtml());
        part.print(&printer);
    } else {
        printableCopy()->print(&printer);
    }
}

std::unique_ptr<QTextDocument> HelpScreen::printableCopy() const {
    // Laid out again for the page, not in the width the text box has on the screen.
    std::unique_ptr<QTextDocument> copy(text_->document()->clone());
    // An empty page size lets print lay the copy out for the device's page.
    copy->setPageSize(QSizeF());
    return copy;
}

void HelpScreen::saveShownAsPdf() {
    if (!shown_) return;
    // With no pdfFolder_ the home folder is proposed, under the print title plus .pdf.
    const QString folder = pdfFolder_.empty() ? QDir::homePath() : qs(pdfFolder_.string());
    QString file = QFileDialog::getSaveFileName(this, Tr::tr("Save as PDF"),
                                                QDir(folder).filePath(printTitle_ + QStringLiteral(".pdf")),
                                                Tr::tr("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    // A name typed without the extension gets it, so notes becomes notes.pdf, while NOTES.PDF is
    // kept as it is.
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) file += QLatin1String(".pdf");
    if (!writePdf(file)) MessageBox::error(this, pdfFailed().arg(QDir::toNativeSeparators(file)));
}

bool HelpScreen::writePdf(const QString& file) {
    if (!shown_) return false;
    // Written as every file for the user: complete beside the name, for its owner only, never
    // over a file of the program nor through a link.
    ReportFileDevice out(file);
    // A file that cannot be opened fails before any PDF output starts.
    if (!out.isOpen()) return false;
    {
        // The writer ends with this block, before commit decides what becomes of the file.
        QPdfWriter pdf(&out);
        pdf.setTitle(printTitle_);
        pdf.setCreator(QStringLiteral("Kestrova"));
        pdf.setResolution(300);
        setUpPrinting(pdf);
        printableCopy()->print(&pdf);
    }
    // The result of commit is returned, so a failure while finishing the file also counts as a
    // failed write.
    return out.commit();
}

} // namespace kestrova::gui
