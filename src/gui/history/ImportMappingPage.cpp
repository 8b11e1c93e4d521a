/*
 * Lays out the page that maps an unrecognised intake file's columns onto the program's fields, and
 * reads the chosen mapping back. The constructor builds one combo box per entry of
 * history::mappingTargets(), two caption-and-box pairs to a grid row, with the date order and
 * energy unit boxes placed right after the date and energy targets, and a sample table and problem
 * label below. setColumns fills every box from the file's header and selects a starting mapping;
 * mapping() turns the boxes' data back into a ColumnMapping. The dialog then reads the file with
 * that mapping and hands the resulting plan to showSample, which shows either the plan's problem
 * or its first rows. While setColumns runs, filling_ keeps mappingChanged from being emitted.
 */
#include "gui/history/ImportMappingPage.h"

#include "base/Dates.h"
#include "base/Text.h"
#include "gui/common/Translation.h"
#include "gui/common/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kestrova::gui {

namespace {

// Two caption-and-box pairs to a grid row, so the grid has four columns: captions in 0 and 2,
// boxes in 1 and 3.
constexpr int kPairsPerRow = 2;

// Builds the object-name part for a target key by dropping each dash and upper-casing the letter
// that follows it, as well as the first letter; for example "portion-size" becomes "PortionSize".
// All other letters are kept as they are.
QString objectKey(const std::string& key) {
    QString out;
    bool upper = true;
    for (const QChar c : qs(key)) {
        if (c == '-') {
            upper = true;
            continue;
        }
        out += upper ? c.toUpper() : c;
        upper = false;
    }
    return out;
}

} // namespace

ImportMappingPage::ImportMappingPage(QWidget* parent) : QWidget(parent) {
    setObjectName("PageImportMapping");
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(makeLabel(this, "LabelImportMappingHelp",
                              Tr::tr("The columns of this file are not those of an export Kestrova knows. Choose the column "
                                     "that gives each of our fields; a date and the energy are needed. The first rows below "
                                     "show what will be stored."),
                              Role::Help, true));

    auto* area = new QScrollArea(this);
    area->setObjectName("ScrollImportMapping");
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* grid = new QWidget(area);
    auto* layout = new QGridLayout(grid);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);
    int place = 0;
    // Places each caption and its box at the next free spot in reading order. For example, place 3
    // gives row 3/2 = 1 and column (3%2)*2 = 2, so the caption goes in column 2 and the box in
    // column 3.
    const auto add = [&](const QString& caption, QComboBox* box) {
        auto* label = new QLabel(caption, grid);
        label->setBuddy(box);
        const int row = place / kPairsPerRow, col = (place % kPairsPerRow) * 2;
        layout->addWidget(label, row, col);
        layout->addWidget(box, row, col + 1);
        ++place;
    };
    const auto combo = [&](const QString& name) {
        auto* box = new QComboBox(grid);
        box->setObjectName(name);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(14);
        // Only a choice made by the user is reported. setColumns sets filling_ while it clears,
        // adds and selects items, so the dialog is not told once for every box it fills.
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_) emit mappingChanged();
        });
        return box;
    };
    dateOrder_ = combo("ComboBoxImportDateOrder");
    dateOrder_->setSizeAdjustPolicy(QComboBox::AdjustToContents);   // its captions are short and whole
    // Each item's data is the enum's int value, which mapping() casts back to DateOrder or
    // EnergyUnit.
    for (const auto o : {history::DateOrder::YearMonthDay, history::DateOrder::MonthDayYear, history::DateOrder::DayMonthYear})
        dateOrder_->addItem(qs(history::dateOrderCaption(o)), static_cast<int>(o));
    energyUnit_ = combo("ComboBoxImportEnergyUnit");
    for (const auto u : {history::EnergyUnit::Kcal, history::EnergyUnit::KJ})
        energyUnit_->addItem(qs(history::energyUnitCaption(u)), static_cast<int>(u));
    // The date order and energy unit boxes are created before this loop, so each can be added
    // straight after the target it qualifies and sit beside it in the grid.
    const auto& targets = history::mappingTargets();
    for (std::size_t t = 0; t < targets.size(); ++t) {
        columns_.push_back(combo("ComboBoxMap" + objectKey(targets[t].key)));
        add(qs(targets[t].caption), columns_.back());
        if (t == history::kMapDate) add(Tr::tr("Date order"), dateOrder_);
        if (t == history::kMapEnergy) add(Tr::tr("Energy unit"), energyUnit_);
    }
    // Only the box columns, 1 and 3, stretch; the caption columns keep the width of their text.
    for (int c = 1; c < kPairsPerRow * 2; c += 2) layout->setColumnStretch(c, 1);
    area->setWidget(grid);
    // Stretch factors of 3 and 2 share the page's height between the mapping grid and the sample
    // table.
    root->addWidget(area, 3);

    root->addWidget(makeLabel(this, "LabelImportSample", Tr::tr("The first rows as they will be stored:"), Role::Strong));
    sample_ = new QTableWidget(this);
    sample_->setObjectName("TableImportSample");
    sample_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sample_->setSelectionMode(QAbstractItemView::NoSelection);
    sample_->verticalHeader()->hide();
    root->addWidget(sample_, 2);
    problem_ = makeLabel(this, "LabelImportMappingProblem", "", Role::Alert, true);
    root->addWidget(problem_);
}

void ImportMappingPage::setColumns(const std::vector<std::string>& header, const history::ColumnMapping& mapping) {
    // Every clear, add and select below would otherwise emit mappingChanged once per box.
    filling_ = true;
    for (std::size_t t = 0; t < columns_.size(); ++t) {
        QComboBox* box = columns_[t];
        box->clear();
        // A data value of -1 means "not imported". mapping() returns it as it stands, and
        // showSample skips any target set to it.
        box->addItem(Tr::tr("(not imported)"), -1);
        for (std::size_t c = 0; c < header.size(); ++c)
            box->addItem(QString::number(c + 1) + ": " + qs(header[c]), static_cast<int>(c));
        // A target past the end of mapping.columns asks for -1. findData returns -1 when the
        // stored column is not an item of this header, and max(0, ...) then falls back to "(not
        // imported)" at index 0.
        box->setCurrentIndex(std::max(0, box->findData(t < mapping.columns.size() ? mapping.columns[t] : -1)));
    }
    dateOrder_->setCurrentIndex(dateOrder_->findData(static_cast<int>(mapping.dateOrder)));
    energyUnit_->setCurrentIndex(energyUnit_->findData(static_cast<int>(mapping.energyUnit)));
    filling_ = false;
}

history::ColumnMapping ImportMappingPage::mapping() const {
    history::ColumnMapping m;
    // Each target's column is the data of its box: either -1 or a zero-based column of the file.
    for (std::size_t t = 0; t < columns_.size(); ++t) m.columns[t] = columns_[t]->currentData().toInt();
    m.dateOrder = static_cast<history::DateOrder>(dateOrder_->currentData().toInt());
    m.energyUnit = static_cast<history::EnergyUnit>(energyUnit_->currentData().toInt());
    return m;
}

void ImportMappingPage::showSample(const history::ImportPlan& plan) {
    // When the plan has a problem, the label shows it and the table is left with no rows and no
    // columns, so no stale sample stays on screen.
    problem_->setText(qs(plan.problem));
    problem_->setVisible(!plan.problem.empty());
    sample_->clear();
    sample_->setRowCount(0);
    if (!plan.problem.empty()) {
        sample_->setColumnCount(0);
        return;
    }
    // The line, the date and the texts, then each numeric field that is read from the file.
    const history::ColumnMapping m = mapping();
    std::vector<std::size_t> shown;   // indexes in plan.columns
    QStringList heads = {Tr::tr("Line"), Tr::tr("Date"), Tr::tr("Description"), Tr::tr("Portion")};
    const auto& targets = history::mappingTargets();
    // Starts at the portion size, from which the targets are numeric fields; each one left
    // unmapped gets no column.
    for (std::size_t t = history::kMapPortionSize; t < targets.size(); ++t) {
        if (m.columns[t] < 0) continue;
        // For the portion size, the portion grams and the energy, the name of the field in
        // plan.columns differs from the target key. Energy is always looked up as "Kcal", whatever
        // the chosen unit, which is why its header reads kcal.
        const std::string field = t == history::kMapPortionSize  ? "PortionSize"
                                  : t == history::kMapPortionGrams ? "PortionSize_g"
                                  : t == history::kMapEnergy       ? "Kcal"
                                                                   : targets[t].key;
        const auto at = std::find(plan.columns.begin(), plan.columns.end(), field);
        // A mapped target whose field is missing from the plan's columns also gets no column, so
        // shown and heads always stay the same length.
        if (at == plan.columns.end()) continue;
        // shown holds indexes into plan.columns, which are also the indexes of each sample row's
        // values.
        shown.push_back(static_cast<std::size_t>(at - plan.columns.begin()));
        heads << (t == history::kMapEnergy ? Tr::tr("Energy (kcal)") : qs(targets[t].caption));
    }
    heads << Tr::tr("As stored");
    sample_->setColumnCount(static_cast<int>(heads.size()));
    sample_->setHorizontalHeaderLabels(heads);
    sample_->setRowCount(static_cast<int>(plan.sample.size()));
    for (int r = 0; r < static_cast<int>(plan.sample.size()); ++r) {
        const history::SampleRow& s = plan.sample[static_cast<std::size_t>(r)];
        const auto put = [&](int c, const QString& text) { sample_->setItem(r, c, new QTableWidgetItem(text)); };
        put(0, QString::number(s.row.line));
        // Refused and left-out rows fill only the line and status cells; their date, text and
        // value cells stay empty.
        const bool accepted = s.refused.empty() && !s.leftOut;
        if (accepted) {
            put(1, qs(base::formatDay(s.row.day, base::DateStyle::DayMonYear)));
            put(2, qs(base::startOfText(s.row.description, 60)));
            put(3, qs(s.row.portion));
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const double v = s.values[shown[i]];
                // NaN marks a value the file left empty. The 'g' format with 8 significant digits
                // keeps a long fraction short.
                put(4 + static_cast<int>(i), std::isnan(v) ? Tr::tr("(empty)") : QString::number(v, 'g', 8));
            }
        }
        // The status column is always the last one, at 4 + shown.size(). A refusal comes before
        // "left out", and both come before "already in the history".
        put(4 + static_cast<int>(shown.size()),
            !s.refused.empty() ? Tr::tr("Refused: %1").arg(qs(s.refused))
            : s.leftOut        ? Tr::tr("Left out")
            : s.row.duplicate  ? Tr::tr("Already in the history")
                               : Tr::tr("Imported"));
    }
    sample_->resizeColumnsToContents();
}

} // namespace kestrova::gui
