#include "gui/history/HistoryWidgets.h"

#include "gui/common/Widgets.h"

#include "base/Dates.h"
#include "nutrition/DietaryReferences.h"
#include "nutrition/NutrientDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;

namespace {

QString stem(nu::Nutrient n) {
    const std::string_view c = nu::kNutrientSet[n].per100gColumn;
    return QString::fromUtf8(c.data(), static_cast<int>(c.size() - 5));
}

// The width a box needs to show a day's amount of six digits before the point (a liver meal
// alone brings tens of thousands of IU of vitamin A) in its own font, frame and margins.
int widthForADaysAmount(QLineEdit* box) {
    box->ensurePolished();
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = QRect(0, 0, 100, box->sizeHint().height());
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    const QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
    const QMargins margins = box->textMargins();
    // Qt keeps two pixels free on each side of the text.
    const int frame = opt.rect.width() - text.width() + margins.left() + margins.right() + 4;
    return frame + box->fontMetrics().horizontalAdvance(QStringLiteral("999999"));
}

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

QListView* rowList(QWidget* parent, const QString& objectName, QAbstractItemModel* rows) {
    auto* l = new QListView(parent);
    l->setObjectName(objectName);
    l->setModel(rows);
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

DayRows* dayRows(QObject* parent) {
    return new DayRows([](const int& day) { return qs(base::formatDay(day, base::DateStyle::DayMonYear)); }, parent);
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
    from_ = add(Tr::tr("FROM:"), "EditDateFrom" + prefix, 100);
    to_ = add(Tr::tr("TO:"), "EditDateTo" + prefix, 100);
    calendar_ = add(Tr::tr("Total Calendar Days:"), "EditCalendarDays" + prefix, 50);
    if (twoDataDays) {
        data_ = add(Tr::tr("Data Days Intake:"), "EditDataDaysIntake" + prefix, 50);
        data2_ = add(Tr::tr("Data Days Body State:"), "EditDataDaysBodyState" + prefix, 50);
    } else {
        data_ = add(Tr::tr("Total Data Days:"), "EditDataDays" + prefix, 50);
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

MacroPie* historyPie(QWidget* parent, const QString& name, const QString& title, int size) {
    auto* pie = new MacroPie(parent, MacroPie::namedAfter(name), title, size);
    setRole(pie, Role::Listing);
    return pie;
}

void showTarget(MacroPie* pie, const history::TargetPie& target) {
    if (target.empty)
        pie->showText(history::kNoTargetRatio);
    else
        pie->showSlices(target.slices);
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
    glCaption_ = new QLabel(nu::kGlycemicLoadCaption, this);
    grid->addWidget(glCaption_, row, 0);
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
        groups_[static_cast<std::size_t>(column)] = makeLabel(this, name, title, Role::Strong);
        grid->addWidget(groups_[static_cast<std::size_t>(column)], r, column * 3, 1, 3);
    };
    group(Tr::tr("Fatty Acids:"), "LabelFattyAcids" + prefix, row++, 0);
    for (auto n = static_cast<std::size_t>(nu::Saturated); n <= nu::ALA; ++n) addRow(grid, row++, 0, static_cast<nu::Nutrient>(n));
    group(Tr::tr("Vitamins:"), "LabelVitamins" + prefix, 0, 1);
    row = 1;
    for (auto n = static_cast<std::size_t>(nu::VitaminAIU); n <= nu::LuteinZeaxanthin; ++n)
        addRow(grid, row++, 1, static_cast<nu::Nutrient>(n));
    group(Tr::tr("Minerals:"), "LabelMinerals" + prefix, 0, 2);
    row = 1;
    for (auto n = static_cast<std::size_t>(nu::Sodium); n < nu::kNutrientCount; ++n)
        addRow(grid, row++, 2, static_cast<nu::Nutrient>(n));
    for (int c : {2, 5}) grid->setColumnMinimumWidth(c, 92);
    grid->setRowStretch(20, 1);
    clear();
}

void NutrientFields::fitBesideAList() {
    // Energy and macro-nutrients alone have room: their note stays in the unit column (beside the
    // short captions it would cover the caption "GL*").
    if (!micro_) return;
    // The glycemic load note moves beside its short caption, where it has room on one line:
    // wrapped in the unit column it made its row taller than the others of the listing.
    auto* grid = static_cast<QGridLayout*>(layout());
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(glNote_), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(glNote_);
    if (QLayoutItem* caption = grid->itemAtPosition(row, 0)) caption->setAlignment(Qt::AlignLeft);
    grid->addWidget(glNote_, row, 0, Qt::AlignRight);
    grid->setColumnMinimumWidth(2, 78);
    grid->setHorizontalSpacing(3);
    // The vitamin and mineral boxes just wide enough for their amounts of a day, so that the
    // longest captions keep their whole text beside the dates.
    const int width = widthForADaysAmount(values_[nu::VitaminAIU]);
    for (auto n = static_cast<std::size_t>(nu::VitaminAIU); n < nu::kNutrientCount; ++n) values_[n]->setFixedWidth(width);
    // Vitamins and minerals one row down, so that the energy unit ("Calories (kCal)") reaches into
    // the empty head of the vitamin captions' column and the first unit column needs only the room
    // of the others.
    std::vector<QWidget*> moved{groups_[1], groups_[2]};
    for (auto n = static_cast<std::size_t>(nu::VitaminAIU); n < nu::kNutrientCount; ++n)
        moved.insert(moved.end(), {captions_[n], values_[n], units_[n]});
    for (QWidget* w : moved) {
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(w);
        grid->addWidget(w, row + 1, column, rowSpan, columnSpan);
    }
    grid->removeWidget(units_[nu::Energy]);
    grid->addWidget(units_[nu::Energy], 0, 2, 1, 2);
    asideRow_ = 13;
}

QFrame* NutrientFields::splitOffMacroNutrients(QWidget* lead) {
    // New grids for both frames (the widgets stay; only their places change).
    delete layout();
    auto* macros = new QFrame(parentWidget());
    macros->setObjectName(objectName() + "Macro");
    setRole(macros, Role::Listing);
    macros->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto place = [](QGridLayout* grid, int r, int column, QWidget* caption, QWidget* value, QWidget* unit) {
        grid->addWidget(caption, r, column);
        grid->addWidget(value, r, column + 1);
        grid->addWidget(unit, r, column + 2);
    };
    auto slimGrid = [](QWidget* frame) {
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(4);
        // The rows touch, as in the slim listings of the nutrition pages.
        grid->setVerticalSpacing(0);
        return grid;
    };
    QGridLayout* top = slimGrid(macros);
    int row = 0;
    for (nu::Nutrient n : {nu::Energy, nu::Carbohydrate, nu::Protein, nu::TotalFat, nu::Fiber, nu::Sugars, nu::Water})
        place(top, row++, 0, captions_[n], values_[n], units_[n]);
    place(top, row, 0, glCaption_, gl_, glNote_);

    QGridLayout* grid = slimGrid(this);
    grid->addWidget(lead, 0, 0, 4, 3, Qt::AlignLeft | Qt::AlignTop);
    if (!micro_) {
        grid->setColumnStretch(3, 1);
        return macros;
    }
    // Three groups of caption, value and unit, an empty column between two groups.
    auto at = [](int group) { return group * 4; };
    auto nutrients = [&](std::size_t first, std::size_t last, int r, int group) {
        for (auto n = first; n <= last; ++n) place(grid, r++, at(group), captions_[n], values_[n], units_[n]);
    };
    // Fatty acids under the lead; the vitamins down the middle and on at the head of the
    // third column, the minerals under them, both groups' headings on one row.
    grid->addWidget(groups_[0], 4, at(0), 1, 3);
    nutrients(nu::Saturated, nu::ALA, 5, 0);
    grid->addWidget(groups_[1], 0, at(1), 1, 3);
    nutrients(nu::VitaminAIU, nu::AlphaCarotene, 1, 1);
    nutrients(nu::BetaCarotene, nu::LuteinZeaxanthin, 0, 2);
    grid->addWidget(groups_[2], 4, at(2), 1, 3);
    nutrients(nu::Sodium, nu::kNutrientCount - 1, 5, 2);
    grid->setColumnMinimumWidth(at(0) + 2, 66);
    // No air column between the groups: the vitamin and mineral boxes take that room.
    for (int group : {1, 2}) grid->setColumnMinimumWidth(at(group) + 2, 78);
    // The amounts of a day in the narrow boxes, so that the longest captions keep their text:
    // fatty acids come in grams, vitamins and minerals up to six digits.
    for (auto n = static_cast<std::size_t>(nu::Saturated); n <= nu::ALA; ++n) values_[n]->setFixedWidth(48);
    const int width = widthForADaysAmount(values_[nu::VitaminAIU]);
    for (auto n = static_cast<std::size_t>(nu::VitaminAIU); n < nu::kNutrientCount; ++n) values_[n]->setFixedWidth(width);
    return macros;
}

void NutrientFields::addAside(QWidget* widget) {
    auto* grid = static_cast<QGridLayout*>(layout());
    if (micro_)
        grid->addWidget(widget, asideRow_, 6, 8, 3, Qt::AlignLeft | Qt::AlignTop);
    else
        grid->addWidget(widget, 0, 4, 9, 1, Qt::AlignLeft | Qt::AlignTop);
}

void NutrientFields::addRow(QGridLayout* grid, int row, int column, nu::Nutrient n) {
    const std::string_view caption = nu::kNutrientSet[n].caption;
    captions_[n] = new QLabel(QString::fromUtf8(caption.data(), static_cast<int>(caption.size())), this);
    grid->addWidget(captions_[n], row, column * 3);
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
