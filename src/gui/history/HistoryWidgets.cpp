#include "gui/history/HistoryWidgets.h"

#include "gui/common/Widgets.h"

#include "base/Dates.h"
#include "nutrition/DietaryReferences.h"
#include "nutrition/NutrientDisplay.h"

#include <cmath>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLegend>
#include <QLineEdit>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QStyle>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;

namespace {

QString stem(nu::Nutrient n) {
    const std::string_view c = nu::kNutrientSet[n].per100gColumn;
    return QString::fromUtf8(c.data(), static_cast<int>(c.size() - 5));
}

const QColor kSliceColours[] = {QColor("limegreen"), QColor(Qt::red), QColor(Qt::yellow)};
const char* const kSliceCss[] = {"limegreen", "red", "yellow"};

} // namespace

QLineEdit* valueBox(QWidget* parent, const QString& objectName, int width) {
    auto* e = makeValueBox(parent, objectName, width);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

QLabel* statusLabel(QWidget* parent, const QString& objectName) {
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

void showStatus(QLabel* label, const std::string& text, history::StatusColour colour) {
    label->setText(qs(text));
    // A field without a status keeps no colour at all.
    setStatus(label, colour == history::StatusColour::Green   ? Status::Good
                     : colour == history::StatusColour::Red   ? Status::Bad
                     : colour == history::StatusColour::None  ? Status::None
                                                              : Status::Highlight);
}

QLabel* headingLabel(QWidget* parent, const QString& objectName, const QString& text, bool group) {
    return makeLabel(parent, objectName, text, group ? Role::Strong : Role::Heading);
}

QListWidget* dateList(QWidget* parent, const QString& objectName) {
    auto* l = new QListWidget(parent);
    l->setObjectName(objectName);
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

void fillDateList(QListWidget* list, const std::vector<int>& days) {
    list->clear();
    QStringList texts;
    texts.reserve(static_cast<int>(days.size()));
    for (int d : days) texts << qs(base::formatDay(d, base::DateStyle::DayMonYear));
    list->addItems(texts);
}

// ---------------------------------------------------------------- period summary

PeriodSummary::PeriodSummary(QWidget* parent, const QString& prefix, bool twoDataDays) : QFrame(parent) {
    setObjectName("PanelPeriod" + prefix);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto add = [&](const QString& caption, const QString& name, int width) {
        row->addWidget(new QLabel(caption, this));
        auto* e = valueBox(this, name, width);
        e->setAlignment(Qt::AlignCenter);
        row->addWidget(e);
        row->addSpacing(8);
        return e;
    };
    from_ = add("FROM:", "EditDateFrom" + prefix, 100);
    to_ = add("TO:", "EditDateTo" + prefix, 100);
    calendar_ = add("Total Calendar Days:", "EditCalendarDays" + prefix, 50);
    if (twoDataDays) {
        data_ = add("Data Days Intake:", "EditDataDaysIntake" + prefix, 50);
        data2_ = add("Data Days Body State:", "EditDataDaysBodyState" + prefix, 50);
    } else {
        data_ = add("Total Data Days:", "EditDataDays" + prefix, 50);
    }
    row->addStretch();
}

void PeriodSummary::show(const history::HistoryPeriod& p, int dataDays, int secondDataDays) {
    from_->setText(qs(base::formatDate(p.dateFrom(), base::DateStyle::DayMonYear)));
    to_->setText(qs(base::formatDate(p.dateTo(), base::DateStyle::DayMonYear)));
    calendar_->setText(QString::number(p.calendarDays));
    data_->setText(QString::number(dataDays));
    if (data2_) data2_->setText(QString::number(secondDataDays));
}

// ---------------------------------------------------------------- pies

RatioPie::RatioPie(QWidget* parent, const QString& objectName, const QString& title, int size) : QFrame(parent) {
    setObjectName(objectName);
    // A pie beside the values of a listing: its texts as small as theirs.
    setRole(this, Role::Listing);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    auto* heading = makeLabel(this, "LabelTitle" + objectName, title, Role::Strong);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    col->addWidget(heading);

    series_ = new QPieSeries();
    series_->setPieSize(0.95);
    auto* chart = new QChart();
    chart->addSeries(series_);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->hide();
    view_ = new QChartView(chart, this);
    view_->setObjectName("Chart" + objectName);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setFixedSize(size, size);
    view_->setStyleSheet("background: transparent;");

    box_ = new QWidget(this);
    auto* row = new QHBoxLayout(box_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(view_);
    auto* legend = new QVBoxLayout();
    legend->setSpacing(3);
    legend->addStretch();
    const char* names[] = {"NetCarb", "Protein", "Fat"};
    for (int i = 0; i < 3; ++i) {
        auto* line = new QHBoxLayout();
        line->setSpacing(4);
        auto* swatch = new QFrame(box_);
        swatch->setFixedSize(11, 11);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #5a6670;").arg(kSliceCss[i]));
        auto* l = new QLabel(box_);
        l->setObjectName("Label" + objectName + names[i]);
        line->addWidget(swatch);
        line->addWidget(l, 1);
        legend->addLayout(line);
        legend_[static_cast<std::size_t>(i)] = l;
    }
    legend->addStretch();
    row->addLayout(legend, 1);
    col->addWidget(box_);

    zero_ = new QLabel(this);
    zero_->setObjectName("LabelZero" + objectName);
    zero_->setAlignment(Qt::AlignCenter);
    zero_->setWordWrap(true);
    zero_->setMinimumHeight(size / 2);
    col->addWidget(zero_);
    col->addStretch();
    clear();
}

void RatioPie::fill(const std::array<nu::RatioSlice, 3>& slices) {
    series_->clear();
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // The chart refuses a slice it cannot draw (not a finite, positive size).
        auto* slice = std::isfinite(slices[i].percent) && slices[i].percent >= 0
                          ? series_->append(qs(slices[i].text), slices[i].percent)
                          : nullptr;
        legend_[i]->setText(qs(slices[i].text));
        if (!slice) continue;
        slice->setColor(kSliceColours[i]);
        slice->setBorderColor(QColor("#5a6670"));
        legend_[i]->setMinimumWidth(legend_[i]->sizeHint().width());
    }
    box_->show();
    zero_->hide();
}

void RatioPie::showRatio(const nu::EnergyRatio& ratio, bool metric, const QString& zeroText) {
    if (ratio.zero) {
        clear();
        zero_->setText(ratio.notAvailable ? QString(nu::kRatioNotAvailable) : zeroText);
        zero_->show();
        return;
    }
    fill(nu::ratioSlices(ratio, metric));
}

void RatioPie::showTarget(const history::TargetPie& pie) {
    if (pie.empty) {
        clear();
        zero_->setText(history::kNoTargetRatio);
        zero_->show();
        return;
    }
    fill(pie.slices);
}

void RatioPie::clear() {
    series_->clear();
    for (auto* l : legend_) l->clear();
    box_->hide();
    zero_->clear();
    zero_->hide();
}

// ---------------------------------------------------------------- nutrient fields

NutrientFields::NutrientFields(QWidget* parent, const QString& prefix, bool micro, bool metric,
                               const nu::DietaryReferenceSet* references)
    : QFrame(parent), metric_(metric), micro_(micro), references_(references) {
    setObjectName("PanelNutrients" + prefix);
    setRole(this, Role::Listing);
    // Its rows never give up height: the lists beside or above it do.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    for (std::size_t n = 0; n < nu::kNutrientCount; ++n) {
        values_[n] = valueBox(this, "Edit" + prefix + stem(static_cast<nu::Nutrient>(n)), 54);
        units_[n] = new QLabel(this);
        units_[n]->setObjectName("LabelUnit" + prefix + stem(static_cast<nu::Nutrient>(n)));
    }
    gl_ = valueBox(this, "Edit" + prefix + "GL", 54);

    // Energy and macro-nutrients, then fatty acids in the first column; vitamins in the second;
    // minerals in the third.
    int row = 0;
    for (nu::Nutrient n : {nu::Energy, nu::Carbohydrate, nu::Protein, nu::TotalFat, nu::Fiber, nu::Sugars, nu::Water})
        addRow(grid, row++, 0, n);
    grid->addWidget(new QLabel(nu::kGlycemicLoadCaption, this), row, 0);
    grid->addWidget(gl_, row, 1);
    glNote_ = makeLabel(this, "LabelGLNote" + prefix, nu::kGlycemicLoadNote, Role::Note);
    grid->addWidget(glNote_, row++, 2);
    if (!micro) {
        grid->setColumnStretch(5, 1);
        grid->setColumnMinimumWidth(3, 30);
        for (auto n = static_cast<std::size_t>(nu::Saturated); n < nu::kNutrientCount; ++n) {
            values_[n]->hide();
            units_[n]->hide();
        }
        clear();
        return;
    }
    auto group = [&](const QString& title, const QString& name, int r, int column) {
        grid->addWidget(makeLabel(this, name, title, Role::Strong), r, column * 3, 1, 3);
    };
    group("Fatty Acids:", "LabelFattyAcids" + prefix, row++, 0);
    for (auto n = static_cast<std::size_t>(nu::Saturated); n <= nu::ALA; ++n) addRow(grid, row++, 0, static_cast<nu::Nutrient>(n));
    group("Vitamins:", "LabelVitamins" + prefix, 0, 1);
    row = 1;
    for (auto n = static_cast<std::size_t>(nu::VitaminAIU); n <= nu::LuteinZeaxanthin; ++n)
        addRow(grid, row++, 1, static_cast<nu::Nutrient>(n));
    group("Minerals:", "LabelMinerals" + prefix, 0, 2);
    row = 1;
    for (auto n = static_cast<std::size_t>(nu::Sodium); n < nu::kNutrientCount; ++n)
        addRow(grid, row++, 2, static_cast<nu::Nutrient>(n));
    for (int c : {2, 5}) grid->setColumnMinimumWidth(c, 92);
    grid->setRowStretch(20, 1);
    clear();
}

void NutrientFields::fitBesideAList() {
    glNote_->setWordWrap(true);
    glNote_->setMinimumHeight(2 * glNote_->fontMetrics().lineSpacing());
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setColumnMinimumWidth(2, 78);
    grid->setHorizontalSpacing(3);
}

void NutrientFields::addAside(QWidget* widget) {
    auto* grid = static_cast<QGridLayout*>(layout());
    if (micro_)
        grid->addWidget(widget, 12, 6, 8, 3, Qt::AlignLeft | Qt::AlignTop);
    else
        grid->addWidget(widget, 0, 4, 9, 1, Qt::AlignLeft | Qt::AlignTop);
}

void NutrientFields::addRow(QGridLayout* grid, int row, int column, nu::Nutrient n) {
    const std::string_view caption = nu::kNutrientSet[n].caption;
    grid->addWidget(new QLabel(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())), this), row,
                    column * 3);
    grid->addWidget(values_[n], row, column * 3 + 1);
    grid->addWidget(units_[n], row, column * 3 + 2);
}

void NutrientFields::showValues(const nu::NutrientValues& v) {
    const nu::DisplayContext context{metric_, references_};
    const auto lines = nu::nutrientLines(v, context);
    for (std::size_t n = 0; n < nu::kNutrientCount; ++n) {
        values_[n]->setText(qs(lines[n].value));
        units_[n]->setText(qs(lines[n].label));
    }
    gl_->setText(qs(nu::glycemicLoadText(v.glycemicLoad)));
}

void NutrientFields::clear() {
    for (std::size_t n = 0; n < nu::kNutrientCount; ++n) {
        values_[n]->clear();
        const std::string_view unit = nu::kNutrientSet[n].unit;
        units_[n]->setText(n == nu::Energy ? QString(nu::energyLabel(metric_))
                                           : QString::fromUtf8(unit.data(), static_cast<int>(unit.size())));
    }
    gl_->clear();
}

} // namespace kestrova::gui
