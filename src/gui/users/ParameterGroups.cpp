/*
 * Builds the grouped value boxes shared by the profile page and the body state page. One button
 * per group switches a stack of panels, and the fitness group has a second stack of sub-groups.
 * Every box is registered with EntryBoxes, whose entry callback writes the typed text into the
 * loaded profile; entered() then rewrites every box bound to that value and the affected health
 * indicators. bindings_ maps each box to its value and to its metric or partner box, and rows_
 * keeps the rows in build order, which is the order focusFirst and focusNext walk. load() must run
 * before entries mean anything: until then profile_ is null and the entry callback does nothing.
 */
#include "gui/users/ParameterGroups.h"

#include "session/RunSettings.h"
#include "gui/common/Widgets.h"
#include "gui/common/EntryBoxes.h"
#include "users/HealthIndicators.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kestrova::gui {

using users::Box;
using users::Group;
using users::ProfileValue;
using PV = users::ProfileValue;

namespace {

// One table row per profile value: the stem of its control names, its caption and its fixed unit.
struct RowText {
    PV value;
    const char* base;     // control name stem: Edit<base>Kg / Edit<base>Prompt ...
    const char* caption;  // row caption ("&&" shows as "&")
    // Only used as the unit label when the value has no unit conversion, or on the body state page
    // before bindUnits replaces it.
    const char* unit;     // unit of a value without partner
};

constexpr RowText kRowTexts[] = {
    {PV::Weight, "Weight", QT_TRANSLATE_NOOP("Kestrova", "Weight"), ""},
    {PV::BodyFat, "BodyFat", QT_TRANSLATE_NOOP("Kestrova", "Body Fat"), "%"},
    {PV::TargetWeight, "TargetWeight", QT_TRANSLATE_NOOP("Kestrova", "Target Weight"), ""},
    {PV::TargetBodyFat, "TargetBodyFat", QT_TRANSLATE_NOOP("Kestrova", "Target Body Fat"), "%"},
    {PV::Chest, "Chest", QT_TRANSLATE_NOOP("Kestrova", "Chest"), ""},
    {PV::Waist, "Waist", QT_TRANSLATE_NOOP("Kestrova", "Waist"), ""},
    {PV::Hips, "Hips", QT_TRANSLATE_NOOP("Kestrova", "Hips"), ""},
    {PV::UpperArm, "UpperArm", QT_TRANSLATE_NOOP("Kestrova", "Upper Arm"), ""},
    {PV::ForeArm, "ForeArm", QT_TRANSLATE_NOOP("Kestrova", "Forearm"), ""},
    {PV::UpperLeg, "UpperLeg", QT_TRANSLATE_NOOP("Kestrova", "Upper Leg"), ""},
    {PV::LowerLeg, "LowerLeg", QT_TRANSLATE_NOOP("Kestrova", "Lower Leg"), ""},
    {PV::Neck, "Neck", QT_TRANSLATE_NOOP("Kestrova", "Neck"), ""},
    {PV::Wrists, "Wrists", QT_TRANSLATE_NOOP("Kestrova", "Wrists"), ""},
    {PV::Ankles, "Ankles", QT_TRANSLATE_NOOP("Kestrova", "Ankles"), ""},
    {PV::BPUpper, "BPUpper", QT_TRANSLATE_NOOP("Kestrova", "Blood Pressure Systolic (higher)"), QT_TRANSLATE_NOOP("Kestrova", "mm Hg")},
    {PV::BPLower, "BPLower", QT_TRANSLATE_NOOP("Kestrova", "Blood Pressure Diastolic (lower)"), QT_TRANSLATE_NOOP("Kestrova", "mm Hg")},
    {PV::HR, "HR", QT_TRANSLATE_NOOP("Kestrova", "Resting Heart Rate"), "bpm"},
    {PV::CholTotal, "CholTotal", QT_TRANSLATE_NOOP("Kestrova", "Serum Total Cholesterol"), ""},
    {PV::CholHDL, "CholHDL", QT_TRANSLATE_NOOP("Kestrova", "Serum HDL Cholesterol"), ""},
    {PV::CholLDL, "CholLDL", QT_TRANSLATE_NOOP("Kestrova", "Serum LDL Cholesterol"), ""},
    {PV::CholTri, "CholTri", QT_TRANSLATE_NOOP("Kestrova", "Serum Triglycerides"), ""},
    {PV::GlucFast, "GlucFast", QT_TRANSLATE_NOOP("Kestrova", "Fasting Blood Glucose"), ""},
    {PV::GlucMeal, "GlucMeal", QT_TRANSLATE_NOOP("Kestrova", "Post Meal Blood Glucose"), ""},
    {PV::GlucExer, "GlucExer", QT_TRANSLATE_NOOP("Kestrova", "Random Blood Glucose"), ""},
    {PV::VO2max, "VO2max", "VO2max", "ml/kg/min"},
    {PV::RM1BenchPress, "RM1BenchPress", QT_TRANSLATE_NOOP("Kestrova", "1 Rep Max Bench Press"), ""},
    {PV::RM1LegPress, "RM1LegPress", QT_TRANSLATE_NOOP("Kestrova", "1 Rep Max Leg Press/Squat"), ""},
    {PV::MaxPushups, "MaxPushups", QT_TRANSLATE_NOOP("Kestrova", "Upper Body (Max Pushups)"), QT_TRANSLATE_NOOP("Kestrova", "reps")},
    {PV::MaxSitups, "MaxSitups", QT_TRANSLATE_NOOP("Kestrova", "Body Core (Max Situps/Crunches)"), QT_TRANSLATE_NOOP("Kestrova", "reps")},
    {PV::MaxSquats, "MaxSquats", QT_TRANSLATE_NOOP("Kestrova", "Lower Body (Max Squats)"), QT_TRANSLATE_NOOP("Kestrova", "reps")},
    {PV::FlexHam, "FlexHam", QT_TRANSLATE_NOOP("Kestrova", "Hamstring && Lower Back"), ""},
    {PV::FlexShoulder, "FlexShoulder", QT_TRANSLATE_NOOP("Kestrova", "Shoulder"), ""},
    {PV::FlexTrunk, "FlexTrunk", QT_TRANSLATE_NOOP("Kestrova", "Trunk Rotation"), ""},
    {PV::FlexGroin, "FlexGroin", QT_TRANSLATE_NOOP("Kestrova", "Groin"), ""},
    {PV::FlexCalf, "FlexCalf", QT_TRANSLATE_NOOP("Kestrova", "Calf"), ""},
    {PV::SpeedTime, "SpeedTime", QT_TRANSLATE_NOOP("Kestrova", "Sprint Time"), QT_TRANSLATE_NOOP("Kestrova", "sec")},
    {PV::AnaerobicReps, "AnaerobicReps", QT_TRANSLATE_NOOP("Kestrova", "Anaerobic Reps/Distance/Time"), QT_TRANSLATE_NOOP("Kestrova", "units")},
    {PV::VertJump, "VertJump", QT_TRANSLATE_NOOP("Kestrova", "Vertical Jump"), ""},
    {PV::LongJump, "LongJump", QT_TRANSLATE_NOOP("Kestrova", "Standing Long Jump"), ""},
    {PV::AgilityTime, "AgilityTime", QT_TRANSLATE_NOOP("Kestrova", "Agility Time"), QT_TRANSLATE_NOOP("Kestrova", "sec")},
};

// Linear search of kRowTexts. A value that is not in the table falls back to the first row, the
// Weight texts.
const RowText& rowText(PV v) {
    for (const auto& r : kRowTexts)
        if (r.value == v) return r;
    return kRowTexts[0];
}

// Texts for one group button: its caption while the group is shown, and offCaption once load()
// finds the profile hides the group.
struct GroupText {
    Group group;
    const char* button;  // name stem of the group button
    const char* caption;
    const char* offCaption;
};
constexpr std::array<GroupText, 6> kGroups{{{Group::BodyMass, "BodyMass", QT_TRANSLATE_NOOP("Kestrova", "Body Mass"), QT_TRANSLATE_NOOP("Kestrova", "Body Mass")},
                                            {Group::Measures, "Measures", QT_TRANSLATE_NOOP("Kestrova", "Measures"), QT_TRANSLATE_NOOP("Kestrova", "Measures Off")},
                                            {Group::Cardio, "Cardio", QT_TRANSLATE_NOOP("Kestrova", "Cardio"), QT_TRANSLATE_NOOP("Kestrova", "Cardio Off")},
                                            {Group::Cholesterol, "Cholesterol", QT_TRANSLATE_NOOP("Kestrova", "Cholesterol"), QT_TRANSLATE_NOOP("Kestrova", "Cholesterol Off")},
                                            {Group::Glucose, "Glucose", QT_TRANSLATE_NOOP("Kestrova", "Blood Glucose"), QT_TRANSLATE_NOOP("Kestrova", "Glucose Off")},
                                            {Group::Fitness, "Fitness", QT_TRANSLATE_NOOP("Kestrova", "Fitness"), QT_TRANSLATE_NOOP("Kestrova", "Fitness Off")}}};

// Position of a group in kGroups, which is also the index into groupButtons_ and groupPanels_. A
// group not found gives 0, the body mass group.
int groupIndex(Group g) {
    for (std::size_t i = 0; i < kGroups.size(); ++i)
        if (kGroups[i].group == g) return static_cast<int>(i);
    return 0;
}

// A fitness sub-group: a button stem, a caption used for both the button and the panel title, and
// the values listed on its panel in this order.
struct SubGroup {
    const char* button;
    const char* caption;
    std::vector<PV> values;
};
// Built once on first call, as a function-local static. Its index is the sub number passed to
// addRow and to showFitnessSub.
const std::array<SubGroup, 8>& subGroups() {
    static const std::array<SubGroup, 8> subs{{
        {"Aerobic", QT_TRANSLATE_NOOP("Kestrova", "Aerobic Capacity"), {PV::VO2max}},
        {"Strength", QT_TRANSLATE_NOOP("Kestrova", "Muscle Strength"), {PV::RM1BenchPress, PV::RM1LegPress}},
        {"Endurance", QT_TRANSLATE_NOOP("Kestrova", "Strength Endurance"), {PV::MaxPushups, PV::MaxSitups, PV::MaxSquats}},
        {"Flexibility", QT_TRANSLATE_NOOP("Kestrova", "Flexibility"), {PV::FlexHam, PV::FlexShoulder, PV::FlexTrunk, PV::FlexGroin, PV::FlexCalf}},
        {"Speed", QT_TRANSLATE_NOOP("Kestrova", "Speed"), {PV::SpeedTime}},
        {"Anaerobic", QT_TRANSLATE_NOOP("Kestrova", "Anaerobic Capacity"), {PV::AnaerobicReps}},
        {"Power", QT_TRANSLATE_NOOP("Kestrova", "Explosive Power"), {PV::VertJump, PV::LongJump}},
        {"Agility", QT_TRANSLATE_NOOP("Kestrova", "Agility"), {PV::AgilityTime}},
    }};
    return subs;
}

// Suffixes of the metric and imperial box names on the profile page.
std::pair<const char*, const char*> nameSuffixes(users::Conversion c) {
    // Values without a conversion get empty suffixes, so their single box is named Edit<base>.
    switch (c) {
    case users::Conversion::Mass: return {"Kg", "Lbs"};
    case users::Conversion::Length: return {"Cm", "In"};
    case users::Conversion::Cholesterol:
    case users::Conversion::Triglycerides:
    case users::Conversion::Glucose: return {"_mg", "_mmol"};
    default: return {"", ""};
    }
}

bool isBlood(users::Conversion c) {
    return c == users::Conversion::Cholesterol || c == users::Conversion::Triglycerides ||
           c == users::Conversion::Glucose;
}

// Unit captions: profile page short forms, body state page long forms.
QString unitText(users::Conversion c, bool imperial, bool longForm) {
    switch (c) {
    // Cholesterol, triglyceride and glucose values count mmol/l as their "imperial" side, matching
    // usesImperial, where that side follows the cholMmol setting.
    case users::Conversion::Mass: return imperial ? "lbs" : "kg";
    case users::Conversion::Length: return imperial ? (longForm ? Tr::tr("inches") : QStringLiteral("in")) : QStringLiteral("cm");
    case users::Conversion::Cholesterol:
    case users::Conversion::Triglycerides:
    case users::Conversion::Glucose: return imperial ? "mmol/l" : "mg/dl";
    default: return {};
    }
}

// With no buddy, or no "&&" in the text, the label gets no buddy at all.
QLabel* caption(const QString& text, QWidget* parent, QWidget* buddy) {
    auto* l = new QLabel(text, parent);
    // A buddy makes "&&" show as "&", as the captions are written.
    if (buddy && text.contains("&&")) l->setBuddy(buddy);
    return l;
}

} // namespace

ParameterGroups::ParameterGroups(Kind kind, const session::RunSettings& run, EntryBoxes* boxes, QWidget* parent)
    : QWidget(parent), kind_(kind), run_(run), boxes_(boxes) {
    // Every object name built here carries "Prompt" on the body state page, so both kinds of page
    // can coexist with distinct names.
    const QString suffix = kind_ == Kind::BodyState ? "Prompt" : "";
    setObjectName(kind_ == Kind::BodyState ? "PanelBodyStateGroups" : "PanelProfileGroups");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);
    // The profile page's column is too narrow for six "... Off" captions in a row: it puts
    // the buttons in two rows of three.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(6);
    // The profile page lays out three buttons a row, so button 4 goes to row 1, column 1. The body
    // state page puts all six buttons in a single row.
    const int perRow = kind_ == Kind::Profile ? 3 : static_cast<int>(kGroups.size());
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        auto* b = makeGlowButton(this, QString("AdvGlowButton") + kGroups[i].button + suffix, Tr::tr(kGroups[i].caption));
        b->setAutoDefault(false);
        b->setStyleSheet("padding: 4px 4px;");
        const Group g = kGroups[i].group;
        // The fitness group always opens on its first sub-group, so the sub-group is reset before
        // the group panel is switched.
        connect(b, &QPushButton::clicked, this, [this, g] {
            // The fitness group always opens on its first sub-group.
            if (g == Group::Fitness) showFitnessSub(0);
            showGroup(g);
        });
        groupButtons_[i] = b;
        buttons->addWidget(b, static_cast<int>(i) / perRow, static_cast<int>(i) % perRow);
    }
    outer->addLayout(buttons);

    panels_ = new QStackedWidget(this);
    panels_->setObjectName("PanelGroups" + suffix);
    // Panels are added in kGroups order, so groupPanels_[i] and groupButtons_[i] belong to the
    // same group.
    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        groupPanels_[i] = kGroups[i].group == Group::Fitness ? buildFitness() : buildPanel(kGroups[i].group);
        panels_->addWidget(groupPanels_[i]);
    }
    outer->addWidget(panels_, 1);
    // Has to run last, after every panel has added its grid to valueGrids_.
    shareCaptionColumn();
}

// The caption column is as wide on every page as on the widest, so the value boxes stay at
// one x while the user steps through the groups.
void ParameterGroups::shareCaptionColumn() {
    // Widths are measured relative to the page: each grid's inset (its margin inside the fitness
    // panel, or 0) is added before comparing and taken off again when the minimum is set. With a
    // 200 px caption in a fitness grid of inset 4, widest becomes 204, so plain grids get 204 and
    // fitness grids 200.
    int widest = 0;
    for (const auto& [grid, inset] : valueGrids_) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            QWidget* w = grid->itemAt(i)->widget();
            // Only single-cell widgets in column 0 count, so the fitness titles spanning five
            // columns and the shape layout are left out.
            if (column != 0 || columnSpan != 1 || !w) continue;
            // Polishing first makes the size hint reflect the style sheet before any widget is
            // shown.
            w->ensurePolished();
            widest = std::max(widest, inset + w->sizeHint().width());
        }
    }
    for (const auto& [grid, inset] : valueGrids_) grid->setColumnMinimumWidth(0, widest - inset);
}

QLineEdit* ParameterGroups::newEdit(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    // Boxes are 90 px at most on the profile page and 110 px on the body state page.
    e->setMaximumWidth(kind_ == Kind::Profile ? 90 : 110);
    return e;
}

QWidget* ParameterGroups::buildPanel(Group group) {
    const QString suffix = kind_ == Kind::BodyState ? "Prompt" : "";
    auto* panel = new QWidget(this);
    panel->setObjectName(QString("Panel") + kGroups[static_cast<std::size_t>(groupIndex(group))].button + suffix);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    int line = 0;
    for (const auto& d : users::valueDefs()) {
        if (d.group != group) continue;
        // The body state page lists only the values whose definition is marked bodyState, in
        // valueDefs order.
        if (kind_ == Kind::BodyState && !d.bodyState) continue;
        addRow(grid, line++, d.id, group, -1);
    }

    if (kind_ == Kind::Profile && (group == Group::BodyMass || group == Group::Measures)) {
        // Indicator boxes are created through newEdit but never passed to addRow, so they get no
        // binding, no EntryBoxes registration and no place in rows_.
        auto readOnly = [&](const char* name) {
            QLineEdit* e = newEdit(name, panel);
            setRole(e, Role::Value);
            return e;
        };
        // A 4 px empty row separates the entered values from the computed indicators.
        grid->setRowMinimumHeight(line++, 4);
        if (group == Group::BodyMass) {
            bmi_ = readOnly("EditBMI");
            grid->addWidget(caption(Tr::tr("Body Mass Index (BMI)"), panel, nullptr), line, 0);
            grid->addWidget(bmi_, line++, 1);
            lbmKg_ = readOnly("EditLBMKg");
            lbmLbs_ = readOnly("EditLBMLbs");
            grid->addWidget(caption(Tr::tr("Lean Body Mass (LBM)"), panel, nullptr), line, 0);
            grid->addWidget(lbmKg_, line, 1);
            grid->addWidget(new QLabel("kg", panel), line, 2);
            grid->addWidget(lbmLbs_, line, 3);
            grid->addWidget(new QLabel("lbs", panel), line++, 4);
        } else {
            // Ratio and shape share a row: the ten measures leave no height for another.
            whr_ = readOnly("EditWHR");
            grid->addWidget(caption(Tr::tr("Waist/Hips Ratio"), panel, nullptr), line, 0);
            grid->addWidget(whr_, line, 1);
            shape_ = readOnly("EditBodyShape");
            auto* shapeRow = new QHBoxLayout;
            shapeRow->setSpacing(8);
            shapeRow->addWidget(caption(Tr::tr("Body Shape"), panel, nullptr));
            shapeRow->addWidget(shape_);
            // The shape caption and box share one layout in columns 3 and 4 of the ratio's row.
            grid->addLayout(shapeRow, line++, 3, 1, 2);
        }
    }
    // The stretch on the row after the last one keeps the rows at the top, and the stretch on
    // column 5 keeps columns 0 to 4 at their natural width.
    grid->setRowStretch(line, 1);
    grid->setColumnStretch(5, 1);
    valueGrids_.emplace_back(grid, 0);
    return panel;
}

QWidget* ParameterGroups::buildFitness() {
    const QString suffix = kind_ == Kind::BodyState ? "Prompt" : "";
    auto* panel = new QWidget(this);
    panel->setObjectName("PanelFitness" + suffix);
    // Eight sub-group buttons in two rows above the values, so every button and the widest
    // sub group (flexibility, two boxes a row) fit the page.
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 6, 4, 4);
    auto* subs = new QGridLayout;
    subs->setHorizontalSpacing(4);
    subs->setVerticalSpacing(4);
    fitnessPanels_ = new QStackedWidget(panel);
    fitnessPanels_->setObjectName("PanelFitnessSubGroups" + suffix);
    for (std::size_t i = 0; i < subGroups().size(); ++i) {
        const SubGroup& s = subGroups()[i];
        auto* b = makeGlowButton(panel, QString("AdvGlowButton") + s.button + suffix, Tr::tr(s.caption));
        b->setAutoDefault(false);
        // Two rows of four buttons: index 5 goes to row 1, column 1.
        b->setMinimumWidth(120);
        setRole(b, Role::Compact);
        b->setStyleSheet(b->styleSheet() + "QPushButton { padding-top: 3px; padding-bottom: 3px; min-height: 22px; }");
        const int index = static_cast<int>(i);
        connect(b, &QPushButton::clicked, this, [this, index] { showFitnessSub(index); });
        subButtons_[i] = b;
        subs->addWidget(b, index / 4, index % 4);

        auto* page = new QWidget(fitnessPanels_);
        page->setObjectName(QString("Panel") + s.button + suffix);
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(10, 10, 10, 10);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(6);
        auto* title = new QLabel(Tr::tr(s.caption), page);
        setRole(title, Role::Subheading);
        grid->addWidget(title, 0, 0, 1, 5);
        int line = 1;
        for (PV v : s.values) addRow(grid, line++, v, Group::Fitness, index);
        grid->setRowStretch(line, 1);
        grid->setColumnStretch(5, 1);
        // These grids sit inside the fitness panel's layout, so its left margin is recorded as
        // their inset for shareCaptionColumn.
        valueGrids_.emplace_back(grid, layout->contentsMargins().left());
        fitnessPanels_->addWidget(page);
    }
    layout->addLayout(subs);
    layout->addWidget(fitnessPanels_, 1);
    return panel;
}

void ParameterGroups::addRow(QGridLayout* grid, int line, PV v, Group group, int sub) {
    QWidget* parent = grid->parentWidget();
    const RowText& t = rowText(v);
    const users::ValueDef& d = users::valueDef(v);
    // The Row starts with no boxes and no unit label. The branches below fill in the boxes, and on
    // the body state page the unit label.
    Row row{v, group, sub, {}, nullptr};

    // The body state page has one box per value. It is bound as Metric here, and bindUnits() later
    // rebinds it to Partner and relabels its unit when the user's settings call for it.
    if (kind_ == Kind::BodyState) {
        QLineEdit* e = newEdit(QString("Edit") + t.base + "Prompt", parent);
        grid->addWidget(caption(Tr::tr(t.caption), parent, e), line, 0);
        grid->addWidget(e, line, 1);
        row.unit = new QLabel(Tr::tr(t.unit), parent);
        row.unit->setObjectName(QString("Label") + t.base + "Unit");
        grid->addWidget(row.unit, line, 2);
        row.edits.push_back(e);
        bindings_.insert(e, {v, Box::Metric});
    } else {
        // The profile page gets a metric box in column 1. For converted values a partner box in
        // column 3 follows, with short unit labels in columns 2 and 4. Binding both boxes lets an
        // entry in one update the other through refreshValue.
        const auto [metricSuffix, imperialSuffix] = nameSuffixes(d.conversion);
        QLineEdit* m = newEdit(QString("Edit") + t.base + metricSuffix, parent);
        grid->addWidget(caption(Tr::tr(t.caption), parent, m), line, 0);
        grid->addWidget(m, line, 1);
        row.edits.push_back(m);
        bindings_.insert(m, {v, Box::Metric});
        if (d.conversion == users::Conversion::None) {
            grid->addWidget(new QLabel(Tr::tr(t.unit), parent), line, 2);
        } else {
            grid->addWidget(new QLabel(unitText(d.conversion, false, false), parent), line, 2);
            QLineEdit* i = newEdit(QString("Edit") + t.base + imperialSuffix, parent);
            grid->addWidget(i, line, 3);
            grid->addWidget(new QLabel(unitText(d.conversion, true, false), parent), line, 4);
            row.edits.push_back(i);
            bindings_.insert(i, {v, Box::Partner});
        }
    }
    for (QLineEdit* e : row.edits) {
        boxes_->add(
            e,
            [this, e](std::string_view text) {
                // Before load() there is no profile, and the default outcome is returned without
                // touching anything.
                if (!profile_) return users::EntryOutcome{};
                const Binding b = bindings_.value(e);
                return users::applyEntry(*profile_, b.value, b.box, text);
            },
            [this, e] { entered(e); });
    }
    rows_.push_back(std::move(row));
}

bool ParameterGroups::usesImperial(PV v) const {
    const auto c = users::valueDef(v).conversion;
    // Blood values follow the mmol setting; every other converted value follows the metric
    // setting.
    if (isBlood(c)) return run_.settings.cholMmol;
    return !run_.settings.metric;
}

void ParameterGroups::bindUnits() {
    // Only the body state page switches units. The profile page shows both boxes all the time.
    if (kind_ != Kind::BodyState) return;
    for (Row& row : rows_) {
        const auto c = users::valueDef(row.value).conversion;
        if (c == users::Conversion::None) continue;
        // For example, with metric off the Waist box is bound as Partner and its unit reads
        // "inches". Values with no conversion keep their table unit.
        const bool imperial = usesImperial(row.value);
        bindings_[row.edits.front()].box = imperial ? Box::Partner : Box::Metric;
        row.unit->setText(unitText(c, imperial, true));
    }
}

void ParameterGroups::load(users::UserProfile* profile) {
    profile_ = profile;
    // Units are rebound before the values are read, so each box gets its text in the unit it now
    // stands for.
    bindUnits();
    const users::Page page = kind_ == Kind::BodyState ? users::Page::BodyStateLoad : users::Page::Profile;
    for (const Row& row : rows_) refreshValue(row.value, page, true);

    for (std::size_t i = 0; i < kGroups.size(); ++i) {
        // This loop dereferences profile_ directly, so load() needs a non-null profile. A hidden
        // group's button is disabled and shows its Off caption.
        const bool shown = profile_->groupShown(kGroups[i].group);
        groupButtons_[i]->setEnabled(shown);
        groupButtons_[i]->setText(Tr::tr(shown ? kGroups[i].caption : kGroups[i].offCaption));
    }
    // All three indicator sets are recomputed on load; after an entry only those the value affects
    // are.
    showIndicators(true, true, true);
    showFitnessSub(0);
    showGroup(Group::BodyMass);
}

void ParameterGroups::refreshValue(PV v, users::Page page, bool load) {
    if (!profile_) return;
    // Every box bound to v is rewritten, so entering kilograms also refreshes the pounds box. load
    // picks show() for a fresh page and refresh() after an entry.
    for (auto it = bindings_.cbegin(); it != bindings_.cend(); ++it) {
        if (it->value != v) continue;
        const QString text = QString::fromStdString(users::boxText(*profile_, v, it->box, page));
        if (load) boxes_->show(it.key(), text);
        else boxes_->refresh(it.key(), text);
    }
}

// Runs after the entry callback has written the text into the profile. The value's boxes are then
// redrawn from the profile, and only the indicators that recomputedBy names for this value are
// updated.
void ParameterGroups::entered(QLineEdit* edit) {
    const Binding b = bindings_.value(edit);
    refreshValue(b.value, kind_ == Kind::BodyState ? users::Page::BodyStateEntry : users::Page::Profile, false);
    const auto r = users::recomputedBy(b.value);
    showIndicators(r.bmi, r.lbm, r.whr);
    emit valueEntered(b.value);
}

void ParameterGroups::showIndicators(bool bmi, bool lbm, bool whr) {
    // The indicator boxes exist only on the profile page, and nothing is shown before a profile is
    // loaded.
    if (kind_ != Kind::Profile || !profile_) return;
    const auto t = users::indicatorTexts(users::healthIndicators(*profile_));
    if (bmi) bmi_->setText(QString::fromStdString(t.bmi));
    if (lbm) {
        lbmKg_->setText(QString::fromStdString(t.lbmKg));
        lbmLbs_->setText(QString::fromStdString(t.lbmLbs));
    }
    if (whr) {
        whr_->setText(QString::fromStdString(t.whr));
        shape_->setText(QString::fromStdString(t.shape));
    }
}

void ParameterGroups::showGroup(Group group) {
    current_ = group;
    panels_->setCurrentWidget(groupPanels_[static_cast<std::size_t>(groupIndex(group))]);
    for (std::size_t i = 0; i < kGroups.size(); ++i) setCurrent(groupButtons_[i], kGroups[i].group == group);
}

void ParameterGroups::showFitnessSub(int index) {
    // An index outside the sub-group stack is ignored and the current sub-group stays.
    if (index < 0 || index >= fitnessPanels_->count()) return;
    fitnessPanels_->setCurrentIndex(index);
    for (std::size_t i = 0; i < subButtons_.size(); ++i) setCurrent(subButtons_[i], static_cast<int>(i) == index);
}

QLineEdit* ParameterGroups::edit(PV v, Box box) const {
    for (const Row& row : rows_) {
        if (row.value != v) continue;
        // The body state page has a single box per value, so the box argument is ignored there. A
        // value with no row on this page gives nullptr.
        if (kind_ == Kind::BodyState) return row.edits.front();
        for (QLineEdit* e : row.edits)
            if (bindings_.value(e).box == box) return e;
    }
    return nullptr;
}

void ParameterGroups::clearValue(PV v) {
    for (const Row& row : rows_)
        if (row.value == v)
            for (QLineEdit* e : row.edits) boxes_->show(e, QString());
}

QLineEdit* ParameterGroups::preferredBox(PV v) const {
    for (const Row& row : rows_) {
        if (row.value != v) continue;
        // The partner box is preferred when the user's unit setting is imperial. Body state rows
        // have one box, so they always give the front one.
        if (row.edits.size() > 1 && usesImperial(v)) return row.edits[1];
        return row.edits.front();
    }
    return nullptr;
}

// Before any profile is loaded, every row counts as shown.
bool ParameterGroups::rowShown(const Row& row) const { return !profile_ || profile_->groupShown(row.group); }

void ParameterGroups::reveal(const Row& row) {
    showGroup(row.group);
    if (row.sub >= 0) showFitnessSub(row.sub);
}

// The first row in build order whose group the profile shows: groups in kGroups order, then their
// values. Its group and sub-group are switched in before it takes focus.
bool ParameterGroups::focusFirst() {
    for (const Row& row : rows_) {
        if (!rowShown(row)) continue;
        reveal(row);
        preferredBox(row.value)->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

bool ParameterGroups::focusNext(QLineEdit* from) {
    std::size_t i = 0;
    // Finds the row that owns from, whichever of its boxes it is. A box that is in no row gives
    // false.
    while (i < rows_.size() && std::find(rows_[i].edits.begin(), rows_[i].edits.end(), from) == rows_[i].edits.end())
        ++i;
    if (i == rows_.size()) return false;
    // Moves to the next row of a shown group, revealing its panel. Past the last row it gives
    // false and does not wrap around.
    for (std::size_t j = i + 1; j < rows_.size(); ++j) {
        if (!rowShown(rows_[j])) continue;
        reveal(rows_[j]);
        preferredBox(rows_[j].value)->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

} // namespace kestrova::gui
