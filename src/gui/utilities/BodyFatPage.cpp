/*
 * Builds the skinfold body fat calculator. The left side holds a panel with the user's name,
 * gender, age and weight, three skinfold boxes, a calculate button, the percentage and lean mass
 * results, an update button and a close button; the right side holds the measuring notes. Each
 * skinfold box is registered with EntryBoxes: its read callback parses the text into sites_, and
 * its show callback formats the value back into the box. prepare disables the update button and
 * sets the location notes for the profile's gender. start fills in the user's data and empties the
 * boxes, sites_ and the results. The update button is enabled only after a calculation succeeds,
 * and a changed box disables it again.
 */
#include "gui/utilities/BodyFatPage.h"

#include "base/Numbers.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/common/EntryBoxes.h"
#include "gui/utilities/PageParts.h"
#include "session/RunSettings.h"
#include "session/LoggedInUser.h"
#include "utilities/BodyFat.h"
#include "utilities/Energy.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kestrova::gui {

using namespace utilities_pages;
namespace ut = kestrova::utilities;
using PV = users::ProfileValue;

BodyFatPage::BodyFatPage(const session::RunSettings& run, session::LoggedInUser& user, QWidget* parent)
    : QWidget(parent), run_(run), user_(user) {
    setObjectName("PageBodyFat");
    boxes_ = new EntryBoxes(this, this);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(24, 16, 24, 16);
    outer->setSpacing(20);

    // Left: the user, the skinfolds, the calculation and its results.
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    auto* who = panel(this, "PanelBodyFatUser");
    auto* whoGrid = new QGridLayout(who);
    whoGrid->setContentsMargins(14, 10, 14, 10);
    whoGrid->setVerticalSpacing(4);
    whoGrid->addWidget(caption(Tr::tr("Body Fat Calculated For:"), who), 0, 0);
    userName_ = valueLabel("LabelBodyFatUserName", who);
    whoGrid->addWidget(userName_, 0, 1, 1, 2);
    whoGrid->addWidget(caption(Tr::tr("Gender:"), who), 1, 0);
    gender_ = valueLabel("LabelBodyFatGender", who);
    whoGrid->addWidget(gender_, 1, 1, 1, 2);
    whoGrid->addWidget(caption(Tr::tr("Age:"), who), 2, 0);
    age_ = valueLabel("LabelBodyFatAge", who);
    whoGrid->addWidget(age_, 2, 1, 1, 2);
    whoGrid->addWidget(caption(Tr::tr("Body Weight:"), who), 3, 0);
    weight_ = valueLabel("LabelBodyFatWeight", who);
    weightUnit_ = caption(QString(), who, "LabelBodyFatWeightUnit");
    whoGrid->addWidget(weight_, 3, 1);
    whoGrid->addWidget(weightUnit_, 3, 2);
    whoGrid->setColumnStretch(2, 1);
    left->addWidget(who);

    auto* skinfolds = new QGroupBox(Tr::tr("Skinfold Measurements (mm)"), this);
    skinfolds->setObjectName("GroupBoxSkinfolds");
    auto* siteGrid = new QGridLayout(skinfolds);
    siteGrid->setHorizontalSpacing(10);
    // One row per skinfold site. The loop bound comes from siteEdits_, which has three entries
    // like sites_ and siteLabels_, so index i addresses the same site in all three arrays.
    for (std::size_t i = 0; i < siteEdits_.size(); ++i) {
        const int row = static_cast<int>(i);
        // Object names count from 1, giving LabelSkinfold1 to LabelSkinfold3 to go with
        // EditSkinfold1 to EditSkinfold3.
        siteLabels_[i] = caption(QString(), skinfolds, ("LabelSkinfold" + std::to_string(i + 1)).c_str());
        siteLabels_[i]->setMinimumWidth(150);
        auto* edit = new QLineEdit(skinfolds);
        edit->setObjectName(QString("EditSkinfold%1").arg(i + 1));
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(90);
        siteEdits_[i] = edit;
        siteGrid->addWidget(siteLabels_[i], row, 0);
        siteGrid->addWidget(edit, row, 1);
        siteGrid->addWidget(caption("mm", skinfolds), row, 2);
        boxes_->add(
            edit,
            [this, i](std::string_view text) {
                // A box left empty keeps nothing; the calculation reads it as 0.
                double value = 0;
                // Only non-blank text is parsed. A refused parse returns before sites_ or the
                // results are touched, so the last accepted value for this site stays stored.
                if (!base::trimmed(text).empty()) {
                    const auto v = ut::readSkinfold(text);
                    if (!v) return users::EntryOutcome{false, users::kOnlyNumbersWarning};
                    value = *v;
                }
                // A result the boxes no longer show cannot be saved to the profile.
                if (value != sites_[i]) clearResults();
                sites_[i] = value;
                return users::EntryOutcome{};
            },
            [this, i] {
                // Only a non-empty box is rewritten, to one decimal: a typed 12 comes back as
                // 12.0. An empty box stays empty, so the next read still treats it as blank.
                if (!siteEdits_[i]->text().trimmed().isEmpty())
                    boxes_->show(siteEdits_[i], qs(base::fixed(sites_[i], 1)));
            });
    }
    siteGrid->setColumnStretch(3, 1);
    // Enter moves the focus from the first box to the second and from the second to the third; for
    // the third box this handler does nothing.
    boxes_->onEnter = [this](QLineEdit* e) {
        if (e == siteEdits_[0]) siteEdits_[1]->setFocus(Qt::TabFocusReason);
        else if (e == siteEdits_[1]) siteEdits_[2]->setFocus(Qt::TabFocusReason);
    };
    left->addWidget(skinfolds);

    auto* calculate = makeGlowButton(this, "AdvGlowButtonCalculateBodyFat", Tr::tr("Calculate\nBody Fat %"), "green");
    calculate->setMinimumWidth(200);
    left->addWidget(calculate, 0, Qt::AlignLeft);

    auto* results = new QGroupBox(Tr::tr("Calculated Results"), this);
    results->setObjectName("GroupBoxBodyFatResults");
    auto* resultGrid = new QGridLayout(results);
    resultGrid->setHorizontalSpacing(10);
    resultGrid->addWidget(caption(Tr::tr("Percent Body Fat"), results), 0, 0);
    percentResult_ = valueLabel("LabelBodyFatResult", results);
    percentResult_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    percentResult_->setMinimumWidth(70);
    resultGrid->addWidget(percentResult_, 0, 1);
    resultGrid->addWidget(caption("%", results), 0, 2);
    resultGrid->addWidget(caption(Tr::tr("Lean Body Mass"), results), 1, 0);
    leanResult_ = valueLabel("LabelLeanBodyMassResult", results);
    leanResult_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resultGrid->addWidget(leanResult_, 1, 1);
    leanUnit_ = caption(QString(), results, "LabelLeanBodyMassUnit");
    resultGrid->addWidget(leanUnit_, 1, 2);
    resultGrid->setColumnStretch(3, 1);
    left->addWidget(results);

    // Kept as a member because clearResults and the calculate handler switch it on and off.
    update_ = makeGlowButton(this, "AdvGlowButtonUpdateBodyFat", Tr::tr("Update User Profile with Calculated Body Fat"));
    left->addWidget(update_);
    left->addStretch();
    auto* close = makeGlowButton(this, "AdvGlowButtonCloseBodyFat", Tr::tr("Close\nCalculator"), "red");
    close->setMinimumWidth(200);
    left->addWidget(close, 0, Qt::AlignLeft);
    outer->addLayout(left, 0);

    // Right: how to measure.
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    auto* notesPanel = panel(this, "PanelSkinfoldNotes");
    auto* notesBox = new QVBoxLayout(notesPanel);
    notesBox->setContentsMargins(14, 10, 14, 10);
    notesBox->setSpacing(14);
    // The texts keep their own line breaks, so they are not wrapped again.
    auto* notes = note(qs(ut::kSkinfoldNotes), notesPanel, "LabelSkinfoldNotes");
    locations_ = note(QString(), notesPanel, "LabelSkinfoldLocations");
    for (QLabel* l : {notes, locations_}) {
        l->setWordWrap(false);
        setRole(l, Role::SmallNote);
    }
    notesBox->addWidget(notes);
    notesBox->addWidget(locations_);
    notesBox->addStretch();
    right->addWidget(notesPanel, 1);
    outer->addLayout(right, 1);

    connect(calculate, &QPushButton::clicked, this, &BodyFatPage::AdvGlowButtonCalculateBodyFatClick);
    connect(update_, &QPushButton::clicked, this, &BodyFatPage::AdvGlowButtonUpdateBodyFatClick);
    connect(close, &QPushButton::clicked, this, &BodyFatPage::closeClicked);
}

void BodyFatPage::prepare() {
    // The update stays off until a calculation succeeds. The location notes depend only on the
    // profile's gender.
    update_->setEnabled(false);
    const int gender = user_.profile().gender;
    locations_->setText(qs(ut::skinfoldLocations(gender)));
}

void BodyFatPage::start() {
    const auto& p = user_.profile();
    const bool metric = run_.settings.metric;
    userName_->setText(qs(user_.name()));
    gender_->setText(qs(ut::genderText(p.gender)));
    // Age is rounded to the nearest whole number, so 34.6 shows as 35. The calculate handler
    // rounds it the same way before passing it on.
    age_->setText(QString::number(std::lround(p[PV::Age])));
    weight_->setText(qs(ut::weightText(p[PV::Weight], metric)));
    weightUnit_->setText(qs(ut::weightUnit(metric)));
    // Lean mass is labelled with the same unit as the body weight, taken from the metric setting.
    leanUnit_->setText(qs(ut::weightUnit(metric)));
    for (std::size_t i = 0; i < siteEdits_.size(); ++i) {
        // Site captions come from the gender's site list, indexed in the same order as the boxes.
        siteLabels_[i]->setText(qs(ut::skinfoldSites(p.gender)[i]));
        // Each box is emptied and its stored value zeroed together, so box and sites_ start in
        // step.
        boxes_->show(siteEdits_[i], QString());
        sites_[i] = 0;
    }
    // Also turns the update button off, so a result from an earlier opening cannot be saved.
    clearResults();
    siteEdits_[0]->setFocus(Qt::OtherFocusReason);
}

void BodyFatPage::clearResults() {
    percentResult_->clear();
    leanResult_->clear();
    update_->setEnabled(false);
}

void BodyFatPage::AdvGlowButtonCalculateBodyFatClick() {
    // checkAll makes every box read its text. When it returns false, the handler stops before any
    // calculation and leaves the result labels as they are.
    if (!boxes_->checkAll()) return;
    // Blank boxes are shown as 0.0 and their sites set to 0, so the user sees the value the
    // calculation uses for them.
    for (std::size_t i = 0; i < siteEdits_.size(); ++i) {
        if (!siteEdits_[i]->text().trimmed().isEmpty()) continue;
        boxes_->show(siteEdits_[i], QStringLiteral("0.0"));
        sites_[i] = 0;
    }
    const auto& p = user_.profile();
    // The input bundles the gender, the age rounded as shown, the profile weight, the three site
    // values and the unit setting.
    const auto out = ut::calculateBodyFat(
        {p.gender, static_cast<int>(std::lround(p[PV::Age])), p[PV::Weight], sites_, run_.settings.metric});
    // A calculation that fails never leaves an earlier result to be saved.
    clearResults();
    // A warning is shown even when a result comes back. Only a missing result returns here,
    // leaving the labels empty and the update off.
    if (!out.warning.empty()) BoxMessages(this).warn(out.warning);
    if (!out.result) return;
    // percent_ keeps the number itself for the profile update, while the label shows it through
    // percentText.
    percent_ = out.result->percent;
    percentResult_->setText(qs(ut::percentText(out.result->percent)));
    // Lean mass is shown to one decimal.
    leanResult_->setText(qs(base::fixed(out.result->leanMass, 1)));
    update_->setEnabled(true);
}

void BodyFatPage::AdvGlowButtonUpdateBodyFatClick() {
    BoxMessages messages(this);
    // The profile store writes percent_, the value of the last successful calculation; its
    // messages appear as message boxes over this page.
    user_.profileStore().updateBodyFat(percent_, messages);
}

} // namespace kestrova::gui
