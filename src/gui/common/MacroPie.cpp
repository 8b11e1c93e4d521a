/*
 * Shows three macro-nutrient shares as a pie with a legend of colour swatches and texts, or a
 * centred text in place of the pie. The constructor lays out the heading, a box holding chart and
 * legend, and the text label, then clears both. showSlices fills the box and hides the text,
 * showText clears the box and shows the text, and showRatio picks one of them from the ratio.
 * shown_ keeps the last slices drawn so that the same slices again skip rebuilding the series;
 * clear forgets them.
 */
#include "gui/common/MacroPie.h"

#include "gui/common/ChartColours.h"
#include "gui/common/Widgets.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kestrova::gui {

namespace {
constexpr const char* kSliceBorder = "#5a6670";
} // namespace

// E.g. "Day" gives frame "Day", title "LabelTitleDay", chart "ChartDay", box "BoxDay", legend
// "LabelDayNetCarb", "LabelDayProtein", "LabelDayFat", and text "LabelZeroDay".
MacroPie::Names MacroPie::namedAfter(const QString& name) {
    return {name,
            "LabelTitle" + name,
            "Chart" + name,
            "Box" + name,
            {"Label" + name + "NetCarb", "Label" + name + "Protein", "Label" + name + "Fat"},
            "LabelZero" + name};
}

MacroPie::MacroPie(QWidget* parent, const Names& names, const QString& title, int size) : QFrame(parent) {
    setObjectName(names.frame);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    auto* heading = makeLabel(this, names.title, title, Role::Strong);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    col->addWidget(heading);

    series_ = new QPieSeries();
    // The pie takes 0.95 of the chart's plot area, leaving a thin edge so its border is not
    // clipped.
    series_->setPieSize(0.95);
    auto* chart = new QChart();
    chart->addSeries(series_);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    // Both the chart's margins and its layout's are zeroed, so the pie fills the fixed-size view.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->hide();
    view_ = new QChartView(chart, this);
    view_->setObjectName(names.chart);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFixedSize(size, size);
    view_->setStyleSheet("background: transparent;");

    box_ = new QWidget(this);
    box_->setObjectName(names.box);
    auto* row = new QHBoxLayout(box_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(view_);
    // The slice texts beside the pie, each with its colour.
    auto* legend = new QVBoxLayout();
    legend->setSpacing(3);
    legend->addStretch();
    // Index i is also the Macro value for the swatch's colour, in the Names::legend order: net
    // carbohydrate, protein, fat.
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        auto* line = new QHBoxLayout();
        line->setSpacing(4);
        auto* swatch = new QFrame(box_);
        swatch->setFixedSize(11, 11);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2;")
                                  .arg(macroColour(static_cast<Macro>(i)).name(), kSliceBorder));
        // A slice that is not drawn shows no colour beside its text; the swatch keeps its place.
        keepPlaceWhenHidden(swatch);
        // Swatch names follow their label's, e.g. "LabelDayFatColour".
        swatch->setObjectName(names.legend[i] + "Colour");
        swatches_[i] = swatch;
        legend_[i] = new QLabel(box_);
        legend_[i]->setObjectName(names.legend[i]);
        line->addWidget(swatch);
        line->addWidget(legend_[i], 1);
        legend->addLayout(line);
    }
    legend->addStretch();
    row->addLayout(legend, 1);
    col->addWidget(box_);

    text_ = new QLabel(this);
    text_->setObjectName(names.text);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setMinimumHeight(size / 2);
    col->addWidget(text_);
    col->addStretch();
    // A new pie starts with neither pie nor text shown.
    clear();
}

void MacroPie::showSlices(const std::array<nutrition::RatioSlice, 3>& slices) {
    const auto same = [](const nutrition::RatioSlice& a, const nutrition::RatioSlice& b) {
        return a.text == b.text && a.percent == b.percent;
    };
    // Only text and percent are compared; slices equal in both count as the same and leave the
    // chart untouched.
    if (shown_ && std::equal(slices.begin(), slices.end(), shown_->begin(), same)) return;
    shown_ = slices;
    series_->clear();
    for (std::size_t i = 0; i < slices.size(); ++i) {
        legend_[i]->setText(qs(slices[i].text));
        // The chart refuses a slice it cannot draw (not a finite, positive size); an empty
        // slice would only draw a radius.
        const bool drawn = std::isfinite(slices[i].percent) && slices[i].percent > 0;
        swatches_[i]->setVisible(drawn);
        // The label's minimum width is reset to its new text each time, so the pie beside it
        // cannot narrow the text below its full length.
        legend_[i]->setMinimumWidth(legend_[i]->sizeHint().width());
        if (!drawn) continue;
        auto* slice = series_->append(qs(slices[i].text), slices[i].percent);
        // append can return null; that slice is skipped, with its legend text still set.
        if (!slice) continue;
        slice->setColor(macroColour(static_cast<Macro>(i)));
        slice->setBorderColor(QColor(kSliceBorder));
    }
    // A whole disc has no edge between slices: its border would be a stray radius.
    if (series_->count() == 1) series_->slices().first()->setBorderColor(series_->slices().first()->color());
    box_->show();
    text_->hide();
}

void MacroPie::showRatio(const nutrition::EnergyRatio& ratio, bool metric, const QString& zeroText) {
    // The not-available text takes precedence over zeroText when both zero and notAvailable are
    // set.
    if (ratio.zero)
        showText(ratio.notAvailable ? QString(nutrition::kRatioNotAvailable) : zeroText);
    else
        showSlices(nutrition::ratioSlices(ratio, metric));
}

void MacroPie::showText(const QString& text) {
    // clear resets shown_, so the next showSlices redraws even the slices shown before the text.
    clear();
    text_->setText(text);
    text_->show();
}

void MacroPie::clear() {
    shown_.reset();
    series_->clear();
    for (auto* l : legend_) l->clear();
    box_->hide();
    text_->clear();
    text_->hide();
}

} // namespace kestrova::gui
