/*
 * Builds the reference-values page once from a dietary reference set: a heading, a line naming the
 * person, four group boxes in three columns, and then the notes with a print link and a close
 * button. Each row's value box and unit label are kept in rows_ under the row's key. fill later
 * writes the person's details and every row's value and unit into them. fill looks rows up with
 * at, so each key it gets must be one the page was built with; an unknown key throws
 * std::out_of_range.
 */
#include "gui/nutrition/ReferencePage.h"

#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"
#include "nutrition/ReferenceDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kestrova::gui {

namespace nu = nutrition;

ReferencePage::ReferencePage(const nu::DietaryReferenceSet& layout, bool metric, QWidget* parent) : QWidget(parent) {
    setObjectName("PageRDA");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 8, 20, 8);
    v->setSpacing(6);

    v->addWidget(makeLabel(this, "LabelRDAHeading", nu::kReferenceHeading, Role::Heading));

    auto* who = new QHBoxLayout();
    who->setSpacing(8);
    // Adds a label to the person line and returns it, so the three value labels can be kept for
    // fill.
    auto add = [&](const char* name, const QString& text, Role role = Role::Plain) {
        auto* l = makeLabel(this, QString::fromLatin1(name), text, role);
        who->addWidget(l);
        return l;
    };
    add("LabelRDAValuesFor", Tr::tr("Values For:"), Role::Strong);
    add("LabelRDANamePrompt", Tr::tr("Name:"));
    name_ = add("LabelRDAName", QString(), Role::Strong);
    add("LabelRDAGenderPrompt", Tr::tr("Gender:"));
    gender_ = add("LabelRDAGender", QString(), Role::Strong);
    add("LabelRDAAgePrompt", Tr::tr("Age:"));
    age_ = add("LabelRDAAge", QString(), Role::Strong);
    add("LabelRDAYears", Tr::tr("years"));
    who->addStretch();
    v->addLayout(who);

    auto* columns = new QHBoxLayout();
    columns->setSpacing(24);
    std::map<nu::ReferenceGroup, QGridLayout*> grids;
    std::map<nu::ReferenceGroup, int> gridRows;
    auto* left = new QVBoxLayout();
    auto* middle = new QVBoxLayout();
    auto* right = new QVBoxLayout();
    // Energy with macro-nutrients and fatty acids share the left column; vitamins take the middle
    // one and minerals the right one.
    const std::pair<nu::ReferenceGroup, QVBoxLayout*> placement[] = {
        {nu::ReferenceGroup::EnergyMacro, left},
        {nu::ReferenceGroup::FattyAcids, left},
        {nu::ReferenceGroup::Vitamins, middle},
        {nu::ReferenceGroup::Minerals, right},
    };
    // The object names pair with placement by index g, so the two arrays must list the groups in
    // the same order.
    const char* groupNames[] = {"LabelRDAEnergyMacro", "LabelRDAFattyAcids", "LabelRDAVitamins", "LabelRDAMinerals"};
    int g = 0;
    std::map<nu::ReferenceGroup, QWidget*> groupBoxes;
    for (auto [group, column] : placement) {
        // A group's title and values in the slim rows of a listing.
        auto* box = new QWidget(this);
        setRole(box, Role::Listing);
        auto* groupColumn = new QVBoxLayout(box);
        groupColumn->setContentsMargins(0, 0, 0, 0);
        groupColumn->setSpacing(4);
        auto* title = makeLabel(box, QString::fromLatin1(groupNames[g++]), nu::referenceGroupTitle(group), Role::Strong);
        title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        groupColumn->addWidget(title);
        auto* grid = new QGridLayout();
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(2);
        grid->setHorizontalSpacing(6);
        groupColumn->addLayout(grid);
        column->addWidget(box);
        column->addSpacing(10);
        // Each group's grid and box are kept by group, so the rows below can find where they
        // belong.
        grids[group] = grid;
        groupBoxes[group] = box;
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
        QWidget* box = groupBoxes[row.group];
        // Each group's row counter starts at 0 from the map's default and grows by one per row, in
        // the order referenceRows gives.
        const int r = gridRows[row.group]++;
        const QString key = qs(row.key);
        auto* caption = new QLabel(qs(row.caption), box);
        caption->setObjectName("LabelRDA" + key);
        auto* value = makeValueBox(box, "EditRDA" + key, 60);
        auto* unit = new QLabel(box);
        unit->setObjectName("LabelRDA" + key + "Unit");
        grid->addWidget(caption, r, 0);
        grid->addWidget(value, r, 1);
        grid->addWidget(unit, r, 2);
        // The row's value box and unit label are kept under its key for fill; the group box owns
        // both widgets.
        rows_[row.key] = {value, unit};
    }

    v->addStretch();
    // The text carries its own line breaks, set for a smaller type than the smallest we show:
    // its long lines wrap once more. A column half as wide as the longest line splits each
    // of them into two lines of about the same length, where the full width would leave a
    // word or two alone on a line.
    auto* notes = makeLabel(this, "LabelRDANotes", nu::kReferenceNotes, Role::SmallNote, true);
    notes->ensurePolished();
    int longest = 0;
    for (const QString& line : notes->text().split(QLatin1Char('\n')))
        longest = std::max(longest, notes->fontMetrics().horizontalAdvance(line));
    // For example, a longest line of 600 px and an average character width of 7 px give a width of
    // 300 + 56 = 356 px.
    notes->setFixedWidth(longest / 2 + notes->fontMetrics().averageCharWidth() * 8);

    auto* close = nutrition_ui::button(this, "AdvGlowButtonCloseRDA", Tr::tr("Close"), "red");
    close->setFixedWidth(160);
    auto* print = new LinkLabel("LabelPrintRDA", Tr::tr("RDA Print Preview"), this);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(notes);
    bottom->addStretch();
    // The print link and the close button sit at the bottom edge beside the notes, which may be
    // several lines tall.
    bottom->addWidget(print, 0, Qt::AlignBottom);
    bottom->addSpacing(24);
    bottom->addWidget(close, 0, Qt::AlignBottom);
    v->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, &ReferencePage::closeRequested);
    connect(print, &LinkLabel::clicked, this, &ReferencePage::printRequested);
}

void ReferencePage::fill(const std::string& name, int gender, double age, const nu::DietaryReferenceSet& references,
                         bool metric) {
    name_->setText(qs(name));
    gender_->setText(nu::genderText(gender));
    // The age is shown in whole years, cut toward zero, so 34.9 shows as 34.
    age_->setText(QString::number(static_cast<long long>(std::trunc(age))));
    // Only value and unit texts change here; the captions were set at construction.
    for (const auto& row : nu::referenceRows(references, metric)) {
        auto [value, unit] = rows_.at(row.key);
        value->setText(qs(row.value));
        unit->setText(qs(row.label));
    }
}

} // namespace kestrova::gui
