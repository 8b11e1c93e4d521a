#pragma once
// The report preview window: the pages of one report on the paper of the setting, paged and
// zoomed, printed through the print dialog or saved as a PDF file. A screen opens it with one
// call (openPrintPreview, or ReportOpener::open); tests build the window directly and press its
// buttons by name.

#include "gui/reports/ReportPages.h"
#include "reports/Report.h"
#include "reports/ReportUser.h"
#include "session/RunSettings.h"

#include <QDialog>
#include <QPoint>

#include <memory>
#include <optional>

class QLabel;
class QPrintDialog;
class QPrinter;
class QPushButton;
class QScrollArea;
class QTimer;

namespace kestrova::session {
class LoggedInUser;
class PrintedReports;
} // namespace kestrova::session

namespace kestrova::gui {

class FormPrintPreview : public QDialog {
    Q_OBJECT
public:
    enum class Zoom { PageWidth, FullPage, Actual };

    // `pdfFolder` is where "Save as PDF" proposes the file.
    FormPrintPreview(reports::Report report, Paper paper, const QString& pdfFolder, QWidget* parent = nullptr);
    ~FormPrintPreview() override;

    const ReportPages& pages() const { return *pages_; }
    int currentPage() const { return page_; }   // from 1
    Zoom zoom() const { return zoom_; }
    // The view's scale: screen pixels per page pixel at the screen's resolution (1 at 100 %).
    double zoomFactor() const;

    void showPage(int page);
    // Writes the pages to a PDF file, or shows why it could not. "Save as PDF" asks for the
    // name first.
    bool saveAs(const QString& file);

    // Test hook: a printer to print on instead of the one the print dialog offers.
    void setPrinterForTests(QPrinter* printer) { testPrinter_ = printer; }

signals:
    // A page of the given number (from 1) is now shown.
    void pageShown(int page);

private:
    void setZoom(Zoom zoom, bool render = true);
    void renderPage();
    // The page label and the paging buttons for the pages counted so far.
    void showPosition();
    // Lays out more of a long report between events, so that its count grows.
    void countPages();
    void printReport();
    // Proposes the report's title as a PDF file in the documents folder for printing to a file.
    void proposePrintFile(QPrintDialog& dialog) const;
    void savePdf();
    void resizeEvent(QResizeEvent* event) override;

    std::unique_ptr<ReportPages> pages_;
    QString pdfFolder_;
    int page_ = 1;
    Zoom zoom_ = Zoom::PageWidth;
    double factor_ = 1;
    QPrinter* testPrinter_ = nullptr;
    QTimer* counting_;

    QScrollArea* scroll_;
    QLabel* pageView_;
    QLabel* pagesLabel_;
    QPushButton* zoomWidth_;
    QPushButton* zoomAll_;
    QPushButton* zoom100_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* print_;
    QPushButton* savePdf_;
    QPushButton* close_;
};

// Opens a built report from a screen: the screen's position becomes the shared window position
// (when windows are not maximised), the preview opens modally on the paper of the setting,
// maximised or at that position, and returns when it is closed. "Save as PDF" proposes
// `pdfFolder`. Nothing happens without a report (its builder has already said why).
void openPrintPreview(QWidget* screen, const session::RunSettings& run, session::WindowPlace window,
                      const QString& pdfFolder, std::optional<reports::Report> report);

// What a screen's print links need: who the reports are for, the logged-in user's reports of
// the file, and the preview opened on the run's paper at the screens' place.
class ReportOpener {
public:
    // `user`: the named user logged in, or none (anonymous work).
    ReportOpener(const session::RunSettings& run, session::WindowPlace window, session::LoggedInUser* user);

    // Who a report is for, with the run's date and unit settings as they are now.
    reports::ReportUser reportUser() const;
    // The reports that read the user file; none in anonymous work.
    session::PrintedReports* reports() const;
    // The preview of `report` over `screen`; nothing without a report.
    void open(QWidget* screen, std::optional<reports::Report> report) const;

private:
    const session::RunSettings* run_;
    session::WindowPlace window_;
    session::LoggedInUser* user_;
};

} // namespace kestrova::gui
