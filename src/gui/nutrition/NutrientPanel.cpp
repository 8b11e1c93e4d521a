#include "gui/nutrition/NutrientPanel.h"

#include "gui/common/MacroPie.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;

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

void NutrientPanel::addNutrientRow(QGridLayout* grid, QWidget* panel, std::size_t i, int row, int boxWidth,
                                   int unitWidth) {
    auto* caption = new QLabel(qs(nu::kNutrientSet[i].caption), panel);
    caption->setObjectName("Label" + nutrientKey(i));
    auto* value = makeValueBox(panel, "Edit" + nutrientKey(i), boxWidth);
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
    setRole(panel, Role::Listing);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(10, 6, 6, 6);
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(6);
    int row = 0;
    for (std::size_t i = nu::Energy; i <= nu::Water; ++i) addNutrientRow(grid, panel, i, row++, 60, 92);
    unit_[nu::Energy]->setText(nu::energyLabel(metric_));

    auto* glCaption = new QLabel(nu::kGlycemicLoadCaption, panel);
    glCaption->setObjectName("LabelGL");
    editGL_ = makeValueBox(panel, "EditGL", 60);
    grid->addWidget(glCaption, row, 0);
    grid->addWidget(editGL_, row++, 1);
    auto* glNote = makeLabel(panel, "LabelGLNote", nu::kGlycemicLoadNote, Role::Note);
    // The note keeps clear of the box above it.
    glNote->setContentsMargins(0, 2, 0, 0);
    grid->addWidget(glNote, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);
    h->addLayout(grid);

    // The ratio side keeps its width whether the chart or the zero note is shown.
    MacroPie::Names names{"PieEnergyRatio",
                          "LabelEnergyRatio",
                          "ChartEnergyRatio",
                          "PanelEnergyRatio",
                          {"LabelRatioNetCarb", "LabelRatioProtein", "LabelRatioFat"},
                          "LabelMacroZero"};
    pie_ = new MacroPie(panel, names, nu::kEnergyRatioTitle, 150);
    pie_->series()->setObjectName("SeriesEnergyRatio");
    setRole(pie_->textLabel(), Role::Alert);
    auto* ratioSide = new QWidget(panel);
    ratioSide->setFixedWidth(300);
    auto* right = new QVBoxLayout(ratioSide);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(pie_);
    h->addStretch();
    h->addWidget(ratioSide);
    return panel;
}

QFrame* NutrientPanel::buildMicroPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("PanelMicroNutrients");
    panel->setProperty("panel", true);
    setRole(panel, Role::Listing);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(6, 6, 6, 6);
    h->setSpacing(8);

    // Each group is a grid of its own: the long fatty acid captions do not widen the minerals'
    // rows, whose percentages need the room.
    // The unit labels keep a width that percentages of the references fit in, so that the
    // columns stay in place from item to item; fatty acids have few references.
    auto group = [&](QVBoxLayout* column, const char* name, const QString& title, std::size_t first, std::size_t last,
                     int unitWidth) {
        column->addWidget(makeLabel(panel, QString::fromLatin1(name), title, Role::Strong));
        auto* grid = new QGridLayout();
        grid->setVerticalSpacing(1);
        grid->setHorizontalSpacing(4);
        int row = 0;
        for (std::size_t i = first; i <= last; ++i) addNutrientRow(grid, panel, i, row++, 50, unitWidth);
        grid->setColumnStretch(3, 1);
        column->addLayout(grid);
    };
    auto* vitamins = new QVBoxLayout();
    auto* others = new QVBoxLayout();
    for (auto* c : {vitamins, others}) c->setSpacing(1);
    group(vitamins, "LabelVitamins", Tr::tr("Vitamins:"), nu::VitaminAIU, nu::LuteinZeaxanthin, 100);
    group(others, "LabelFattyAcids", Tr::tr("Fatty Acids:"), nu::Saturated, nu::ALA, 72);
    group(others, "LabelMinerals", Tr::tr("Minerals:"), nu::Sodium, nu::Manganese, 100);
    for (auto* c : {vitamins, others}) {
        c->addStretch(1);
        h->addLayout(c);
    }
    h->addStretch(1);
    return panel;
}

void NutrientPanel::showValues(const nu::NutrientValues& values, const nu::EnergyRatio& ratio,
                               const nu::DisplayContext& context) {
    const auto lines = nu::nutrientLines(values, context);
    // A box is repainted only when its value changes: a keystroke of the search often keeps
    // the same food current.
    const auto show = [](QLineEdit* box, const QString& text) {
        if (box->text() != text) box->setText(text);
    };
    for (std::size_t i = 0; i < nu::kNutrientCount; ++i) {
        show(value_[i], qs(lines[i].value));
        unit_[i]->setText(qs(lines[i].label));
    }
    show(editGL_, qs(nu::glycemicLoadText(values.glycemicLoad)));

    pie_->showRatio(ratio, context.metric, nu::kMacroZeroText);
}

void NutrientPanel::clear() {
    for (std::size_t i = 0; i < nu::kNutrientCount; ++i) {
        value_[i]->clear();
        unit_[i]->setText(qs(nu::kNutrientSet[i].unit));
    }
    unit_[nu::Energy]->setText(nu::energyLabel(metric_));
    editGL_->clear();
    pie_->clear();
}

void NutrientPanel::setMicroShown(bool on) { micro_->setVisible(on); }

} // namespace kestrova::gui
