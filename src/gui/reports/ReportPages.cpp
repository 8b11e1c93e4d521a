/*
 * Lays a report's blocks out into pages of placed items (texts, status boxes, pies, swatches,
 * charts and frames) in a page space of kUnitsPerInch units per inch, then paints them on a screen
 * image, a PDF writer or a printer by scaling. Fonts measures text with a width cache. layoutBlock
 * lays out one block from y = 0 in its columns and records where it may be cut, and the Pager
 * places laid blocks on pages one step at a time, remembering for each page the step that opened
 * it. Counting keeps only those starts, so streamPages lays a page out again from its start
 * whenever it is shown or written. The constructor's measureHeader must run before any layout step
 * because it sets the content area.
 */
#include "gui/reports/ReportPages.h"

#include "gui/common/Logo.h"
#include "gui/common/ReportFileDevice.h"
#include "gui/reports/ReportCharts.h"
#include "history/ChartData.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace kestrova::gui {

namespace rp = reports;

namespace {

constexpr double U = ReportPages::kUnitsPerInch;
// Points are 1/72 inch. Example: pt(36) = 36 * U / 72 = U / 2, so kMargin is half an inch whatever
// U is.
constexpr double pt(double points) { return points * U / 72; }

constexpr double kMargin = pt(36);
constexpr double kLogoSide = pt(44);
constexpr double kHeaderGap = pt(10);
constexpr double kColumnGap = pt(12);
constexpr double kIndent = pt(12);
constexpr double kItemGap = pt(1.2);
constexpr double kBlockGap = pt(5);
constexpr double kHeadingSpace = pt(4);
constexpr double kFieldGap = pt(6);
constexpr double kStatusPad = pt(3);
constexpr double kCellGap = pt(4);
constexpr double kPieSide = pt(84);
constexpr double kPieGap = pt(4);
constexpr double kSwatch = pt(7);
constexpr double kChartHeight = pt(250);
constexpr double kEmptyChartPad = pt(8);
constexpr double kFooterHeight = pt(20);
// The height of the box that wrapped text is measured in, large enough that boundingRect never
// cuts text off.
constexpr double kHuge = 1e9;

// Indexes the font, metric and cache arrays of Fonts; FontCount must stay last because it sizes
// them. Placed::font stores a role as an int.
enum FontRole { TitleFont, ForFont, HeaderFont, HeadingFont, SubheadingFont, BodyFont, StrongFont, NoteFont, FooterFont,
                TableFont, TableHeaderFont, FontCount };

QFont makeFont(double points, bool bold, bool italic = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // The pixel size is the point size converted to page units and rounded to a whole unit, so
    // text is measured and drawn in the page space and the painter's scale sizes it for each
    // device.
    f.setPixelSize(static_cast<int>(std::lround(pt(points))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: "fi" stays two letters, so the PDF's text reads as it was written.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// Body, and any style not named here, uses the body font.
FontRole roleOf(rp::TextStyle s) {
    switch (s) {
    case rp::TextStyle::Heading: return HeadingFont;
    case rp::TextStyle::Subheading: return SubheadingFont;
    case rp::TextStyle::Strong: return StrongFont;
    case rp::TextStyle::Note: return NoteFont;
    case rp::TextStyle::Body: break;
    }
    return BodyFont;
}

// The explicit length makes the conversion take all the string's bytes, embedded NUL bytes
// included.
QString qstr(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Measuring and drawing use the same flags, so a wrapped text's measured height matches what is
// drawn.
constexpr int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

struct ReportPages::Fonts {
    QFont font[FontCount];
    std::vector<QFontMetricsF> metrics;
    // The metrics are built in role order from the font array, so metrics[r] always belongs to
    // font[r].
    Fonts() {
        font[TitleFont] = makeFont(14, true);
        font[ForFont] = makeFont(10, true);
        font[HeaderFont] = makeFont(9, false);
        font[HeadingFont] = makeFont(10, true);
        font[SubheadingFont] = makeFont(9, true);
        font[BodyFont] = makeFont(9, false);
        font[StrongFont] = makeFont(9, true);
        font[NoteFont] = makeFont(8, false);
        font[FooterFont] = makeFont(8, false);
        font[TableFont] = makeFont(7, false);
        font[TableHeaderFont] = makeFont(7, true);
        for (const QFont& f : font) metrics.emplace_back(f);
    }
    const QFont& operator[](FontRole r) const { return font[r]; }
    // Whether `text` takes one line of `width`.
    bool oneLine(FontRole r, const QString& text, double width) const {
        // A line break forces the wrapped path, however short the text is.
        return !text.contains(QLatin1Char('\n')) && this->width(r, text) <= width;
    }
    // The height of `text` wrapped to `width`.
    double height(FontRole r, const QString& text, double width) const {
        // Empty text still takes one line's height, so an empty caption or value keeps its row.
        // The width floor of 1 keeps a zero or negative width from reaching boundingRect.
        if (text.isEmpty() || oneLine(r, text, width)) return metrics[r].height();
        return metrics[r].boundingRect(QRectF(0, 0, std::max(1.0, width), kHuge), kWrap, text).height();
    }
    // Captions and many values come again and again: each text is measured once, while the
    // texts of a long report are not all kept (the cache starts anew when it is full).
    double width(FontRole r, const QString& text) const {
        auto& cache = widths[r];
        if (const auto found = cache.constFind(text); found != cache.constEnd()) return *found;
        const double w = metrics[r].horizontalAdvance(text);
        // The whole cache for a role is cleared at 20000 entries, which bounds its memory.
        if (cache.size() >= 20000) cache.clear();
        cache.insert(text, w);
        return w;
    }
    mutable QHash<QString, double> widths[FontCount];
    double line(FontRole r) const { return metrics[r].lineSpacing(); }
    double ascent(FontRole r) const { return metrics[r].ascent(); }
};

// One drawable item in page units. For a Pie or Chart, item points into report_.blocks, so it is
// valid only while report_ is unchanged. For a Swatch, colour holds the slice's index instead of a
// status.
struct ReportPages::Placed {
    enum Kind { Text, Status, Pie, Swatch, Chart, Frame } kind = Text;
    QRectF rect;
    QString text;
    int font = BodyFont;
    bool wrapped = false;   // more than one line: drawn in its rectangle with word wrap
    rp::StatusColour colour = rp::StatusColour::None;
    const rp::Item* item = nullptr;
};

// Any paper other than A4 is Letter.
QPageSize pageSizeOf(Paper paper) { return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter); }

ReportPages::ReportPages(rp::Report report, Paper paper)
    : report_(std::move(report)), paper_(paper), fonts_(std::make_unique<Fonts>()), pager_(std::make_unique<Pager>()) {
    const QSizeF inches = pageSizeOf(paper).size(QPageSize::Inch);
    // The page in layout units: inches times units per inch.
    pageSize_ = QSizeF(inches.width() * U, inches.height() * U);
    measureHeader();
}

ReportPages::~ReportPages() = default;

namespace {

using Placed = ReportPages::Placed;
using Fonts = ReportPages::Fonts;

// A block laid out from y = 0, with the heights at which it may be cut between pages.
struct LaidBlock {
    std::vector<Placed> items;
    double height = 0;
    std::vector<double> cuts;   // item bottoms that no item of another column spans
};

// Returns the height used. The rectangle always takes the full width given, and wrapped records
// whether the text needs more than one line.
double layoutText(std::vector<Placed>& out, const Fonts& f, FontRole role, const QString& text, double x, double y,
                  double width) {
    const double h = f.height(role, text, width);
    Placed p;
    p.rect = QRectF(x, y, width, h);
    p.text = text;
    p.font = role;
    p.wrapped = !f.oneLine(role, text, width);
    out.push_back(std::move(p));
    return h;
}

// A block with no columns still counts as one column for the widths, lays nothing out, and has
// height 0.
LaidBlock layoutBlock(const rp::Block& block, const Fonts& f, double left, double width) {
    LaidBlock laid;
    const std::size_t columns = std::max<std::size_t>(1, block.columns.size());
    const double free = width - kColumnGap * static_cast<double>(columns - 1);
    double total = 0;
    // A missing share counts as 1. Example: width 500, two columns, gap 12 and shares {2} give
    // free = 488 and total = 3, so the columns are 325.3 and 162.7 wide.
    for (std::size_t c = 0; c < columns; ++c) total += c < block.shares.size() ? block.shares[c] : 1.0;
    std::vector<std::pair<double, double>> spans;   // every item's top and bottom
    double x0 = left;
    for (std::size_t c = 0; c < block.columns.size(); ++c) {
        const auto& items = block.columns[c];
        const double columnWidth = free * (c < block.shares.size() ? block.shares[c] : 1.0) / total;
        if (c > 0) x0 += kColumnGap;
        // Values of the fields of a column start at one tab.
        double tab = 0;
        for (const auto& item : items)
            if (const auto* field = std::get_if<rp::Field>(&item))
                tab = std::max(tab, field->indent * kIndent + f.width(BodyFont, qstr(field->caption)) + kFieldGap);
        // The tab is capped at 68 % of the column so that values keep some room. Example: a
        // 300-wide column with a 250-wide caption gives min(262 + indent, 204) = 204, and the
        // caption wraps.
        tab = std::min(tab, columnWidth * 0.68);
        double y = 0;
        bool first = true;
        for (const auto& item : items) {
            const double top = y;
            if (const auto* t = std::get_if<rp::Text>(&item)) {
                // Headings get extra space above them, but not when they come first in a column.
                if (!first && (t->style == rp::TextStyle::Heading || t->style == rp::TextStyle::Subheading))
                    y += t->style == rp::TextStyle::Heading ? kHeadingSpace : kHeadingSpace / 2;
                const double indent = t->indent * kIndent;
                y += layoutText(laid.items, f, roleOf(t->style), qstr(t->text), x0 + indent, y, columnWidth - indent);
            } else if (const auto* field = std::get_if<rp::Field>(&item)) {
                const double indent = field->indent * kIndent;
                const QString value = qstr(field->value);
                const double ch =
                    layoutText(laid.items, f, BodyFont, qstr(field->caption), x0 + indent, y, tab - indent - kFieldGap / 2);
                double vh = 0;
                if (field->colour == rp::StatusColour::None) {
                    vh = layoutText(laid.items, f, BodyFont, value, x0 + tab, y, columnWidth - tab);
                } else {
                    // The box is as wide as its text plus padding on both sides, but never past
                    // the column's end. Its height adds one pad, which paintOn splits as half
                    // above and half below the text.
                    const double w = std::min(columnWidth - tab, f.width(BodyFont, value) + 2 * kStatusPad);
                    vh = f.height(BodyFont, value, w - 2 * kStatusPad) + kStatusPad;
                    Placed status;
                    status.kind = Placed::Status;
                    status.rect = QRectF(x0 + tab, y, w, vh);
                    status.text = value;
                    status.colour = field->colour;
                    laid.items.push_back(std::move(status));
                }
                y += std::max(ch, vh);
            } else if (const auto* pie = std::get_if<rp::Pie>(&item)) {
                if (!first) y += kHeadingSpace / 2;
                y += layoutText(laid.items, f, SubheadingFont, qstr(pie->caption), x0, y, columnWidth);
                if (pie->empty()) {
                    y += layoutText(laid.items, f, BodyFont, qstr(pie->emptyText), x0 + kIndent, y, columnWidth - kIndent);
                } else {
                    // The pie, and beside it a swatch and the text of each slice.
                    Placed p;
                    p.kind = Placed::Pie;
                    p.rect = QRectF(x0 + kIndent, y + kPieGap, kPieSide, kPieSide);
                    p.item = &item;
                    laid.items.push_back(p);
                    const double line = f.line(BodyFont);
                    const double legendLeft = x0 + kIndent + kPieSide + kPieGap * 2;
                    // The slice legend is centred on the pie's height. If there are more slices
                    // than fit beside the pie, it starts above the pie's top.
                    double ly = y + kPieGap + (kPieSide - line * static_cast<double>(pie->slices.size())) / 2;
                    for (std::size_t s = 0; s < pie->slices.size(); ++s, ly += line) {
                        Placed swatch;
                        swatch.kind = Placed::Swatch;
                        swatch.rect = QRectF(legendLeft, ly + (line - kSwatch) / 2, kSwatch, kSwatch);
                        // The slice's place goes into the colour field; paintOn turns it back into
                        // an int for sliceColour.
                        swatch.colour = static_cast<rp::StatusColour>(s);
                        laid.items.push_back(swatch);
                        layoutText(laid.items, f, BodyFont, qstr(pie->slices[s].text), legendLeft + kSwatch + kPieGap,
                                   ly, x0 + columnWidth - legendLeft - kSwatch - kPieGap);
                    }
                    y += kPieSide + 2 * kPieGap;
                }
            } else if (const auto* row = std::get_if<rp::TableRow>(&item)) {
                // Cells side by side at their shares; the row is as tall as its tallest cell.
                const FontRole role = row->header ? TableHeaderFont : TableFont;
                double total = 0;
                for (std::size_t i = 0; i < row->cells.size(); ++i) total += i < row->shares.size() ? row->shares[i] : 1.0;
                double x = x0, h = 0;
                for (std::size_t i = 0; i < row->cells.size(); ++i) {
                    const double w = columnWidth * (i < row->shares.size() ? row->shares[i] : 1.0) / total;
                    const QString cell = qstr(row->cells[i]);
                    // Only the last cell of a coloured row is drawn as a status box.
                    const bool status = i + 1 == row->cells.size() && row->colour != rp::StatusColour::None;
                    if (status) {
                        const double sw = std::min(w - kCellGap, f.width(role, cell) + 2 * kStatusPad);
                        const double sh = f.height(role, cell, sw - 2 * kStatusPad) + kStatusPad;
                        Placed p;
                        p.kind = Placed::Status;
                        p.rect = QRectF(x, y, sw, sh);
                        p.text = cell;
                        p.font = role;
                        p.colour = row->colour;
                        laid.items.push_back(std::move(p));
                        h = std::max(h, sh);
                    } else {
                        h = std::max(h, layoutText(laid.items, f, role, cell, x, y, w - kCellGap));
                    }
                    x += w;
                }
                y += h;
            } else if (const auto* chart = std::get_if<rp::LineChart>(&item);
                       chart && history::chartIsEmpty(chart->data)) {
                // Nothing recorded: the chart's title over the note in a low frame, no empty
                // axes, so that the page keeps its room for the charts that have values.
                Placed frame;
                frame.kind = Placed::Frame;
                laid.items.push_back(frame);
                // An index is kept rather than a reference, because the push_backs in centred can
                // reallocate the vector. The frame's rectangle is set once its texts are measured.
                const std::size_t at = laid.items.size() - 1;
                double h = kEmptyChartPad;
                const auto centred = [&](FontRole role, const QString& text) {
                    const double inner = columnWidth - 2 * kEmptyChartPad;
                    const double w = std::min(inner, f.width(role, text));
                    return layoutText(laid.items, f, role, text, x0 + (columnWidth - w) / 2, y + h, w);
                };
                h += centred(SubheadingFont, qstr(chart->data.title)) + kHeadingSpace;
                h += centred(NoteFont, QString::fromLatin1(history::kNoValuesNote)) + kEmptyChartPad;
                laid.items[at].rect = QRectF(x0, y, columnWidth, h);
                y += h;
            } else if (std::get_if<rp::LineChart>(&item)) {
                Placed p;
                p.kind = Placed::Chart;
                p.rect = QRectF(x0, y, columnWidth, kChartHeight);
                p.item = &item;
                laid.items.push_back(p);
                y += kChartHeight;
            }
            // Each item's top and bottom, without the gap after it, goes into the spans that
            // decide the cuts.
            spans.emplace_back(top, y);
            y += kItemGap;
            first = false;
        }
        laid.height = std::max(laid.height, y);
        x0 += columnWidth;
    }
    // A bottom is a cut only if no item of any column spans it by more than half a unit. Example:
    // a left column with items 0–20 and 21–40 beside a right column with 0–30: 20 lies inside 0–30
    // and 30 inside 21–40, so only 40 is a cut. Equal bottoms give repeated cuts.
    for (const auto& [top, bottom] : spans) {
        const bool inside = std::any_of(spans.begin(), spans.end(),
                                        [b = bottom](const auto& s) { return s.first < b - 0.5 && s.second > b + 0.5; });
        if (!inside) laid.cuts.push_back(bottom);
    }
    std::sort(laid.cuts.begin(), laid.cuts.end());
    return laid;
}

} // namespace

struct ReportPages::Pager {
    // Where a layout step begins: the next block and the open page (its number, how far down
    // it is filled, whether anything is on it yet). A step run again from here places the same
    // items on the same pages, so that a page is laid out again from the start of the step that
    // opened it instead of being kept.
    struct Start {
        std::size_t next = 0;
        int page = 0;
        double y = 0;
        bool pageEmpty = true;
    };

    double top = 0, bottom = 0;         // of the content area
    // starts has one entry per page opened, so starts[k] is the step that opened page k (from 0);
    // measureHeader pushes the entry for page 0.
    std::deque<std::vector<Placed>> pages{1};   // the pages not handed on yet; the open one last
    int first = 0;                       // the number (from 0) of pages.front()
    std::vector<Start> starts;           // of every page opened: the step that opened it
    Start step;                          // the start of the step running
    std::size_t next = 0;                // the next block to place
    double y = 0;
    bool pageEmpty = true;
    bool complete = false;
    std::map<std::size_t, LaidBlock> laid;   // blocks laid out ahead of their placing

    Pager() = default;
    // A pager that resumes at `start`, for laying out again the pages from there.
    Pager(const Pager& from, const Start& start)
        : top(from.top), bottom(from.bottom), first(start.page), next(start.next), y(start.y),
          pageEmpty(start.pageEmpty) {}

    // The pages opened so far (the open one included).
    int opened() const { return first + static_cast<int>(pages.size()); }
    // Lays each block out once even when it is looked at for keepWithNext before it is placed. The
    // map's entries stay valid while other entries are added.
    const LaidBlock& block(const rp::Report& report, const Fonts& f, double left, double width, std::size_t i) {
        auto found = laid.find(i);
        if (found == laid.end()) found = laid.emplace(i, layoutBlock(report.blocks[i], f, left, width)).first;
        return found->second;
    }
    void newPage() {
        pages.emplace_back();
        starts.push_back(step);
        y = top;
        pageEmpty = true;
    }
    // Copies the items whose top lies in [from, to), with a half-unit tolerance, shifted so that
    // from lands at the current y. An item that starts above from is never copied again. An item
    // starting inside the range is copied whole, even where it reaches past to.
    void place(const LaidBlock& block, double from, double to) {
        for (const auto& item : block.items) {
            if (item.rect.top() < from - 0.5 || item.rect.top() >= to - 0.5) continue;
            Placed p = item;
            p.rect.translate(0, y - from);
            pages.back().push_back(std::move(p));
        }
        y += to - from;
        pageEmpty = false;
    }
};

// Mirrors the header drawing in paintOn, and the two must stay in step. A field without a value
// takes a wrapped line of its own; other fields flow in rows, each as wide as caption, space and
// value plus pt(18), and a new row starts when one would pass the text width. The header is at
// least as tall as the logo. The content starts one more gap below the rule, and the bottom leaves
// room for the footer.
void ReportPages::measureHeader() {
    const Fonts& f = *fonts_;
    const double width = pageSize_.width() - 2 * kMargin;
    double textHeight = 0;
    const double textLeft = kLogoSide + pt(12);
    const double textWidth = width - textLeft;
    for (const auto& t : report_.title) textHeight += f.height(TitleFont, qstr(t), textWidth);
    textHeight += f.height(ForFont, qstr(report_.forLine), textWidth);
    double flowWidth = 0;
    for (const auto& h : report_.header) {
        if (h.value.empty()) {
            if (flowWidth > 0) textHeight += f.line(HeaderFont);
            flowWidth = 0;
            textHeight += f.height(HeaderFont, qstr(h.caption), textWidth);
            continue;
        }
        const double w = f.width(HeaderFont, qstr(h.caption + " " + h.value)) + pt(18);
        if (flowWidth == 0 || flowWidth + w > textWidth) {
            if (flowWidth > 0) textHeight += f.line(HeaderFont);
            flowWidth = 0;
        }
        flowWidth += w;
    }
    if (flowWidth > 0) textHeight += f.line(HeaderFont);
    headerHeight_ = std::max(kLogoSide, textHeight) + kHeaderGap;
    pager_->top = kMargin + headerHeight_ + kHeaderGap;
    pager_->bottom = pageSize_.height() - kMargin - kFooterHeight;
    pager_->y = pager_->top;
    pager_->starts.push_back({0, 0, pager_->y, true});
}

bool ReportPages::layoutStep(Pager& pg) const {
    // The step's start is recorded first, so each page this step opens remembers where to lay it
    // out again.
    pg.step = {pg.next, pg.opened() - 1, pg.y, pg.pageEmpty};
    const Fonts& f = *fonts_;
    const double width = pageSize_.width() - 2 * kMargin;
    const double pageRoom = pg.bottom - pg.top;
    const auto& blocks = report_.blocks;
    while (pg.next < blocks.size() && blocks[pg.next].empty()) ++pg.next;
    // When no non-empty block is left, the layout is complete and the lookahead is dropped.
    if (pg.next >= blocks.size()) {
        pg.complete = true;
        pg.laid.clear();
        return false;
    }
    const std::size_t i = pg.next++;
    const rp::Block& block = blocks[i];
    // A copy, not a reference, because the next line erases the map entry.
    const LaidBlock b = pg.block(report_, f, kMargin, width, i);
    pg.laid.erase(i);
    // A page that begins in a group opens with the group's heading, continued; the page counts
    // as empty still, since breaking it again would not make more room.
    const auto newPage = [&] {
        pg.newPage();
        if (!block.continued) return;
        rp::Block heading;
        heading.add(*block.continued);
        const LaidBlock h = layoutBlock(heading, f, kMargin, width);
        pg.place(h, 0, h.height);
        pg.y += kBlockGap;
        pg.pageEmpty = true;
    };
    // A block that asks for a new page gets one unless the page is still empty.
    if (block.newPage && !pg.pageEmpty) pg.newPage();
    // A heading needs the start of what follows it on the same page.
    double need = b.height;
    for (std::size_t j = i; j + 1 < blocks.size() && blocks[j].keepWithNext; ++j) {
        const LaidBlock& next = pg.block(report_, f, kMargin, width, j + 1);
        // A block that fits a page moves whole; of a longer one the first lines must fit.
        need += kBlockGap + (next.height <= pageRoom || next.cuts.empty() ? next.height : next.cuts.front());
        if (!blocks[j + 1].keepWithNext) break;
    }
    // The need is capped at a page's room, so a chain longer than a page breaks the page once
    // instead of on every page.
    if (!pg.pageEmpty && pg.y + std::min(need, pageRoom) > pg.bottom) newPage();
    if (pg.y + b.height <= pg.bottom) {
        pg.place(b, 0, b.height);
    } else {
        // Taller than a page: cut it between items, each part as low as it fits.
        double from = 0;
        // Example: a block 1500 high on an empty page with 700 of room and cuts at 300, 650, 900
        // and 1400. The first part ends at 650. The next ends at 900, since 1400 - 650 = 750 does
        // not fit. The last 600 then fits, so the third page ends at 1500.
        while (from < b.height - 0.5) {
            double to = b.height;
            if (pg.y + (to - from) > pg.bottom) {
                to = from;
                // The cuts are sorted, so the last one that fits is the lowest possible end for
                // this part.
                for (double c : b.cuts)
                    if (c > from + 0.5 && pg.y + (c - from) <= pg.bottom) to = c;
                if (to <= from) {
                    if (!pg.pageEmpty) {
                        newPage();
                        continue;
                    }
                    // A single item taller than a page is printed as far as it fits.
                    const auto cut = std::upper_bound(b.cuts.begin(), b.cuts.end(), from + 0.5);
                    to = cut == b.cuts.end() ? b.height : *cut;
                }
            }
            pg.place(b, from, to);
            from = to;
            if (from < b.height - 0.5) newPage();
        }
    }
    // The gap is added even at a page's foot; the next step's room check handles any overrun.
    pg.y += kBlockGap;
    return true;
}

// Hands no pages on: the closed ones are dropped and only their starts remain.
void ReportPages::countStep() const {
    layoutStep(*pager_);
    // The count keeps only where each page begins; a page is laid out again when it is shown.
    while (pager_->pages.size() > 1) {
        pager_->pages.pop_front();
        ++pager_->first;
    }
}

// Runs until the counting pager has opened more pages than requested, so pages 1 to the requested
// number are closed. Example: layoutPages(3) stops once 4 pages are open, or earlier if the layout
// completes.
void ReportPages::layoutPages(int pages) const {
    while (!pager_->complete && pager_->opened() <= pages) countStep();
}

// Lays out the whole report if it is not done yet, which can be slow for a long report.
int ReportPages::pageCount() const {
    while (!pager_->complete) countStep();
    return pager_->opened();
}

int ReportPages::readyPages() const {
    const int opened = pager_->opened();
    // While counting goes on, the open page can still grow, so it is not counted as ready.
    return pager_->complete ? opened : opened - 1;
}

bool ReportPages::laidOut() const { return pager_->complete; }

bool ReportPages::layoutFor(int milliseconds) const {
    QElapsedTimer clock;
    clock.start();
    while (!pager_->complete && clock.elapsed() < milliseconds)
        for (int i = 0; i < 20 && !pager_->complete; ++i) countStep();
    return pager_->complete;
}

// from is a page number counted from 1, and to <= 0 means through the last page. take receives the
// page index from 0.
void ReportPages::streamPages(int from, int to, const std::function<void(int, const std::vector<Placed>&)>& take) const {
    Pager& count = *pager_;
    // The fast path uses the counting pager itself and moves the count forward. Once it has handed
    // pages on, first is no longer 0, so later calls take the resume path below.
    if (from == 1 && count.first == 0) {
        // The count has not gone past the first page: it lays out the pages handed on, so that
        // a report written whole is laid out once. Its open page stays with it.
        while (!count.complete && (to <= 0 || count.first < to)) {
            layoutStep(count);
            while (count.pages.size() > 1) {
                if (to <= 0 || count.first < to) take(count.first, count.pages.front());
                count.pages.pop_front();
                ++count.first;
            }
        }
        if (count.complete && (to <= 0 || count.first < to)) take(count.first, count.pages.front());
        return;
    }
    // From the start of the step that opened the first page wanted; pages before it that the
    // step lays out again are passed over.
    layoutPages(from);
    // A page beyond a completed report gives nothing.
    if (from > pager_->opened()) return;
    Pager pg(*pager_, pager_->starts[static_cast<std::size_t>(from - 1)]);
    const auto handOn = [&] {
        const int page = pg.first++;
        if (page >= from - 1 && (to <= 0 || page < to)) take(page, pg.pages.front());
        pg.pages.pop_front();
    };
    while (!pg.complete && (to <= 0 || pg.first < to)) {
        layoutStep(pg);
        while (pg.pages.size() > 1) handOn();
    }
    while (!pg.pages.empty() && (to <= 0 || pg.first < to)) handOn();
}

// Caches only the page last asked for. The reference returned stays valid until a call for another
// page. A page that cannot be produced gives an empty list.
const std::vector<ReportPages::Placed>& ReportPages::pageItems(int index) const {
    if (!shown_ || shown_->first != index) {
        shown_.reset();
        streamPages(index + 1, index + 1, [&](int, const std::vector<Placed>& items) { shown_.emplace(index, items); });
        if (!shown_) shown_.emplace(index, std::vector<Placed>{});
    }
    return shown_->second;
}

void ReportPages::paintOn(QPainter& p, int index, const std::vector<Placed>& items, double scale) const {
    const Fonts& f = *fonts_;
    p.save();
    // After this scale, everything is drawn in page units.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double width = pageSize_.width() - 2 * kMargin;

    // Header: logo, title, "For:" line, then the date or the period.
    paintProductLogo(p, QRectF(kMargin, kMargin, kLogoSide, kLogoSide));
    p.setPen(Qt::black);
    const double left = kMargin + kLogoSide + pt(12);
    const double textWidth = width - kLogoSide - pt(12);
    double y = kMargin;
    auto line = [&](FontRole role, const QString& text) {
        const double h = f.height(role, text, textWidth);
        p.setFont(f[role]);
        p.drawText(QRectF(left, y, textWidth, h), kWrap, text);
        y += h;
    };
    for (const auto& t : report_.title) line(TitleFont, qstr(t));
    line(ForFont, qstr(report_.forLine));
    double x = left;
    auto endFlow = [&] {
        if (x > left) y += f.line(HeaderFont);
        x = left;
    };
    for (const auto& h : report_.header) {
        if (h.value.empty()) {
            endFlow();
            line(HeaderFont, qstr(h.caption));
            continue;
        }
        const QString caption = qstr(h.caption) + ' ';
        const QString value = qstr(h.value);
        const double w = f.width(HeaderFont, caption + value) + pt(18);
        if (x > left && x + w > left + textWidth) endFlow();
        QFont bold = f[HeaderFont];
        bold.setBold(true);
        p.setFont(bold);
        // The caption is drawn in bold at its baseline, and the value in the regular font right
        // after the bold caption's advance.
        p.drawText(QPointF(x, y + QFontMetricsF(bold).ascent()), caption);
        const double cw = QFontMetricsF(bold).horizontalAdvance(caption);
        p.setFont(f[HeaderFont]);
        p.drawText(QPointF(x + cw, y + QFontMetricsF(f[HeaderFont]).ascent()), value);
        // Advances by the larger of the measured width and what was actually drawn, so a bold
        // caption wider than its measure does not make the next field overlap.
        x += std::max(w, cw + f.width(HeaderFont, value) + pt(18));
    }
    endFlow();
    // headerHeight_ includes one kHeaderGap under the header text, so the rule sits a gap below
    // the text and the content starts a gap below the rule.
    const double rule = kMargin + headerHeight_;
    p.setPen(QPen(QColor("#1a6fa8"), pt(1)));
    p.drawLine(QPointF(kMargin, rule), QPointF(kMargin + width, rule));

    // Content.
    if (!charts_) charts_ = std::make_unique<ReportCharts>();
    ReportCharts* charts = charts_.get();
    for (const auto& item : items) {
        switch (item.kind) {
        case Placed::Text: {
            const auto role = static_cast<FontRole>(item.font);
            p.setPen(Qt::black);
            p.setFont(f[role]);
            if (item.wrapped)
                p.drawText(item.rect, kWrap, item.text);
            else
                p.drawText(QPointF(item.rect.left(), item.rect.top() + f.ascent(role)), item.text);
            break;
        }
        case Placed::Status: {
            // Green and red boxes are filled, with white text. Any other status is a white box
            // with a grey border and black text.
            const bool filled = item.colour == rp::StatusColour::Green || item.colour == rp::StatusColour::Red;
            p.setPen(filled ? Qt::NoPen : QPen(QColor("#808890"), pt(0.5)));
            p.setBrush(item.colour == rp::StatusColour::Green ? QColor("#1e8c3a")
                       : item.colour == rp::StatusColour::Red ? QColor("#c8202c")
                                                               : QColor(Qt::white));
            p.drawRect(item.rect);
            p.setBrush(Qt::NoBrush);
            p.setPen(filled ? Qt::white : Qt::black);
            p.setFont(f[static_cast<FontRole>(item.font)]);
            p.drawText(item.rect.adjusted(kStatusPad, kStatusPad / 2, -kStatusPad, 0), kWrap, item.text);
            break;
        }
        case Placed::Swatch:
            // The slice colours in slice order (the colour field holds the slice's place).
            p.setPen(QPen(QColor("#5a6670"), pt(0.5)));
            p.setBrush(sliceColour(static_cast<int>(item.colour)));
            p.drawRect(item.rect);
            p.setBrush(Qt::NoBrush);
            break;
        case Placed::Pie:
            // The painter already works in page units, so the charts are told U units per inch.
            charts->paintPie(p, std::get<rp::Pie>(*item.item), item.rect, U);
            break;
        case Placed::Chart:
            charts->paintLineChart(p, std::get<rp::LineChart>(*item.item).data, item.rect, U);
            break;
        case Placed::Frame:
            p.setPen(QPen(QColor("#808890"), pt(0.5)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(item.rect);
            break;
        }
    }

    // Footer.
    const double footer = pageSize_.height() - kMargin - kFooterHeight;
    p.setPen(QPen(QColor("#1a6fa8"), pt(0.5)));
    p.drawLine(QPointF(kMargin, footer + pt(4)), QPointF(kMargin + width, footer + pt(4)));
    p.setPen(Qt::black);
    p.setFont(f[FooterFont]);
    p.drawText(QRectF(kMargin, footer + pt(6), width, kFooterHeight - pt(6)), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("Page %1").arg(index + 1));
    p.restore();
}

void ReportPages::paintPage(QPainter& painter, int index) const {
    // Lays out through the page first. An index outside the opened pages paints nothing.
    layoutPages(index + 1);
    if (index < 0 || index >= pager_->opened()) return;
    const QPaintDevice* device = painter.device();
    // The smaller of the two ratios fits the whole page on the device while keeping its aspect
    // ratio.
    const double scale = std::min(device->width() / pageSize_.width(), device->height() / pageSize_.height());
    paintOn(painter, index, pageItems(index), scale);
}

QImage ReportPages::pageImage(int index, double dotsPerInch) const {
    // The image is the page's size in inches times the dpi. Example: Letter at 96 dpi is 816 ×
    // 1056, with about 3780 dots per metre.
    QImage image(static_cast<int>(std::lround(pageSize_.width() / U * dotsPerInch)),
                 static_cast<int>(std::lround(pageSize_.height() / U * dotsPerInch)), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
    // A new QImage's pixels are not initialised, so the page is filled with white before painting.
    image.fill(Qt::white);
    QPainter p(&image);
    paintPage(p, index);
    return image;
}

bool ReportPages::writePdf(const QString& file, QString* error, int fromPage, int toPage) const {
    ReportFileDevice device(file);
    if (device.isOpen()) {
        QPdfWriter writer(&device);
        // A resolution of U makes one device unit one page unit, so the scale below is 1.
        writer.setResolution(static_cast<int>(U));
        writer.setPageSize(pageSizeOf(paper_));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QString::fromStdString(report_.documentTitle()));
        writer.setCreator(QStringLiteral("Kestrova"));
        QPainter p(&writer);
        // Each page is written as it is laid out and then let go: a long report never holds
        // more than the page at hand.
        bool firstPage = true;
        streamPages(std::max(1, fromPage), toPage, [&](int index, const std::vector<Placed>& items) {
            // QPdfWriter already has the first page open, so a new page starts only before each
            // later one.
            if (!firstPage) writer.newPage();
            firstPage = false;
            paintOn(p, index, items, writer.resolution() / U);
        });
        // The painter ends before commit so that the PDF is complete. commit decides the result
        // whether or not the device opened.
        p.end();
    }
    if (device.commit()) return true;
    if (error) *error = device.failure();
    return false;
}

std::pair<int, int> ReportPages::pageRange(const QPrinter& printer) const {
    int from = 1, to = 0;
    // Only a page range with a positive first page is honoured; otherwise every page is printed. A
    // to of 0 means through the last page.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::max(0, printer.toPage());
    }
    return {from, to};
}

bool ReportPages::print(QPrinter& printer, QString* error) const {
    const auto [from, to] = pageRange(printer);
    // Printing to a file writes it as every report file is written, never through a link
    // and never over a file a report must not replace.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return writePdf(printer.outputFileName(), error, from, to);
    // Full page puts the painter's origin at the paper's corner, so the report's own margins are
    // the only ones.
    printer.setFullPage(true);
    printer.setPageSize(pageSizeOf(paper_));
    printer.setDocName(QString::fromStdString(report_.documentTitle()));
    QPainter p(&printer);
    if (!p.isActive()) {
        if (error) *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    const QPaintDevice* device = p.device();
    // Scaled from the printer's device pixels in the same way as paintPage.
    const double scale = std::min(device->width() / pageSize_.width(), device->height() / pageSize_.height());
    bool firstPage = true;
    streamPages(from, to, [&](int index, const std::vector<Placed>& items) {
        if (!firstPage) printer.newPage();
        firstPage = false;
        paintOn(p, index, items, scale);
    });
    return true;
}

// Walks every page and returns the text and status items, with their page index from 0 and
// rectangles in page units.
std::vector<ReportPages::PlacedText> ReportPages::placedTexts() const {
    std::vector<PlacedText> out;
    streamPages(1, 0, [&](int page, const std::vector<Placed>& items) {
        for (const auto& item : items)
            if (item.kind == Placed::Text || item.kind == Placed::Status) out.push_back({page, item.text, item.rect});
    });
    return out;
}

} // namespace kestrova::gui
