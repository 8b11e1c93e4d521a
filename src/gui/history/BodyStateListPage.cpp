/*
 * Builds the detailed body state history page: a date list on the left, a grid of option buttons,
 * and a stack that holds an overview page and one history page per option. BodyOptionPage shows
 * one group of values next to a stack of charts, one chart per view. BodyStateOverview shows a
 * single record's values by category and builds each category panel the first time it is shown.
 * BodyStateListPage::open loads the records for a period and gives them to the option pages. Each
 * change of the selected date then sends that record to the overview and to every option page that
 * has been built. The option pages are all built together, the first time an option other than the
 * overview is chosen.
 */
#include "gui/history/BodyStatePages.h"

#include "base/Dates.h"
#include "base/Log.h"
#include "gui/common/MessageBox.h"
#include "gui/common/ButtonTies.h"
#include "gui/common/Widgets.h"
#include "gui/history/HistoryChart.h"
#include "gui/history/HistoryWidgets.h"
#include "history/Deletion.h"
#include "history/Exports.h"
#include "session/RunSettings.h"
#include "session/LoggedInUser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrova::gui {

using history::BodyChart;
using PV = history::ProfileValue;

namespace {

// The field's stem as a QString; value boxes are named "Edit" + prefix + stem.
QString stemOf(PV v) { return qs(history::fieldStem(v)); }

// A caption, a read-only box and its unit in three cells of a grid row.
QLineEdit* gridValue(QGridLayout* grid, QWidget* parent, int row, int column, const QString& caption,
                     const QString& name, const QString& unit, int width = 80) {
    // Each logical column takes three grid cells (caption, box, unit). For example, column 1 puts
    // the caption in cell 3, the box in cell 4 and the unit in cell 5.
    auto* c = new QLabel(caption, parent);
    grid->addWidget(c, row, column * 3);
    auto* e = valueBox(parent, name, width);
    grid->addWidget(e, row, column * 3 + 1);
    auto* u = new QLabel(unit, parent);
    grid->addWidget(u, row, column * 3 + 2);
    return e;
}

// The choice buttons for views, overview categories and page options: a glow button of a given
// height and at least 120 wide.
QPushButton* choiceButton(QWidget* parent, const QString& name, const QString& caption, int height) {
    auto* b = makeGlowButton(parent, name, caption);
    setButtonHeight(b, height);
    b->setMinimumWidth(120);
    // Enter in a box presses nothing, on pages built after their screen too.
    b->setAutoDefault(false);
    return b;
}

void bindShow(const std::vector<BoundValue>& bound, const history::BodyStateRecord& r, const history::BodyUnits& u) {
    // Writes every bound box, including boxes in hidden views, from the record's value for its
    // field, formatted for the units by valueText.
    for (const auto& b : bound) b.box->setText(qs(history::valueText(b.value, r[b.value], u)));
}

QString bloodPressureText(const history::BodyStateRecord& r, const history::BodyUnits& u) {
    // Both pressures go in one box as "upper/lower", each part formatted by valueText.
    return qs(history::valueText(PV::BPUpper, r[PV::BPUpper], u) + "/" + history::valueText(PV::BPLower, r[PV::BPLower], u));
}

} // namespace

// ---------------------------------------------------------------- one display option

BodyOptionPage::BodyOptionPage(QWidget* parent, const QString& objectName, const QString& heading,
                               const QString& prefix, const std::vector<PV>& fields, std::vector<View> views,
                               const history::BodyUnits& units)
    : QFrame(parent), units_(units), prefix_(prefix), viewDefs_(std::move(views)) {
    setObjectName(objectName);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 4, 0, 0);
    col->setSpacing(6);
    col->addWidget(headingLabel(this, "LabelHeading" + prefix, heading, true));
    // A lone view gets no buttons, because there is nothing to switch between.
    if (viewDefs_.size() > 1) {
        auto* buttonGrid = new QGridLayout();
        buttonGrid->setHorizontalSpacing(6);
        buttonGrid->setVerticalSpacing(4);
        // At most four buttons per row. Six views give perRow 4, so buttons 4 and 5 land at (1,0)
        // and (1,1); three views give a single row of three.
        const int perRow = viewDefs_.size() > 4 ? 4 : static_cast<int>(viewDefs_.size());
        for (std::size_t i = 0; i < viewDefs_.size(); ++i) {
            auto* b = choiceButton(this, viewDefs_[i].buttonName, viewDefs_[i].button, 32);
            buttonGrid->addWidget(b, static_cast<int>(i) / perRow, static_cast<int>(i) % perRow);
            buttons_.push_back(b);
            // The lambda captures the view's index, so each button shows its own chart and fields.
            connect(b, &QPushButton::clicked, this, [this, i] { showView(static_cast<int>(i)); });
        }
        // The stretch in the column after the last button keeps the buttons packed to the left.
        buttonGrid->setColumnStretch(perRow, 1);
        col->addLayout(buttonGrid);
    }
    // The values on the left, the chart beside them.
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    auto* left = new QVBoxLayout();
    left->setSpacing(3);
    grid_ = new QGridLayout();
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(3);
    left->addLayout(grid_);
    // The shared fields take rows 0 to n-1 of column 0 in grid_.
    for (std::size_t i = 0; i < fields.size(); ++i) addValue(static_cast<int>(i), 0, fields[i]);
    // The first free row of grid_, so callers can add fields below the shared ones. With ten
    // measures this is 10.
    nextRow_ = static_cast<int>(fields.size());
    // The fields of each view in the same place, one view at a time.
    for (const auto& v : viewDefs_) {
        auto* box = new QWidget(this);
        auto* g = new QGridLayout(box);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(3);
        for (std::size_t i = 0; i < v.fields.size(); ++i) {
            const PV value = v.fields[i];
            auto* e = gridValue(g, box, static_cast<int>(i), 0, qs(history::caption(value)),
                                "Edit" + prefix + stemOf(value), qs(history::unitText(value, units_)));
            bound_.push_back({e, value});
        }
        left->addWidget(box);
        viewFields_.push_back(box);
    }
    left->addStretch();
    fields_ = new QWidget(this);
    fields_->setObjectName("Panel" + prefix + "Fields");
    // The margins are zero and the layout lives on fields_, so setFieldsWidth can fix the width of
    // the whole value column.
    left->setContentsMargins(0, 0, 0, 0);
    fields_->setLayout(left);
    row->addWidget(fields_);
    chartStack_ = new QStackedWidget(this);
    // Chart i in chartStack_, charts_[i], viewDefs_[i] and viewFields_[i] all belong to the same
    // view. setRecords and showView rely on these matching indexes.
    for (const auto& v : viewDefs_) {
        auto* chart = new HistoryChart(chartStack_, v.chartName);
        chartStack_->addWidget(chart);
        charts_.push_back(chart);
        // A click on a chart row is passed on as the page's own rowClicked signal.
        connect(chart, &HistoryChart::rowClicked, this, &BodyOptionPage::rowClicked);
    }
    row->addWidget(chartStack_, 1);
    col->addLayout(row, 1);
    markShownPage(chartStack_, {buttons_.begin(), buttons_.end()});
    // Shows the first view. With no views, charts_ is empty and showView returns without doing
    // anything.
    showView(0);
}

// Adds a box to the shared grid at a row chosen by the caller. The box is not bound, so the caller
// must fill its text.
QLineEdit* BodyOptionPage::addField(int row, int column, const QString& caption, const QString& name,
                                    const QString& unit, int width) {
    return gridValue(grid_, this, row, column, caption, name, unit, width);
}

// Like addField, but the box is bound to the field, so showRecord fills it.
QLineEdit* BodyOptionPage::addValue(int row, int column, PV value) {
    auto* box = addField(row, column, qs(history::caption(value)), "Edit" + prefix_ + stemOf(value),
                         qs(history::unitText(value, units_)));
    bound_.push_back({box, value});
    return box;
}

int BodyOptionPage::fieldsWidth() const {
    // The fields of every view count, shown or not.
    int width = fields_->sizeHint().width();
    for (const QWidget* box : viewFields_) width = std::max(width, box->sizeHint().width());
    return width;
}

// All pages get the same fixed width, so their charts start at the same x.
void BodyOptionPage::setFieldsWidth(int width) { fields_->setFixedWidth(width); }

void BodyOptionPage::setRecords(const std::vector<history::BodyStateRecord>& records, const history::BodyTargets& t) {
    // Each chart gets the data for its own view's chart kind, built from the same records and
    // targets.
    for (std::size_t i = 0; i < charts_.size(); ++i)
        charts_[i]->setData(history::bodyStateChart(viewDefs_[i].chart, records, t, units_));
}

// index is the record's row in the date list; every chart marks that row as current.
void BodyOptionPage::showRecord(const history::BodyStateRecord& record, int index) {
    bindShow(bound_, record, units_);
    for (HistoryChart* c : charts_) c->setCurrent(index);
}

void BodyOptionPage::clear() {
    // Clears every line edit under the page, including the extra fields added by addField and the
    // boxes of hidden views.
    for (auto* e : findChildren<QLineEdit*>()) e->clear();
}

void BodyOptionPage::showView(int index) {
    // An index out of range is ignored. Otherwise the chart stack and the visible field box switch
    // together.
    if (index < 0 || index >= static_cast<int>(charts_.size())) return;
    view_ = index;
    chartStack_->setCurrentIndex(index);
    for (std::size_t v = 0; v < viewFields_.size(); ++v) viewFields_[v]->setVisible(static_cast<int>(v) == index);
}

// ---------------------------------------------------------------- overview

BodyStateOverview::BodyStateOverview(QWidget* parent, const users::UserProfile& p, const history::BodyUnits& units)
    : QFrame(parent), units_(units) {
    setObjectName("PanelBodyStateOverview");
    // The gender is read from the profile once. It gives the gender text and the indicators for
    // every record.
    gender_ = p.gender;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 4, 0, 0);
    col->setSpacing(6);
    col->addWidget(headingLabel(this, "LabelBodyStateOverview", Tr::tr("Body State History Overview"), true));

    auto* key = new QGridLayout();
    key->setHorizontalSpacing(6);
    // Age and gender fill logical columns 0 and 1, which are grid cells 0 to 5. The heights go in
    // cell 6, and cell 7 takes the spare width.
    age_ = gridValue(key, this, 0, 0, Tr::tr("Age"), "EditOverviewAge", Tr::tr("years"), 60);
    genderBox_ = gridValue(key, this, 0, 1, Tr::tr("Gender"), "EditOverviewGender", "", 80);
    genderBox_->setAlignment(Qt::AlignCenter);
    auto* heights = new QHBoxLayout();
    heights->setSpacing(6);
    heights->addWidget(new QLabel(Tr::tr("Height"), this));
    heightM_ = valueBox(this, "EditOverviewHeightM", 60);
    heightFt_ = valueBox(this, "EditOverviewHeightFt", 40);
    heightIn_ = valueBox(this, "EditOverviewHeightIn", 50);
    for (auto [box, unit] : {std::pair{heightM_, "m"}, std::pair{heightFt_, "ft"}, std::pair{heightIn_, "in"}}) {
        heights->addWidget(box);
        heights->addWidget(new QLabel(unit, this));
    }
    key->addLayout(heights, 0, 6);
    key->setColumnMinimumWidth(2, 50);
    key->setColumnMinimumWidth(5, 30);
    key->setColumnStretch(7, 1);
    col->addLayout(key);

    // The category buttons, switched-off categories disabled.
    struct Cat {
        const char* name;
        const char* caption;
        const char* off;
        bool shown;
    };
    // The order of this array gives the Category values: button i calls showCategory(Category(i)),
    // and the panel stack index is the category. Body Mass is always enabled; a category that is
    // switched off shows its "Off" caption and its button is disabled.
    const Cat cats[] = {
        {"AdvGlowButtonCategoryBodyMass", QT_TRANSLATE_NOOP("Kestrova", "Body Mass"), "", true},
        {"AdvGlowButtonCategoryMeasures", QT_TRANSLATE_NOOP("Kestrova", "Measures"), QT_TRANSLATE_NOOP("Kestrova", "Measures Off"), p.groupShown(users::Group::Measures)},
        {"AdvGlowButtonCategoryCardio", QT_TRANSLATE_NOOP("Kestrova", "Cardio"), QT_TRANSLATE_NOOP("Kestrova", "Cardio Off"), p.groupShown(users::Group::Cardio)},
        {"AdvGlowButtonCategoryCholesterol", QT_TRANSLATE_NOOP("Kestrova", "Cholesterol"), QT_TRANSLATE_NOOP("Kestrova", "Cholesterol Off"), p.groupShown(users::Group::Cholesterol)},
        {"AdvGlowButtonCategoryGlucose", QT_TRANSLATE_NOOP("Kestrova", "Blood Glucose"), QT_TRANSLATE_NOOP("Kestrova", "Glucose Off"), p.groupShown(users::Group::Glucose)},
        {"AdvGlowButtonCategoryFitness", QT_TRANSLATE_NOOP("Kestrova", "Fitness"), QT_TRANSLATE_NOOP("Kestrova", "Fitness Off"), p.groupShown(users::Group::Fitness)},
    };
    auto* buttons = new QGridLayout();
    buttons->setHorizontalSpacing(6);
    buttons->setVerticalSpacing(4);
    // Six buttons, three per row. For example, i = 4 goes to row 1, column 1.
    for (int i = 0; i < 6; ++i) {
        const Cat& c = cats[i];
        auto* b = choiceButton(this, c.name, Tr::tr(c.shown ? c.caption : c.off), 32);
        b->setMinimumWidth(150);
        b->setEnabled(c.shown);
        buttons->addWidget(b, i / 3, i % 3);
        buttons_[static_cast<std::size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { showCategory(static_cast<Category>(i)); });
    }
    buttons->setColumnStretch(3, 1);
    col->addLayout(buttons);

    panels_ = new QStackedWidget(this);
    panels_->setObjectName("PageControlOverviewCategories");
    // A category's panel is built the first time it is shown; until then an empty one keeps
    // its place.
    for (std::size_t i = 0; i < panelSlots_.size(); ++i) {
        panelSlots_[i] = new QWidget(panels_);
        panels_->addWidget(panelSlots_[i]);
    }
    col->addWidget(panels_, 1);
    markShownPage(panels_, {buttons_.begin(), buttons_.end()});
    // Builds and shows the Body Mass panel at once. This means lbm_, bmi_ and bmiNote_ exist
    // before any record is shown.
    showCategory(Category::BodyMass);
}

// Runs on every showCategory. Nothing is made when the category's slot is null.
void BodyStateOverview::buildPanel(Category category) {
    const auto index = static_cast<std::size_t>(category);
    if (!panelSlots_[index]) return;
    QFrame* built = nullptr;
    // Makes the category's frame and grid, and records the frame in built so it can be put in the
    // slot.
    auto panel = [&](const QString& name) {
        auto* w = new QFrame(panels_);
        w->setObjectName(name);
        auto* g = new QGridLayout(w);
        g->setContentsMargins(0, 6, 0, 0);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(3);
        built = w;
        return std::pair{w, g};
    };
    switch (category) {
    case Category::BodyMass: {
        auto [w, g] = panel("PanelOverviewBodyMass");
        box(g, w, 0, 0, Tr::tr("Body Weight"), PV::Weight);
        box(g, w, 1, 0, Tr::tr("Body Fat"), PV::BodyFat);
        // The unit of lean body mass follows the metric flag: kg or lbs.
        lbm_ = gridValue(g, w, 2, 0, Tr::tr("Lean Body Mass (LBM)"), "EditOverviewLBM", units_.metric ? "kg" : "lbs");
        bmi_ = gridValue(g, w, 3, 0, Tr::tr("Body Mass Index (BMI)"), "EditOverviewBMI", "");
        bmiNote_ = new QLabel(w);
        bmiNote_->setObjectName("LabelOverviewBMINote");
        setRole(bmiNote_, Role::Note);
        g->addWidget(bmiNote_, 3, 3);
        g->setColumnStretch(4, 1);
        g->setRowStretch(4, 1);
        break;
    }
    case Category::Measures: {
        auto [w, g] = panel("PanelOverviewMeasures");
        int i = 0;
        // Ten measures in two columns of five. For example, i = 7 (Neck) goes to row 2, column 1.
        // WHR and body shape then take row 5.
        for (PV v : {PV::Chest, PV::Waist, PV::Hips, PV::UpperArm, PV::ForeArm, PV::UpperLeg, PV::LowerLeg, PV::Neck,
                     PV::Wrists, PV::Ankles}) {
            box(g, w, i % 5, i / 5, qs(history::caption(v)), v);
            ++i;
        }
        whr_ = gridValue(g, w, 5, 0, Tr::tr("Waist/Hips Ratio"), "EditOverviewWHR", "");
        shape_ = gridValue(g, w, 5, 1, Tr::tr("Body Shape"), "EditOverviewShape", "");
        g->setColumnMinimumWidth(2, 60);
        g->setColumnStretch(6, 1);
        g->setRowStretch(6, 1);
        break;
    }
    case Category::Cardio: {
        auto [w, g] = panel("PanelOverviewCardio");
        bloodPressure_ = gridValue(g, w, 0, 0, Tr::tr("Blood Pressure"), "EditOverviewBP", Tr::tr("mm Hg"), 90);
        box(g, w, 1, 0, Tr::tr("Resting Heart Rate"), PV::HR);
        g->setColumnStretch(3, 1);
        g->setRowStretch(2, 1);
        break;
    }
    case Category::Cholesterol: {
        auto [w, g] = panel("PanelOverviewCholesterol");
        int i = 0;
        for (PV v : {PV::CholTotal, PV::CholHDL, PV::CholLDL, PV::CholTri}) box(g, w, i++, 0, qs(history::caption(v)), v);
        g->setColumnStretch(3, 1);
        g->setRowStretch(4, 1);
        break;
    }
    case Category::Glucose: {
        auto [w, g] = panel("PanelOverviewGlucose");
        int i = 0;
        for (PV v : {PV::GlucFast, PV::GlucMeal, PV::GlucExer}) box(g, w, i++, 0, qs(history::caption(v)), v);
        g->setColumnStretch(3, 1);
        g->setRowStretch(3, 1);
        break;
    }
    case Category::Fitness: {
        auto [w, g] = panel("PanelOverviewFitness");
        int i = 0;
        // Every value of every fitness category, in columns of eight. For example, the tenth value
        // (i = 9) goes to row 1, column 1.
        for (const auto& c : history::fitnessCategories())
            for (PV v : c.values) {
                box(g, w, i % 8, i / 8, qs(history::caption(v)), v);
                ++i;
            }
        g->setColumnMinimumWidth(2, 70);
        g->setColumnStretch(6, 1);
        g->setRowStretch(8, 1);
        break;
    }
    }
    fillPlaceholder(panels_, panelSlots_[index], built);
    // The new panel's boxes were bound after the last showRecord, so the remembered record is
    // shown again to fill them. shown_ is empty before the first record and after clear.
    if (shown_) showRecord(*shown_);
}

// A non-empty stem replaces the field's own stem in the box name. The box is bound, so showRecord
// fills it.
QLineEdit* BodyStateOverview::box(QGridLayout* grid, QWidget* parent, int row, int column, const QString& caption,
                                  PV value, const QString& stem) {
    auto* e = gridValue(grid, parent, row, column, caption, "EditOverview" + (stem.isEmpty() ? stemOf(value) : stem),
                        qs(history::unitText(value, units_)));
    bound_.push_back({e, value});
    return e;
}

void BodyStateOverview::showCategory(Category category) {
    // Building comes before switching, so the stack never shows the empty slot.
    buildPanel(category);
    category_ = category;
    panels_->setCurrentIndex(static_cast<int>(category));
}

void BodyStateOverview::clear() {
    // After a reset, panels built later stay empty instead of showing an old record.
    shown_.reset();
    for (auto* e : findChildren<QLineEdit*>()) e->clear();
    bmiNote_->clear();
}

// whr_, shape_ and bloodPressure_ stay null until their panels are built, so they are written only
// if present. Once built, they are filled by buildPanel's call back into this method.
void BodyStateOverview::showRecord(const history::BodyStateRecord& r) {
    shown_ = r;
    bindShow(bound_, r, units_);
    age_->setText(qs(history::valueText(PV::Age, r[PV::Age], units_)));
    // A gender of 1 shows Male; any other value shows Female.
    genderBox_->setText(gender_ == 1 ? Tr::tr("Male") : Tr::tr("Female"));
    // One height value gives three texts: metres, feet and inches.
    const auto h = history::heightTexts(r[PV::Height]);
    heightM_->setText(qs(h.metres));
    heightFt_->setText(qs(h.feet));
    heightIn_->setText(qs(h.inches));
    const auto i = history::recordIndicators(r, gender_, units_);
    lbm_->setText(qs(i.lbm));
    bmi_->setText(qs(i.bmi));
    bmiNote_->setText(qs(i.bmiNote));
    if (whr_) whr_->setText(qs(i.whr));
    if (shape_) shape_->setText(qs(i.shape));
    if (bloodPressure_) bloodPressure_->setText(bloodPressureText(r, units_));
}

// ---------------------------------------------------------------- the page

BodyStateListPage::BodyStateListPage(QWidget* parent, const HistorySource& source)
    : ResultPage(parent, source, kName, Tr::tr("Detailed Body State History"), "BodyState") {
    // The units come from the run's settings: metric, and cholesterol in mmol. The targets,
    // including gender, come from the user's profile.
    units_ = {source.run.settings.metric, source.run.settings.cholMmol};
    targets_ = history::bodyTargets(source.user.profile());
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(0, 0, 0, 0);
    auto* datesCol = new QVBoxLayout();
    datesCol->addWidget(headingLabel(body_, "LabelBodyStateDates", Tr::tr("Date"), true));
    // Each row of the date list is the record's day, formatted as day, month, year.
    records_ = new RowsModel<history::BodyStateRecord>(
        [](const history::BodyStateRecord& r) { return qs(base::formatDay(r.day, base::DateStyle::DayMonYear)); }, this);
    dates_ = rowList(body_, "ListBodyStateDates", records_);
    dates_->setFixedWidth(110);
    datesCol->addWidget(dates_);
    // Shown under the list in place of dates when open finds no records for the period.
    empty_ = new QLabel(history::kBodyStateEmpty, body_);
    empty_->setObjectName("LabelBodyStateEmpty");
    setRole(empty_, Role::Alert);
    empty_->setWordWrap(true);
    empty_->setFixedWidth(110);
    empty_->hide();
    datesCol->addWidget(empty_);
    row->addLayout(datesCol);

    auto* right = new QVBoxLayout();
    right->setSpacing(4);
    auto* buttons = new QGridLayout();
    buttons->setHorizontalSpacing(6);
    buttons->setVerticalSpacing(4);
    const auto& p = source.user.profile();
    struct Opt {
        const char* name;
        const char* caption;
        const char* off;
        bool shown;
    };
    // The order of this array gives the Option values. Button i calls showOption(Option(i)), and
    // the stack index equals the Option value. Four buttons per row puts the eight options in two
    // rows.
    const Opt opts[kOptions] = {
        {"AdvGlowButtonBodyOverview", QT_TRANSLATE_NOOP("Kestrova", "Body State\nOverview"), "", true},
        {"AdvGlowButtonBodyWeight", QT_TRANSLATE_NOOP("Kestrova", "Body Weight\nHistory"), "", true},
        {"AdvGlowButtonBodyFat", QT_TRANSLATE_NOOP("Kestrova", "Body Fat\nHistory"), "", true},
        {"AdvGlowButtonBodyMeasures", QT_TRANSLATE_NOOP("Kestrova", "Body Measures\nHistory"), QT_TRANSLATE_NOOP("Kestrova", "Measures\nOff"), p.groupShown(users::Group::Measures)},
        {"AdvGlowButtonBodyCardio", QT_TRANSLATE_NOOP("Kestrova", "Cardio\nHistory"), QT_TRANSLATE_NOOP("Kestrova", "Cardio\nOff"), p.groupShown(users::Group::Cardio)},
        {"AdvGlowButtonBodyCholesterol", QT_TRANSLATE_NOOP("Kestrova", "Cholesterol\nHistory"), QT_TRANSLATE_NOOP("Kestrova", "Cholesterol\nOff"), p.groupShown(users::Group::Cholesterol)},
        {"AdvGlowButtonBodyGlucose", QT_TRANSLATE_NOOP("Kestrova", "Blood Glucose\nHistory"), QT_TRANSLATE_NOOP("Kestrova", "Blood Glucose\nOff"), p.groupShown(users::Group::Glucose)},
        {"AdvGlowButtonBodyFitness", QT_TRANSLATE_NOOP("Kestrova", "Fitness\nHistory"), QT_TRANSLATE_NOOP("Kestrova", "Fitness\nOff"), p.groupShown(users::Group::Fitness)},
    };
    for (int i = 0; i < kOptions; ++i) {
        auto* b = choiceButton(body_, opts[i].name, Tr::tr(opts[i].shown ? opts[i].caption : opts[i].off), 46);
        b->setMinimumWidth(150);
        b->setEnabled(opts[i].shown);
        buttons->addWidget(b, i / 4, i % 4);
        optionButtons_[static_cast<std::size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { showOption(static_cast<Option>(i)); });
    }
    buttons->setColumnStretch(4, 1);
    right->addLayout(buttons);

    options_ = new QStackedWidget(body_);
    options_->setObjectName("PageControlBodyState");
    // The overview, the stack's first page, a part of its own.
    deferPart([this] {
        overview_ = new BodyStateOverview(options_, source_.user.profile(), units_);
        options_->insertWidget(0, overview_);
        options_->setCurrentIndex(static_cast<int>(option_));
    });

    right->addWidget(options_, 1);
    row->addLayout(right, 1);
    markShownPage(options_, {optionButtons_.begin(), optionButtons_.end()});

    addButtons("AdvGlowButtonWeight1Export", Tr::tr("Export Body State History"), "AdvGlowButtonCloseBodyState",
               Tr::tr("Close Detailed\nBody State"));
    using history::DeleteScope;
    delete_ = {addDeleteButton("AdvGlowButtonWeightDeleteDate", Tr::tr("Delete History by Date"), int(DeleteScope::Date), 0, 1),
               addDeleteButton("AdvGlowButtonWeightDeletePrior", Tr::tr("Delete History by Date Prior"), int(DeleteScope::Prior), 1, 1),
               addDeleteButton("AdvGlowButtonWeightDeleteAll", Tr::tr("Delete All Body State History"), int(DeleteScope::All), 0, 2)};
    printHistory_ = addPrintLink("LabelPrintWeightDaily", Tr::tr("Body State History Print Preview"));
    printGraphs_ = addPrintLink("LabelPrintWeightDailyGraph", Tr::tr("Profile Graphs Print Preview"));
    connect(printHistory_, &LinkLabel::clicked, this, &BodyStateListPage::LabelPrintWeightDailyClick);
    connect(printGraphs_, &LinkLabel::clicked, this, &BodyStateListPage::LabelPrintWeightDailyGraphClick);
    // Every change of the selected date goes to recordChanged with the new row, or -1 when there
    // is none.
    onCurrentRowChanged(dates_, this, [this](int r) { recordChanged(r); });
    // Starts on the overview; the option pages are not built yet.
    showOption(Option::Overview);
}

void BodyStateListPage::buildOptionPages() {
    // The Weight page doubles as the flag that all option pages exist.
    if (pages_[static_cast<std::size_t>(Option::Weight)]) return;
    const QString mass = units_.metric ? "kg" : "lbs";
    using View = BodyOptionPage::View;
    // Pages are added to options_ in call order, so the calls below must follow the Option order
    // for stack indexes to match. A click on a chart row selects that date, which then runs
    // recordChanged.
    auto page = [&](Option o, const char* name, const QString& heading, const char* prefix, std::vector<PV> fields,
                    std::vector<View> views) {
        auto* pg = new BodyOptionPage(options_, name, heading, prefix, fields, std::move(views), units_);
        options_->addWidget(pg);
        pages_[static_cast<std::size_t>(o)] = pg;
        connect(pg, &BodyOptionPage::rowClicked, this, [this](int r) { setCurrentRow(dates_, r); });
        return pg;
    };
    auto* weight = page(Option::Weight, "PanelBodyWeightHistory", Tr::tr("Body Weight History"), "WeightHistory", {PV::Weight},
                        {{"", "", BodyChart::Weight, "ChartBodyWeight", {}}});
    // The extra weight fields go below the weight on row 0. The BMI note spans three cells of row
    // 3, row 5 is an 8-pixel gap, and the status takes row 6.
    lbm_ = weight->addField(1, 0, Tr::tr("Lean Body Mass (LBM)"), "EditWeightHistoryLBM", mass);
    bmi_ = weight->addField(2, 0, Tr::tr("Body Mass Index (BMI)"), "EditWeightHistoryBMI", "");
    bmiNote_ = new QLabel(weight);
    bmiNote_->setObjectName("LabelWeightHistoryBMINote");
    setRole(bmiNote_, Role::Note);
    weight->fieldsGrid()->addWidget(bmiNote_, 3, 0, 1, 3);
    targetWeight_ = weight->addField(4, 0, Tr::tr("Target Weight"), "EditWeightHistoryTarget", mass);
    weightStatus_ = statusLabel(weight, "LabelWeightStatus");
    weightStatus_->setMinimumSize(240, 44);
    weightStatus_->setMaximumWidth(270);
    weight->fieldsGrid()->setRowMinimumHeight(5, 8);
    weight->fieldsGrid()->addWidget(weightStatus_, 6, 0, 1, 3);

    auto* fat = page(Option::BodyFat, "PanelBodyFatHistory", Tr::tr("Body Fat History"), "BodyFatHistory", {PV::BodyFat},
                     {{"", "", BodyChart::BodyFat, "ChartBodyFat", {}}});
    targetFat_ = fat->addField(1, 0, Tr::tr("Target Body Fat"), "EditBodyFatHistoryTarget", "%");
    fatStatus_ = statusLabel(fat, "LabelBodyFatStatus");
    fatStatus_->setMinimumSize(240, 44);
    fatStatus_->setMaximumWidth(270);
    fat->fieldsGrid()->setRowMinimumHeight(2, 8);
    fat->fieldsGrid()->addWidget(fatStatus_, 3, 0, 1, 3);

    auto* measures = page(Option::Measures, "PanelBodyMeasuresHistory", Tr::tr("Body Measures History"), "MeasuresHistory",
                          {PV::Chest, PV::Waist, PV::Hips, PV::UpperArm, PV::ForeArm, PV::UpperLeg, PV::LowerLeg,
                           PV::Neck, PV::Wrists, PV::Ankles},
                          {{Tr::tr("Torso Profile"), "AdvGlowButtonTorsoProfile", BodyChart::Torso, "ChartBodyTorso", {}},
                           {Tr::tr("Limbs Profile"), "AdvGlowButtonLimbsProfile", BodyChart::Limbs, "ChartBodyLimbs", {}},
                           {Tr::tr("Joints Profile"), "AdvGlowButtonJointsProfile", BodyChart::Joints, "ChartBodyJoints", {}}});
    // nextRow is 10 after the ten measures, so WHR lands on row 10 and body shape on row 11.
    whr_ = measures->addField(measures->nextRow(), 0, Tr::tr("Waist/Hips Ratio"), "EditMeasuresHistoryWHR", "");
    shape_ = measures->addField(measures->nextRow() + 1, 0, Tr::tr("Body Shape"), "EditMeasuresHistoryShape", "");

    // Cardio has no shared fields. Its blood pressure box is filled by showOnOptions, and the
    // heart rate on row 1 is bound.
    auto* cardio = page(Option::Cardio, "PanelCardioHistory", Tr::tr("Cardio History"), "CardioHistory", {},
                        {{Tr::tr("Blood Pressure Profile"), "AdvGlowButtonBPProfile", BodyChart::BloodPressure, "ChartBodyBP", {}},
                         {Tr::tr("Heart Rate Profile"), "AdvGlowButtonHRProfile", BodyChart::HeartRate, "ChartBodyHR", {}}});
    bloodPressure_ = cardio->addField(0, 0, Tr::tr("Blood Pressure"), "EditCardioHistoryBP", Tr::tr("mm Hg"), 90);
    cardio->addValue(1, 0, PV::HR);

    page(Option::Cholesterol, "PanelCholesterolHistory", Tr::tr("Cholesterol History"), "CholesterolHistory",
         {PV::CholTotal, PV::CholHDL, PV::CholLDL, PV::CholTri},
         {{"", "", BodyChart::Cholesterol, "ChartBodyCholesterol", {}}});
    page(Option::Glucose, "PanelGlucoseHistory", Tr::tr("Blood Glucose History"), "GlucoseHistory",
         {PV::GlucFast, PV::GlucMeal, PV::GlucExer}, {{"", "", BodyChart::Glucose, "ChartBodyGlucose", {}}});
    std::vector<View> fitnessViews;
    // One fitness view per fitness category: its caption, a button and a chart named from the
    // category's stem, its chart kind, and its values as the view's fields.
    for (const auto& c : history::fitnessCategories())
        fitnessViews.push_back({c.caption, QString("AdvGlowButtonFitness") + c.stem, c.chart,
                                QString("ChartFitness") + c.stem, c.values});
    page(Option::Fitness, "PanelFitnessHistory", Tr::tr("Fitness History"), "FitnessHistory", {}, std::move(fitnessViews));

    // The widest value column over all pages becomes every page's width, so the charts line up
    // when the user switches options.
    int fieldsWidth = 0;
    for (BodyOptionPage* p : pages_)
        if (p) fieldsWidth = std::max(fieldsWidth, p->fieldsWidth());
    for (BodyOptionPage* p : pages_)
        if (p) p->setFieldsWidth(fieldsWidth);
    for (BodyOptionPage* p : pages_)
        if (p) {
            // In the look of the page before it shows anything, as if built with it.
            p->ensurePolished();
            // The records loaded before the pages existed are given to them now; otherwise their
            // charts would stay empty until the next open.
            p->setRecords(records_->rows(), targets_);
        }
    // Fills the new pages with the date that is already selected.
    showOnOptions(currentRow(dates_));
}

void BodyStateListPage::LabelPrintWeightDailyClick() {
    // Clicks are ignored while the link is disabled, which open does when the period has no
    // records.
    if (!printHistory_->isEnabled()) return;
    BoxMessages messages(window());
    openReport(printed().bodyStateHistoryReport(period_, reportUser(), messages));
}

void BodyStateListPage::LabelPrintWeightDailyGraphClick() {
    if (!printGraphs_->isEnabled()) return;
    BoxMessages messages(window());
    // Builds the graphs report for the open period and user; its messages go to boxes over this
    // window.
    openReport(printed().bodyStateGraphsReport(period_, reportUser(), messages));
}

BodyOptionPage* BodyStateListPage::optionPage(Option option) const { return pages_[static_cast<std::size_t>(option)]; }

bool BodyStateListPage::open(const history::HistoryPeriod& period) {
    std::vector<history::BodyStateRecord> records;
    try {
        // An exception while reading is logged and shown as a warning. The method then returns
        // false and leaves the previous rows in place.
        records = source_.records.bodyStateRecords(period.dayFrom, period.dayTo);
    } catch (const std::exception& cause) {
        base::logCause(cause);
        BoxMessages(window()).warn(history::kBodyStateHistoryFailure);
        return false;
    }
    records_->setRows(std::move(records));
    period_ = period;
    // The period remembers how many days have data: one per loaded record.
    period_.dataDays = static_cast<int>(records_->rows().size());
    showPeriod(period_, period_.dataDays);
    for (BodyOptionPage* p : pages_)
        if (p) p->setRecords(records_->rows(), targets_);
    const bool any = !records_->rows().empty();
    empty_->setVisible(!any);
    // Nothing listed, nothing to delete by date nor to print.
    for (auto* b : delete_) b->setEnabled(any);
    printHistory_->setEnabled(any);
    printGraphs_->setEnabled(any);
    showOption(Option::Overview);
    // Each open goes back to the overview and its Body Mass category.
    overview_->showCategory(BodyStateOverview::Category::BodyMass);
    if (any) {
        // Selecting row 0 with the selection signals blocked keeps recordChanged from running
        // twice; it runs once, just below.
        const QSignalBlocker quiet(dates_->selectionModel());
        setCurrentRow(dates_, 0);
    }
    // -1 stands for no row, so with no records the overview and pages are cleared.
    recordChanged(any ? 0 : -1);
    return true;
}

void BodyStateListPage::showOption(Option option) {
    // The first option other than the overview builds all option pages.
    if (option != Option::Overview) buildOptionPages();
    option_ = option;
    options_->setCurrentIndex(static_cast<int>(option));
    // Deleting and exporting go with the overview and the body weight only.
    const bool actions = option == Option::Overview || option == Option::Weight;
    export_->setVisible(actions);
    for (auto* b : delete_) b->setVisible(actions);
}

void BodyStateListPage::recordChanged(int row) {
    const history::BodyStateRecord* record = records_->at(row);
    // No record at that row clears the overview's fields and forgets its record.
    if (!record) overview_->clear();
    else overview_->showRecord(*record);
    showOnOptions(row);
}

void BodyStateListPage::showOnOptions(int row) {
    // Nothing to do until the option pages exist; buildOptionPages calls this once they do.
    if (!pages_[static_cast<std::size_t>(Option::Weight)]) return;
    const history::BodyStateRecord* record = records_->at(row);
    if (!record) {
        // No record: every value field of the options empty, no status.
        for (BodyOptionPage* p : pages_)
            if (p) p->clear();
        bmiNote_->hide();
        // Both status labels get empty text with no colour.
        for (QLabel* l : {weightStatus_, fatStatus_}) showStatus(l, "", history::StatusColour::None);
        return;
    }
    const history::BodyStateRecord& r = *record;
    for (BodyOptionPage* p : pages_)
        if (p) p->showRecord(r, row);
    // These indicators use the gender from the targets, while the overview uses the profile's
    // gender.
    const auto i = history::recordIndicators(r, targets_.gender, units_);
    lbm_->setText(qs(i.lbm));
    bmi_->setText(qs(i.bmi));
    bmiNote_->setText(qs(i.bmiNote));
    bmiNote_->setVisible(!i.bmiNote.empty());
    whr_->setText(qs(i.whr));
    shape_->setText(qs(i.shape));
    bloodPressure_->setText(bloodPressureText(r, units_));
    targetWeight_->setText(qs(history::valueText(PV::Weight, targets_.targetWeightKg, units_)));
    targetFat_->setText(qs(history::valueText(PV::BodyFat, targets_.targetBodyFat, units_)));
    // The record's weight is compared with the target weight under the metric flag, and the body
    // fat with its target. Each result gives a text and a colour.
    const auto ws = history::weightStatus(r[PV::Weight], targets_.targetWeightKg, units_.metric);
    const auto fs = history::bodyFatStatus(r[PV::BodyFat], targets_.targetBodyFat);
    showStatus(weightStatus_, ws.text, ws.colour);
    showStatus(fatStatus_, fs.text, fs.colour);
}

int BodyStateListPage::selectedDay() const {
    const history::BodyStateRecord* record = records_->at(currentRow(dates_));
    // 0 when no date is selected.
    return record ? record->day : 0;
}

QWidget* BodyStateListPage::focusList() const { return dates_; }

history::ExportTable BodyStateListPage::exportTable() const {
    // Reads the export from the records source for the open period's days, in the page's units,
    // not from the rows already in the list.
    return source_.records.bodyStateAllExport(period_.dayFrom, period_.dayTo, units_);
}

} // namespace kestrova::gui
