/*
 * Shows one report in a dialog: a toolbar of zoom, paging, print, save and close buttons sits over
 * a scroll area whose single label holds a rendered page image. The dialog owns a ReportPages that
 * lays the report out. A zero-interval timer keeps counting pages between events, so the "Page n
 * of m" label grows while the first page is already on view. Each zoom change recomputes a scale
 * factor from the page size and the viewport, and each render asks ReportPages for an image at the
 * screen's dpi times that factor. Printing and PDF saving pass the printer or file name back to
 * ReportPages and show a warning box when that fails.
 */
#include "gui/reports/FormPrintPreview.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "session/LoggedInUser.h"
#include "session/PrintedReports.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kestrova::gui {

namespace {
// The page's margin inside the view, in screen pixels.
constexpr int kViewMargin = 12;
// Marked for translation only; Tr::tr translates it where it is used. %1 is the file with native
// separators and %2 the error text. Both printing to a PDF file and "Save as PDF" use it.
const char* const kSaveFailed = QT_TRANSLATE_NOOP("Kestrova", "Could not save the report as\n%1\n\n%2");

// Lowercases the title, turns each run of characters outside a-z and 0-9 into one dash, then trims
// the dashes at either end by skipping empty sections. Example: "Daily Report: Week 2" becomes
// "daily report: week 2", then "daily-report-week-2", so the name is "daily-report-week-2.pdf". A
// title with no such characters gives "report.pdf".
QString pdfFileName(const reports::Report& report) {
    QString name = QString::fromStdString(report.documentTitle()).toLower();
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    name = name.section(QLatin1Char('-'), 0, -1, QString::SectionSkipEmpty);
    return (name.isEmpty() ? QStringLiteral("report") : name) + QStringLiteral(".pdf");
}
} // namespace

// pages_ takes the moved report before anything else reads it; everything below reaches the report
// through pages_->report().
FormPrintPreview::FormPrintPreview(reports::Report report, Paper paper, const QString& pdfFolder, QWidget* parent)
    : QDialog(parent), pages_(std::make_unique<ReportPages>(std::move(report), paper)), pdfFolder_(pdfFolder) {
    setObjectName(QStringLiteral("TFormPrintPreview"));
    setWindowTitle(QString::fromUtf8(reports::previewTitle(pages_->report().kind)));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    applyCommonLook(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);

    auto* bar = new QHBoxLayout();
    bar->setSpacing(6);
    zoomWidth_ = makeGlowButton(this, QStringLiteral("AdvGlowButtonSpdBtnZoomWidth"), Tr::tr("Zoom\nPage Width"));
    zoomAll_ = makeGlowButton(this, QStringLiteral("AdvGlowButtonSpdBtnZoomAll"), Tr::tr("Zoom\nFull Page"));
    zoom100_ = makeGlowButton(this, QStringLiteral("AdvGlowButtonSpdBtnZoom100"), QStringLiteral("Zoom\n100%"));
    previous_ = makeGlowButton(this, QStringLiteral("AdvGlowButtonPrevPage"), QStringLiteral("Previous\nPage"));
    next_ = makeGlowButton(this, QStringLiteral("AdvGlowButtonNextPage"), QStringLiteral("Next\nPage"));
    print_ = makeGlowButton(this, QStringLiteral("AdvGlowButtonPrint"), Tr::tr("Print this Preview"), "green");
    savePdf_ = makeGlowButton(this, QStringLiteral("AdvGlowButtonSavePdf"), Tr::tr("Save as\nPDF"), "green");
    close_ = makeGlowButton(this, QStringLiteral("AdvGlowButtonPrintCancel"), QStringLiteral("Close\nPreview"), "red");
    // The zoom and page buttons are many in a row: the compact look lets them all fit.
    for (auto* b : {zoomWidth_, zoomAll_, zoom100_, previous_, next_}) setRole(b, Role::Compact);
    // Each button is polished first so that its size hint includes the style's font and padding;
    // that hint then becomes its minimum width, so the two-line captions are not squeezed when the
    // bar narrows.
    for (auto* b : {zoomWidth_, zoomAll_, zoom100_, previous_, next_, print_, savePdf_, close_}) {
        setButtonHeight(b, 44);
        b->ensurePolished();
        b->setMinimumWidth(b->sizeHint().width());
    }
    pagesLabel_ = makeLabel(this, QStringLiteral("LabelPages"), QString(), Role::Strong);
    pagesLabel_->setAlignment(Qt::AlignCenter);
    pagesLabel_->setMinimumWidth(150);
    for (auto* b : {zoomWidth_, zoomAll_, zoom100_}) bar->addWidget(b);
    bar->addSpacing(10);
    bar->addWidget(previous_);
    bar->addWidget(pagesLabel_);
    bar->addWidget(next_);
    // Print and close keep to the top right.
    bar->addStretch(1);
    bar->addWidget(print_);
    bar->addWidget(savePdf_);
    bar->addWidget(close_);
    root->addLayout(bar);

    // The page label sits centred at the top of a dark background. Its kViewMargin margins are
    // what setZoom subtracts from the viewport.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ScrollBoxPreview"));
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    pageView_ = new QLabel(scroll_);
    pageView_->setObjectName(QStringLiteral("ImagePreviewPage"));
    pageView_->setAlignment(Qt::AlignCenter);
    pageView_->setContentsMargins(kViewMargin, kViewMargin, kViewMargin, kViewMargin);
    scroll_->setWidget(pageView_);
    root->addWidget(scroll_, 1);

    connect(zoomWidth_, &QPushButton::clicked, this, [this] { setZoom(Zoom::PageWidth); });
    connect(zoomAll_, &QPushButton::clicked, this, [this] { setZoom(Zoom::FullPage); });
    connect(zoom100_, &QPushButton::clicked, this, [this] { setZoom(Zoom::Actual); });
    // No bounds check here: showPage clamps to the pages counted so far, and showPosition disables
    // the buttons at either end.
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(print_, &QPushButton::clicked, this, &FormPrintPreview::printReport);
    connect(savePdf_, &QPushButton::clicked, this, &FormPrintPreview::savePdf);
    // Close rejects the dialog; only a successful print accepts it.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    fitToScreen(this);
    // The first page opens at 100 % with "Page Width" marked, as the preview always has.
    setZoom(Zoom::PageWidth, false);
    factor_ = 1;
    // A short report is counted at once; a long one shows its first page and goes on counting.
    counting_ = new QTimer(this);
    counting_->setInterval(0);
    connect(counting_, &QTimer::timeout, this, &FormPrintPreview::countPages);
    // layoutFor returns true when the whole report was laid out within 15 ms. Otherwise the
    // zero-interval timer calls countPages whenever the event queue is idle.
    if (!pages_->layoutFor(15)) counting_->start();
    showPage(1);
}

// Each tick spends up to 40 ms laying out pages, stops the timer once the layout is complete, and
// refreshes the label so the count shown keeps up.
void FormPrintPreview::countPages() {
    if (pages_->layoutFor(40)) counting_->stop();
    showPosition();
}

void FormPrintPreview::showPosition() {
    // readyPages leaves out the page still open while counting goes on; the floor of 1 keeps the
    // label from reading "of 0". Example: page 3 with 5 pages ready reads "Page 3 of 5 pages" with
    // both paging buttons enabled.
    const int n = std::max(1, pages_->readyPages());
    pagesLabel_->setText(Tr::tr("Page %1 of %2 pages").arg(page_).arg(n));
    previous_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < n);
}

FormPrintPreview::~FormPrintPreview() = default;

double FormPrintPreview::zoomFactor() const { return factor_; }

// With render false only the buttons are marked and factor_ stays as it is.
void FormPrintPreview::setZoom(Zoom zoom, bool render) {
    zoom_ = zoom;
    setCurrent(zoomWidth_, zoom == Zoom::PageWidth);
    setCurrent(zoomAll_, zoom == Zoom::FullPage);
    setCurrent(zoom100_, zoom == Zoom::Actual);
    if (!render) return;
    // The page in screen pixels at 100 %: report units divided by units per inch give inches,
    // times the logical dpi. Letter paper at 96 dpi is 816 pixels wide.
    const QSizeF page = pages_->pageSize() / ReportPages::kUnitsPerInch * logicalDpiX();
    const QSize view = scroll_->maximumViewportSize() - QSize(2 * kViewMargin, 2 * kViewMargin);
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();
    switch (zoom) {
    // A page fitted to the width is usually taller than the view, so room is left for the vertical
    // scroll bar. Example: a view 1000 wide with a 16-pixel bar and an 816-pixel page gives (1000
    // - 16) / 816 ≈ 1.206. Full page takes the smaller of the two ratios so that the whole sheet
    // fits.
    case Zoom::PageWidth: factor_ = (view.width() - bar) / page.width(); break;
    case Zoom::FullPage: factor_ = std::min(view.width() / page.width(), view.height() / page.height()); break;
    case Zoom::Actual: factor_ = 1; break;
    }
    // The floor keeps a tiny window from producing a zero or negative scale and an empty image.
    factor_ = std::max(0.05, factor_);
    renderPage();
}

// A page not counted yet cannot be shown. The scroll position returns to the top, and pageShown
// carries the clamped number.
void FormPrintPreview::showPage(int page) {
    page_ = std::clamp(page, 1, std::max(1, pages_->readyPages()));
    showPosition();
    renderPage();
    scroll_->verticalScrollBar()->setValue(0);
    emit pageShown(page_);
}

// The dpi is multiplied by the device pixel ratio so that high-density screens get a sharp image.
// Giving the image the same ratio makes the label show it at its logical size, and adjustSize
// resizes the label to the pixmap so that the scroll area scrolls over all of it.
void FormPrintPreview::renderPage() {
    const double ratio = devicePixelRatioF();
    const double dpi = logicalDpiX() * factor_ * ratio;
    QImage image = pages_->pageImage(page_ - 1, dpi);
    image.setDevicePixelRatio(ratio);
    pageView_->setPixmap(QPixmap::fromImage(image));
    pageView_->adjustSize();
}

void FormPrintPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Page Width and Full Page are refitted to the new size; 100 % keeps its scale. Nothing is
    // rendered while the dialog is hidden.
    if (zoom_ != Zoom::Actual && isVisible()) setZoom(zoom_);
}

// The dialog's own high-resolution printer is used unless a test printer was set. setMinMax calls
// pageCount, which lays out the whole report and can take a while for a long one. After that the
// count is complete, so showPosition refreshes the label.
void FormPrintPreview::printReport() {
    QPrinter own(QPrinter::HighResolution);
    QPrinter& printer = testPrinter_ ? *testPrinter_ : own;
    printer.setPageSize(pageSizeOf(pages_->paper()));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setMinMax(1, pages_->pageCount());
    showPosition();
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    proposePrintFile(dialog);
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    if (!pages_->print(printer, &error)) {
        // This matches the case where ReportPages::print writes a PDF file instead of printing, so
        // the message names that file.
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
        MessageBox::warning(this, toFile ? Tr::tr(kSaveFailed).arg(QDir::toNativeSeparators(printer.outputFileName()), error)
                                         : Tr::tr("Could not print the report.\n\n%1").arg(error));
        return;
    }
    accept();
}

// Looks for a line edit named "filename" among the dialog's children; when there is none, nothing
// changes. A name the user already typed that is not a folder is kept. The documents folder is
// used, or the home folder when the system gives none.
void FormPrintPreview::proposePrintFile(QPrintDialog& dialog) const {
    // The dialog offers the file it prints to in a box of its own; without a name of ours it
    // proposes a bare folder there, which cannot be printed to.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!name) return;
    const QString now = name->text().trimmed();
    if (!now.isEmpty() && !QFileInfo(now).isDir()) return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    name->setText(QDir(folder).filePath(pdfFileName(pages_->report())));
}

// Proposes pdfFolder_ joined with the title-derived name. The default suffix adds ".pdf" when the
// user leaves it out. The result of saveAs is not needed here, because saveAs already shows any
// failure.
void FormPrintPreview::savePdf() {
    QFileDialog dialog(this, Tr::tr("Save as PDF"), QDir(pdfFolder_).filePath(pdfFileName(pages_->report())),
                       Tr::tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("FileDialogSavePdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    saveAs(dialog.selectedFiles().first());
}

bool FormPrintPreview::saveAs(const QString& file) {
    QString error;
    // No page range is passed, so every page of the report is written.
    if (pages_->writePdf(file, &error)) return true;
    MessageBox::warning(this, Tr::tr(kSaveFailed).arg(QDir::toNativeSeparators(file), error));
    return false;
}

// Without a report nothing opens. The preview is parented to the screen's top-level window, runs
// modally, and is destroyed when exec returns.
void openPrintPreview(QWidget* screen, const session::RunSettings& run, session::WindowPlace window,
                      const QString& pdfFolder, std::optional<reports::Report> report) {
    if (!report) return;
    QWidget* top = screen ? screen->window() : nullptr;
    if (top && !window.maximised()) window.moveTo(top->x(), top->y());
    FormPrintPreview preview(std::move(*report), paperOf(run.settings.paperA4), pdfFolder, top);
    placeFullSizeScreen(&preview, window);
    preview.exec();
}

// Only a pointer to run is kept, so the settings must outlive the opener.
ReportOpener::ReportOpener(const session::RunSettings& run, session::WindowPlace window, session::LoggedInUser* user)
    : run_(&run), window_(window), user_(user) {}

reports::ReportUser ReportOpener::reportUser() const { return session::reportUser(*run_, user_); }

session::PrintedReports* ReportOpener::reports() const { return user_ ? &user_->reports() : nullptr; }

void ReportOpener::open(QWidget* screen, std::optional<reports::Report> report) const {
    // A logged-in user's PDFs are proposed in that user's location; anonymous work uses the run's
    // default user folder.
    const auto& folder = user_ ? user_->location() : run_->defaultUserFolder;
    openPrintPreview(screen, *run_, window_, QString::fromStdString(folder.string()), std::move(report));
}

} // namespace kestrova::gui
