#include "gui/nutrition/ReferencePage.h"

#include "gui/nutrition/PageParts.h"
#include "nutrition/ReferenceDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::qs;

ReferencePage::ReferencePage(const nu::DietaryReferenceSet& layout, bool metric, QWidget* parent) : QWidget(parent) {
    setObjectName("PageRDA");
    setStyleSheet("QLabel { font-size: 9pt; } QLineEdit { font-size: 9pt; padding: 0px 3px; }"
                  "QLabel[group=\"true\"] { font-size: 10pt; font-weight: bold; color: #12324a; }");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 8, 20, 8);
    v->setSpacing(6);

    auto* heading = new QLabel(nu::kReferenceHeading, this);
    heading->setObjectName("LabelRDAHeading");
    heading->setProperty("heading", true);
    v->addWidget(heading);

    auto* who = new QHBoxLayout();
    who->setSpacing(8);
    auto add = [&](const char* name, const QString& text, bool bold = false) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        if (bold) l->setStyleSheet("font-weight: bold;");
        who->addWidget(l);
        return l;
    };
    add("LabelRDAValuesFor", "Values For:")->setProperty("group", true);
    add("LabelRDANamePrompt", "Name:");
    name_ = add("LabelRDAName", QString(), true);
    add("LabelRDAGenderPrompt", "Gender:");
    gender_ = add("LabelRDAGender", QString(), true);
    add("LabelRDAAgePrompt", "Age:");
    age_ = add("LabelRDAAge", QString(), true);
    add("LabelRDAYears", "years");
    who->addStretch();
    v->addLayout(who);

    auto* columns = new QHBoxLayout();
    columns->setSpacing(24);
    std::map<nu::ReferenceGroup, QGridLayout*> grids;
    std::map<nu::ReferenceGroup, int> gridRows;
    auto* left = new QVBoxLayout();
    auto* middle = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    const std::pair<nu::ReferenceGroup, QVBoxLayout*> placement[] = {
        {nu::ReferenceGroup::EnergyMacro, left},
        {nu::ReferenceGroup::FattyAcids, left},
        {nu::ReferenceGroup::Vitamins, middle},
        {nu::ReferenceGroup::Minerals, right},
    };
    const char* groupNames[] = {"LabelRDAEnergyMacro", "LabelRDAFattyAcids", "LabelRDAVitamins", "LabelRDAMinerals"};
    int g = 0;
    for (auto [group, column] : placement) {
        auto* title = new QLabel(nu::referenceGroupTitle(group), this);
        title->setObjectName(groupNames[g++]);
        title->setProperty("group", true);
        title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        column->addWidget(title);
        auto* grid = new QGridLayout();
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(6);
        column->addLayout(grid);
        column->addSpacing(10);
        grids[group] = grid;
    }
    // A column would otherwise inherit the 24 px between columns as the gap under each title.
    for (auto* c : {left, middle, right}) {
        c->setSpacing(4);
        c->addStretch();
    }
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);
    columns->addStretch();
    v->addLayout(columns);

    // The rows are created once; their texts are filled when the page is shown.
    for (const auto& row : nu::referenceRows(layout, metric)) {
        QGridLayout* grid = grids[row.group];
        const int r = gridRows[row.group]++;
        const QString key = qs(row.key);
        auto* caption = new QLabel(qs(row.caption), this);
        caption->setObjectName("LabelRDA" + key);
        auto* value = new QLineEdit(this);
        value->setObjectName("EditRDA" + key);
        value->setReadOnly(true);
        value->setFocusPolicy(Qt::NoFocus);
        value->setFixedSize(60, 20);
        value->setAlignment(Qt::AlignRight);
        auto* unit = new QLabel(this);
        unit->setObjectName("LabelRDA" + key + "Unit");
        grid->addWidget(caption, r, 0);
        grid->addWidget(value, r, 1);
        grid->addWidget(unit, r, 2);
        rows_[row.key] = {value, unit};
    }

    v->addStretch();
    // The text carries its own line breaks; a small font keeps them the only ones.
    auto* notes = new QLabel(nu::kReferenceNotes, this);
    notes->setObjectName("LabelRDANotes");
    notes->setStyleSheet("font-size: 7pt; color: #1d3f8a;");
    v->addWidget(notes);

    auto* close = nutrition_ui::button(this, "AdvGlowButtonCloseRDA", "Close", "red");
    close->setFixedWidth(160);
    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    bottom->addWidget(close);
    v->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, &ReferencePage::closeRequested);
}

void ReferencePage::fill(const std::string& name, int gender, double age, const nu::DietaryReferenceSet& references,
                         bool metric) {
    name_->setText(qs(name));
    gender_->setText(nu::genderText(gender));
    age_->setText(QString::number(static_cast<long long>(std::trunc(age))));
    for (const auto& row : nu::referenceRows(references, metric)) {
        auto [value, unit] = rows_.at(row.key);
        value->setText(qs(row.value));
        unit->setText(qs(row.label));
    }
}

} // namespace kestrova::gui
