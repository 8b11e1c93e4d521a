#include "gui/nutrition/NutrientPanel.h"

#include "gui/nutrition/PageParts.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::qs;

namespace {
// "KCal_100g" -> "KCal": the stem names the controls of a nutrient.
QString nutrientKey(std::size_t i) {
    const std::string_view c = nu::kNutrientSet[i].per100gColumn;
    return qs(c.substr(0, c.size() - 5));
}
} // namespace

NutrientPanel::NutrientPanel(bool metric, QWidget* parent) : QWidget(parent), metric_(metric) {
    setObjectName("PanelNutrients");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    macro_ = buildMacroPanel();
    micro_ = buildMicroPanel();
    v->addWidget(macro_);
    v->addWidget(micro_);
    v->addStretch();
}

void NutrientPanel::dockInto(QBoxLayout* layout, int index, int stretch) {
    if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->removeWidget(this);
    // A nested layout of the old parent may hold it too.
    for (auto* l : parentWidget() ? parentWidget()->findChildren<QLayout*>() : QList<QLayout*>()) l->removeWidget(this);
    layout->insertWidget(index, this, stretch);
}

void NutrientPanel::addNutrientRow(QGridLayout* grid, QWidget* panel, std::size_t i, int row, QSize box,
                                   int unitWidth) {
    auto* caption = new QLabel(qs(nu::kNutrientSet[i].caption), panel);
    caption->setObjectName("Label" + nutrientKey(i));
    auto* value = nutrition_ui::readOnlyValueBox(panel, "Edit" + nutrientKey(i), box);
    auto* unit = new QLabel(qs(nu::kNutrientSet[i].unit), panel);
    unit->setObjectName("Label" + nutrientKey(i) + "Unit");
    unit->setMinimumWidth(unitWidth);
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
    grid->addWidget(unit, row, 2);
    value_[i] = value;
    unit_[i] = unit;
}

QFrame* NutrientPanel::buildMacroPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("PanelMacroNutrients");
    panel->setProperty("panel", true);
    panel->setStyleSheet(nutrition_ui::kPanelStyle);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(10, 6, 6, 6);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(6);
    int row = 0;
    for (std::size_t i = nu::Energy; i <= nu::Water; ++i) addNutrientRow(grid, panel, i, row++, QSize(58, 18), 92);
    unit_[nu::Energy]->setText(nu::energyLabel(metric_));

    auto* glCaption = new QLabel(nu::kGlycemicLoadCaption, panel);
    glCaption->setObjectName("LabelGL");
    editGL_ = nutrition_ui::readOnlyValueBox(panel, "EditGL", QSize(58, 18));
    grid->addWidget(glCaption, row, 0);
    grid->addWidget(editGL_, row++, 1);
    auto* glNote = new QLabel(nu::kGlycemicLoadNote, panel);
    glNote->setObjectName("LabelGLNote");
    glNote->setStyleSheet("color: #44525e;");
    grid->addWidget(glNote, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    h->addLayout(grid);

    // The ratio side keeps its width whether the chart or the zero note is shown.
    auto* ratioSide = new QWidget(panel);
    ratioSide->setFixedWidth(300);
    auto* right = new QVBoxLayout(ratioSide);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    auto* ratioTitle = new QLabel(nu::kEnergyRatioTitle, panel);
    ratioTitle->setObjectName("LabelEnergyRatio");
    ratioTitle->setProperty("group", true);
    ratioTitle->setAlignment(Qt::AlignCenter);
    right->addWidget(ratioTitle);

    pie_ = new QPieSeries();
    pie_->setObjectName("SeriesEnergyRatio");
    pie_->setPieSize(0.96);
    auto* chart = new QChart();
    chart->addSeries(pie_);
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->legend()->hide();
    chart_ = new QChartView(chart, panel);
    chart_->setObjectName("ChartEnergyRatio");
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setFixedSize(150, 150);
    chart_->setStyleSheet("background: transparent;");
    // The slice texts beside the pie, each with its colour.
    auto* pieRow = new QHBoxLayout();
    pieRow->setSpacing(6);
    pieRow->addWidget(chart_);
    auto* legend = new QVBoxLayout();
    legend->setSpacing(4);
    legend->addStretch();
    const char* legendNames[] = {"LabelRatioNetCarb", "LabelRatioProtein", "LabelRatioFat"};
    const char* legendColours[] = {"limegreen", "red", "yellow"};
    for (int i = 0; i < 3; ++i) {
        auto* line = new QHBoxLayout();
        line->setSpacing(5);
        auto* swatch = new QFrame(panel);
        swatch->setFixedSize(12, 12);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #5a6670;")
                                  .arg(QString::fromLatin1(legendColours[i])));
        auto* l = new QLabel(panel);
        l->setObjectName(legendNames[i]);
        line->addWidget(swatch);
        line->addWidget(l, 1);
        legend->addLayout(line);
        legend_[static_cast<std::size_t>(i)] = l;
    }
    legend->addStretch();
    pieRow->addLayout(legend);
    ratioBox_ = new QWidget(panel);
    ratioBox_->setObjectName("PanelEnergyRatio");
    ratioBox_->setLayout(pieRow);
    pieRow->setContentsMargins(0, 0, 0, 0);
    right->addWidget(ratioBox_);
    macroZero_ = new QLabel(nu::kMacroZeroText, panel);
    macroZero_->setObjectName("LabelMacroZero");
    macroZero_->setAlignment(Qt::AlignCenter);
    macroZero_->setStyleSheet("font-size: 10pt; font-weight: bold; color: #c7414a;");
    macroZero_->hide();
    right->addWidget(macroZero_);
    right->addStretch();
    h->addStretch();
    h->addWidget(ratioSide);
    return panel;
}

QFrame* NutrientPanel::buildMicroPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("PanelMicroNutrients");
    panel->setProperty("panel", true);
    panel->setStyleSheet(nutrition_ui::kPanelStyle);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(10, 6, 10, 6);
    h->setSpacing(14);

    auto column = [&](std::initializer_list<std::tuple<const char*, const char*, std::size_t, std::size_t>> groups) {
        auto* grid = new QGridLayout();
        grid->setVerticalSpacing(1);
        grid->setHorizontalSpacing(5);
        int row = 0;
        for (const auto& [name, title, first, last] : groups) {
            auto* heading = new QLabel(title, panel);
            heading->setObjectName(name);
            heading->setProperty("group", true);
            grid->addWidget(heading, row++, 0, 1, 3);
            for (std::size_t i = first; i <= last; ++i) addNutrientRow(grid, panel, i, row++, QSize(48, 17), 90);
        }
        grid->setRowStretch(row, 1);
        return grid;
    };
    h->addLayout(column({{"LabelVitamins", "Vitamins:", nu::VitaminAIU, nu::LuteinZeaxanthin}}));
    h->addLayout(column({{"LabelFattyAcids", "Fatty Acids:", nu::Saturated, nu::ALA},
                         {"LabelMinerals", "Minerals:", nu::Sodium, nu::Manganese}}));
    return panel;
}

void NutrientPanel::showValues(const nu::NutrientValues& values, const nu::EnergyRatio& ratio,
                               const nu::DisplayContext& context) {
    const auto lines = nu::nutrientLines(values, context);
    for (std::size_t i = 0; i < nu::kNutrientCount; ++i) {
        value_[i]->setText(qs(lines[i].value));
        unit_[i]->setText(qs(lines[i].label));
    }
    editGL_->setText(qs(nu::glycemicLoadText(values.glycemicLoad)));

    pie_->clear();
    ratioBox_->setVisible(!ratio.zero);
    macroZero_->setVisible(ratio.zero);
    if (ratio.zero) return;
    const QColor colours[] = {QColor("limegreen"), QColor(Qt::red), QColor(Qt::yellow)};
    const auto slices = nu::ratioSlices(ratio, context.metric);
    for (std::size_t i = 0; i < slices.size(); ++i) {
        auto* slice = pie_->append(qs(slices[i].text), slices[i].percent);
        slice->setColor(colours[i]);
        slice->setBorderColor(QColor("#5a6670"));
        legend_[i]->setText(qs(slices[i].text));
    }
}

void NutrientPanel::clear() {
    for (std::size_t i = 0; i < nu::kNutrientCount; ++i) {
        value_[i]->clear();
        unit_[i]->setText(qs(nu::kNutrientSet[i].unit));
    }
    unit_[nu::Energy]->setText(nu::energyLabel(metric_));
    editGL_->clear();
    pie_->clear();
    ratioBox_->hide();
    macroZero_->hide();
}

void NutrientPanel::setMicroShown(bool on) { micro_->setVisible(on); }

} // namespace kestrova::gui
