#pragma once
// A report's content laid out on pages of Letter or A4 paper: the page header every page
// repeats (logo, title, the "For:" line, the date or the period), the blocks in order with
// page breaks that never cut a block, and the footer "Page N". The same pages are painted in
// the preview, on the printer and into a PDF file. Layout is done once, in units of 1/1200
// inch, so that every device shows the same lines on the same pages.

#include "reports/Report.h"

#include <QImage>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QPrinter;

namespace kestrova::gui {

class ReportCharts;

enum class Paper { Letter, A4 };
// The paper setting: A4 when it is set, Letter otherwise.
inline Paper paperOf(bool paperA4) { return paperA4 ? Paper::A4 : Paper::Letter; }
QPageSize pageSizeOf(Paper paper);

class ReportPages {
public:
    // Layout units per inch.
    static constexpr double kUnitsPerInch = 1200;

    ReportPages(reports::Report report, Paper paper);
    ~ReportPages();
    ReportPages(const ReportPages&) = delete;
    ReportPages& operator=(const ReportPages&) = delete;

    const reports::Report& report() const { return report_; }
    Paper paper() const { return paper_; }
    // The pages of the whole report (laid out first where that is not done yet).
    int pageCount() const;
    // Pages are laid out as they are needed: a long report shows its first page at once and
    // its count grows while the rest is laid out (layoutFor). The pages complete so far.
    int readyPages() const;
    bool laidOut() const;
    // Lays out further pages for about `milliseconds`; true once every page is laid out.
    bool layoutFor(int milliseconds) const;
    // The page in layout units.
    QSizeF pageSize() const { return pageSize_; }

    // Paints page `index` (from 0) filling the painter's device, which is a page of the paper
    // size at any resolution (a PDF writer, a printer with full-page painting, an image).
    void paintPage(QPainter& painter, int index) const;
    // The page as a picture of `dotsPerInch` resolution on white.
    QImage pageImage(int index, double dotsPerInch) const;

    // Writes the pages `fromPage` to `toPage` (from 1; 0 for the first or the last) to a PDF
    // file with the report title as its document title, as every report file is written
    // (session::ReportFile: complete, for its owner only, never over a file a report must not
    // replace, a link at the name replaced itself). False with the reason when it cannot be
    // written (nothing is left behind then).
    bool writePdf(const QString& file, QString* error = nullptr, int fromPage = 0, int toPage = 0) const;
    // Prints on a printer set up by the caller (its page range if it has one, else every page);
    // a printer that prints to a PDF file writes it as writePdf does. False with the reason.
    bool print(QPrinter& printer, QString* error = nullptr) const;

    // What lies on the pages, for tests: each placed text in page order.
    struct PlacedText {
        int page;
        QString text;
        QRectF rect;
    };
    std::vector<PlacedText> placedTexts() const;

    struct Placed;
    struct Fonts;
    struct Pager;

private:
    void measureHeader();
    // Places the next block; false when there is none left.
    bool layoutStep(Pager& pager) const;
    // One step of the count, which keeps where each page begins and none of its items.
    void countStep() const;
    // Lays out until `pages` pages are complete or the report ends.
    void layoutPages(int pages) const;
    // Lays out the pages `from` to `to` (from 1; `to` 0 for the last) again and hands each on
    // as it is complete (its number from 0 and its items), holding no other page meanwhile.
    void streamPages(int from, int to, const std::function<void(int, const std::vector<Placed>&)>& take) const;
    // The items of page `index` (from 0), kept for the page shown last.
    const std::vector<Placed>& pageItems(int index) const;
    void paintOn(QPainter& painter, int index, const std::vector<Placed>& items, double devicePerUnit) const;
    // The pages a printer is set to print, from 1.
    std::pair<int, int> pageRange(const QPrinter& printer) const;

    reports::Report report_;
    Paper paper_;
    QSizeF pageSize_;
    std::unique_ptr<Fonts> fonts_;
    double headerHeight_ = 0;
    // The count so far: where each page begins, the open page, and where the next block goes.
    std::unique_ptr<Pager> pager_;
    // The page painted last, laid out again from where it begins.
    mutable std::optional<std::pair<int, std::vector<Placed>>> shown_;
    // Made on first use: charts need the application object.
    mutable std::unique_ptr<ReportCharts> charts_;
};

} // namespace kestrova::gui
