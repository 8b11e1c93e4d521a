/*
 * Builds and runs the user profile page: a key parameters box (name, gender, age, height in metres
 * or feet and inches), the parameter groups of body values, and a targets column with the activity
 * level, the macro-nutrient ratio and the daily energy target. Every number box is registered with
 * one shared EntryBoxes, together with a function that writes the typed text into the bound
 * profile field and a follow-up that redraws the boxes that depend on it. open() binds a login
 * session's profile and fills every box. Nothing is written to the profile until then, because
 * each writer and click handler checks profile_ first. Enter in any registered box goes to
 * enterFrom, and Enter on the radio buttons goes to eventFilter; together they give the page one
 * reading-order focus path.
 */
#include "gui/users/ProfilePage.h"

#include "session/RunSettings.h"
#include "gui/common/CoreText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/common/EntryBoxes.h"
#include "gui/users/ParameterGroups.h"
#include "gui/common/RadioGroup.h"
#include "users/Diet.h"
#include "session/Login.h"

#include <QGridLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kestrova::gui {

using users::Box;
using PV = users::ProfileValue;

namespace {

// A right-aligned box for numbers, at most width pixels wide (80 unless given).
QLineEdit* numberEdit(const char* name, QWidget* parent, int width = 80) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(width);
    return e;
}

// Collects the caption of each table item in table order, so radio index i stands for the table's
// i-th item.
QStringList captions(const auto& table) {
    QStringList out;
    for (const auto& item : table) out << item.caption;
    return out;
}

} // namespace

ProfilePage::ProfilePage(const session::RunSettings& run, QWidget* parent) : QWidget(parent), run_(run) {
    setObjectName("Profile");
    boxes_ = new EntryBoxes(this, this);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 8);
    outer->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    helpHeading_ = new QLabel(this);
    helpHeading_->setObjectName("LabelProfileHelpHeading");
    setRole(helpHeading_, Role::Subheading);
    helpHeading_->setWordWrap(true);
    auto* help = new QLabel(
        Tr::tr("Enter your values in either unit: the partner box follows when you leave a box. Enter moves on; the "
        "group buttons show the other parameters. Leave unused values at zero."),
        this);
    help->setObjectName("LabelProfileHelp");
    help->setWordWrap(true);
    setRole(help, Role::Note);
    left->addWidget(buildKey());
    groups_ = new ParameterGroups(ParameterGroups::Kind::Profile, run_, boxes_, this);
    left->addWidget(groups_, 1);
    outer->addLayout(left, 3);
    // buildTargets must run before the help is placed, because it creates targetsHelp_.
    QWidget* targets = buildTargets();
    // The help sits in the targets column, right below the targets: the left column needs all
    // of its height for the body measures.
    targetsHelp_->insertWidget(0, help);
    // Both are inserted at index 0, so the heading ends up above the help text and both sit above
    // the stretch.
    targetsHelp_->insertWidget(0, helpHeading_);
    outer->addWidget(targets, 2);

    // Set after every box is registered; Enter in any box handed to boxes_ ends up in enterFrom.
    boxes_->onEnter = [this](QLineEdit* e) { enterFrom(e); };
}

QWidget* ProfilePage::buildKey() {
    key_ = new QGroupBox(Tr::tr("Key Parameters"), this);
    key_->setObjectName("GroupBoxKeyParameters");
    auto* grid = new QGridLayout(key_);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    name_ = new QLineEdit(key_);
    name_->setObjectName("EditName");
    name_->setReadOnly(true);
    name_->setMaxLength(30);
    grid->addWidget(new QLabel(Tr::tr("Name"), key_), 0, 0);
    grid->addWidget(name_, 0, 1, 1, 3);
    gender_ = new RadioGroup("RadioGroupGender", Tr::tr("Gender"), {Tr::tr("Male"), Tr::tr("Female")}, key_, 2);
    grid->addWidget(gender_, 0, 4, 2, 3);
    // The radio index is 0-based and the stored gender 1-based: "Female" at index 1 stores 2.
    // Clicks before open() are ignored.
    connect(gender_, &RadioGroup::itemChosen, this, [this](int index) {
        if (profile_) profile_->gender = index + 1;
    });

    // The optional third argument narrows the box: 60 pixels for age, against the default 80.
    age_ = numberEdit("EditAge", key_, 60);
    grid->addWidget(new QLabel(Tr::tr("Age"), key_), 1, 0);
    grid->addWidget(age_, 1, 1);
    grid->addWidget(new QLabel(Tr::tr("years"), key_), 1, 2);

    metres_ = numberEdit("EditHeightMeters", key_);
    feet_ = numberEdit("EditHeightFeet", key_, 50);
    inches_ = numberEdit("EditHeightInches", key_, 60);
    grid->addWidget(new QLabel(Tr::tr("Height"), key_), 2, 0);
    grid->addWidget(metres_, 2, 1);
    grid->addWidget(new QLabel("m", key_), 2, 2);
    auto* imperial = new QHBoxLayout;
    imperial->setSpacing(6);
    imperial->addWidget(feet_);
    imperial->addWidget(new QLabel("ft", key_));
    imperial->addWidget(inches_);
    imperial->addWidget(new QLabel("in", key_));
    imperial->addStretch();
    grid->addLayout(imperial, 2, 3, 1, 4);
    grid->setColumnStretch(6, 1);

    // Registers a key box. The writer turns the text into the profile value through applyEntry, or
    // returns an empty outcome when no profile is bound. The follow-up redraws all four key boxes
    // so the partner units follow, and a height change recomputes only the BMI indicator.
    auto bind = [this](QLineEdit* e, PV v, Box box) {
        boxes_->add(
            e,
            [this, v, box](std::string_view text) {
                return profile_ ? users::applyEntry(*profile_, v, box, text) : users::EntryOutcome{};
            },
            [this, v] {
                showKeyBoxes(false);
                if (v == PV::Height) groups_->showIndicators(true, false, false);
            });
    };
    bind(age_, PV::Age, Box::Metric);
    bind(metres_, PV::Height, Box::Metric);
    // The three height boxes share PV::Height and differ only in Box, so each writes the one
    // height value from its own unit.
    bind(feet_, PV::Height, Box::Partner);
    bind(inches_, PV::Height, Box::Inches);
    // Lets eventFilter catch Enter on the gender buttons and move on to the age box.
    for (int i = 0; i < gender_->count(); ++i) gender_->button(i)->installEventFilter(this);
    return key_;
}

QWidget* ProfilePage::buildTargets() {
    auto* column = new QWidget(this);
    column->setObjectName("PanelTargets");
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);

    activity_ = new RadioGroup("RadioGroupActivityLevel", Tr::tr("Select General Physical Activity Level"),
                               captions(users::kActivityLevels), column, 4);
    connect(activity_, &RadioGroup::itemChosen, this, &ProfilePage::RadioGroupActivityLevelClick);
    // The same for the activity buttons; eventFilter sends Enter on to an energy box.
    for (int i = 0; i < activity_->count(); ++i) activity_->button(i)->installEventFilter(this);
    v->addWidget(activity_);

    activityEnergy_ = new QWidget(column);
    activityEnergy_->setObjectName("PanelDailyActivity");
    auto* ae = new QGridLayout(activityEnergy_);
    ae->setContentsMargins(4, 0, 4, 0);
    activityKcal_ = numberEdit("EditDailyActivityKcal", activityEnergy_);
    activityKj_ = numberEdit("EditDailyActivityKJ", activityEnergy_);
    ae->addWidget(new QLabel(Tr::tr("Estimated Daily Energy Requirement:"), activityEnergy_), 0, 0, 1, 4);
    ae->addWidget(activityKcal_, 1, 0);
    ae->addWidget(new QLabel(Tr::tr("Calories (kCal)"), activityEnergy_), 1, 1);
    ae->addWidget(activityKj_, 1, 2);
    ae->addWidget(new QLabel("kJ", activityEnergy_), 1, 3);
    ae->setColumnStretch(4, 1);
    v->addWidget(activityEnergy_);

    diet_ = new RadioGroup("RadioGroupUserDiet", Tr::tr("Target Macro-Nutrient Energy Ratio"), captions(users::kDietRatios),
                           column);
    connect(diet_, &RadioGroup::itemChosen, this, &ProfilePage::RadioGroupUserDietClick);
    v->addWidget(diet_);

    ratioPanel_ = new QFrame(column);
    ratioPanel_->setObjectName("PanelUserRatio");
    ratioPanel_->setProperty("panel", true);
    auto* rp = new QGridLayout(ratioPanel_);
    rp->setContentsMargins(8, 6, 8, 6);
    rp->addWidget(new QLabel(Tr::tr("Selected Macro-Nutrient Ratio:"), ratioPanel_), 0, 0, 1, 3);
    carb_ = numberEdit("EditCarb", ratioPanel_, 60);
    prot_ = numberEdit("EditProt", ratioPanel_, 60);
    fat_ = numberEdit("EditFat", ratioPanel_, 60);
    int col = 0;
    // Each share gets a column, 0 to 2, with its box on grid row 1 and its caption on row 2.
    for (auto [edit, text] : {std::pair{carb_, Tr::tr("% Net Carb")}, {prot_, Tr::tr("% Protein")}, {fat_, Tr::tr("% Fat")}}) {
        rp->addWidget(edit, 1, col);
        rp->addWidget(new QLabel(text, ratioPanel_), 2, col++);
    }
    ratioAccept_ = makeGlowButton(ratioPanel_, "AdvGlowButtonRatioAccept", Tr::tr("Accept"), "green");
    ratioCancel_ = makeGlowButton(ratioPanel_, "AdvGlowButtonRatioCancel", Tr::tr("Cancel"), "red");
    ratioChange_ = makeGlowButton(ratioPanel_, "AdvGlowButtonRatioChange", Tr::tr("Change..."));
    // The buttons stand beside the shares: below them the targets column would run out of
    // height while the ratio is edited.
    auto* rb = new QVBoxLayout;
    rb->setSpacing(4);
    for (QPushButton* b : {ratioAccept_, ratioCancel_, ratioChange_}) {
        setRole(b, Role::Compact);
        // Appends to the button's current style sheet, so the rules makeGlowButton set stay and
        // only the height and padding are overridden.
        b->setStyleSheet(b->styleSheet() + "QPushButton { min-height: 20px; padding-top: 3px; padding-bottom: 3px; }");
        rb->addWidget(b);
    }
    // The button column takes grid column 3, spanning rows 0 to 2, beside the shares.
    rp->addLayout(rb, 0, 3, 3, 1, Qt::AlignVCenter);
    connect(ratioAccept_, &QPushButton::clicked, this, &ProfilePage::AdvGlowButtonRatioAcceptClick);
    connect(ratioCancel_, &QPushButton::clicked, this, &ProfilePage::AdvGlowButtonRatioCancelClick);
    connect(ratioChange_, &QPushButton::clicked, this, &ProfilePage::AdvGlowButtonRatioChangeClick);
    v->addWidget(ratioPanel_);

    target_ = new QGroupBox(Tr::tr("Target Daily Energy Intake"), column);
    target_->setObjectName("GroupBoxTargetEnergy");
    auto* te = new QGridLayout(target_);
    energyKcal_ = numberEdit("EditDailyEnergyKcal", target_);
    energyKj_ = numberEdit("EditDailyEnergyKj", target_);
    te->addWidget(energyKcal_, 0, 0);
    te->addWidget(new QLabel(Tr::tr("Calories (kCal)"), target_), 0, 1);
    te->addWidget(energyKj_, 0, 2);
    te->addWidget(new QLabel("kJ", target_), 0, 3);
    te->setColumnStretch(4, 1);
    v->addWidget(target_);

    accept_ = makeGlowButton(column, "AdvGlowButtonUserAccept", Tr::tr("Accept, Save\nand Log In"), "green");
    close_ = makeGlowButton(column, "AdvGlowButtonUserCancel", Tr::tr("Close"), "red");
    setButtonHeight(accept_, 46);
    setButtonHeight(close_, 46);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept_);
    buttons->addWidget(close_);
    // The help, the print link and the buttons in tight steps: the column has no height to spare,
    // the ratio choices above need all of theirs. The help comes first and the free height
    // after it, so a hidden ratio panel leaves no gap between the targets.
    auto* print = new LinkLabel("LabelPrintUserDetails", Tr::tr("User Profile Print Preview"), column);
    targetsHelp_ = new QVBoxLayout;
    targetsHelp_->setSpacing(0);
    // The stretch comes first; the help inserted at index 0 later lands above it.
    targetsHelp_->addStretch();
    targetsHelp_->addWidget(print, 0, Qt::AlignRight);
    targetsHelp_->addSpacing(3);
    targetsHelp_->addLayout(buttons);
    v->addLayout(targetsHelp_);
    connect(accept_, &QPushButton::clicked, this, &ProfilePage::acceptClicked);
    connect(close_, &QPushButton::clicked, this, &ProfilePage::closeClicked);
    connect(print, &LinkLabel::clicked, this, &ProfilePage::printClicked);

    // Energy boxes: either box sets the kcal value, both show it with 0 decimals.
    auto energy = [this](QLineEdit* e, users::EnergyBox kind, double users::UserProfile::*field, auto refresh) {
        boxes_->add(
            e,
            [this, kind, field](std::string_view text) {
                return profile_ ? users::applyEnergyEntry(profile_->*field, kind, text) : users::EntryOutcome{};
            },
            [this, refresh] { (this->*refresh)(false); });
    };
    energy(activityKcal_, users::EnergyBox::Kcal, &users::UserProfile::dailyActivityKcal,
           &ProfilePage::showActivityEnergy);
    energy(activityKj_, users::EnergyBox::Kj, &users::UserProfile::dailyActivityKcal, &ProfilePage::showActivityEnergy);
    energy(energyKcal_, users::EnergyBox::Kcal, &users::UserProfile::dailyEnergyKcal, &ProfilePage::showTargetEnergy);
    energy(energyKj_, users::EnergyBox::Kj, &users::UserProfile::dailyEnergyKcal, &ProfilePage::showTargetEnergy);

    // Share boxes: a refused entry shows "0".
    auto share = [this](QLineEdit* e, users::ShareBox kind, double users::UserProfile::*field) {
        boxes_->add(
            e,
            [this, kind, field](std::string_view text) {
                return profile_ ? users::applyShareEntry(profile_->*field, kind, text) : users::EntryOutcome{};
            },
            [this] { showShares(false); }, EntryBoxes::OnError::Zero);
    };
    share(carb_, users::ShareBox::Carb, &users::UserProfile::percentCarb);
    share(prot_, users::ShareBox::Prot, &users::UserProfile::percentProt);
    share(fat_, users::ShareBox::Fat, &users::UserProfile::percentFat);
    return column;
}

// Order matters: the profile pointer must be set before any show call, since each of them returns
// early without it. The radio indices are the stored 1-based codes minus one.
void ProfilePage::open(session::LoginSession& session, Purpose purpose) {
    session_ = &session;
    profile_ = &session.profile;
    name_->setText(QString::fromStdString(profile_->name));
    gender_->setItemIndex(profile_->gender - 1);
    showKeyBoxes(true);
    groups_->load(profile_);
    activity_->setItemIndex(profile_->activeCode - 1);
    showActivityEnergy(true);
    diet_->setItemIndex(profile_->dietCode - 1);
    showShares(true);
    // Opens the ratio panel in its resting state, never in edit mode, even for a user-specified
    // ratio.
    setRatioPanel(profile_->dietCode, false);
    showTargetEnergy(true);

    switch (purpose) {
    case Purpose::NewUser:
        accept_->setText(Tr::tr("Accept, Create\nUser && Log In"));
        helpHeading_->setText(Tr::tr("How to create your user profile"));
        break;
    case Purpose::LogIn:
        accept_->setText(Tr::tr("Accept, Save\nand Log In"));
        helpHeading_->setText(Tr::tr("How to update your user profile"));
        break;
    case Purpose::EditProfile:
        accept_->setText(Tr::tr("Accept,\nSave Profile"));
        helpHeading_->setText(Tr::tr("How to modify your user profile"));
        break;
    }
    // A new user starts at the gender buttons. std::max keeps the index at 0 when no gender is
    // chosen yet (index -1); other purposes start at age.
    if (purpose == Purpose::NewUser) gender_->button(std::max(0, gender_->itemIndex()))->setFocus();
    else age_->setFocus();
}

// load true fills the boxes through show, as on open(); false goes through refresh, as after an
// entry.
void ProfilePage::showKeyBoxes(bool load) {
    if (!profile_) return;
    auto put = [&](QLineEdit* e, PV v, Box box) {
        const QString text = QString::fromStdString(users::boxText(*profile_, v, box));
        if (load) boxes_->show(e, text);
        else boxes_->refresh(e, text);
    };
    put(age_, PV::Age, Box::Metric);
    put(metres_, PV::Height, Box::Metric);
    put(feet_, PV::Height, Box::Partner);
    put(inches_, PV::Height, Box::Inches);
}

// The same show or refresh choice for any single box, with force in place of load.
void ProfilePage::put(QLineEdit* edit, const std::string& text, bool force) {
    if (force) boxes_->show(edit, QString::fromStdString(text));
    else boxes_->refresh(edit, QString::fromStdString(text));
}

void ProfilePage::showActivityEnergy(bool force) {
    if (!profile_) return;
    put(activityKcal_, users::energyText(profile_->dailyActivityKcal, users::EnergyBox::Kcal), force);
    put(activityKj_, users::energyText(profile_->dailyActivityKcal, users::EnergyBox::Kj), force);
    // The activity energy boxes accept typing only for a level that activityEditable allows; for
    // the others they just show the derived value.
    const bool editable = users::activityEditable(profile_->activeCode);
    activityKcal_->setReadOnly(!editable);
    activityKj_->setReadOnly(!editable);
}

void ProfilePage::showTargetEnergy(bool force) {
    if (!profile_) return;
    put(energyKcal_, users::energyText(profile_->dailyEnergyKcal, users::EnergyBox::Kcal), force);
    put(energyKj_, users::energyText(profile_->dailyEnergyKcal, users::EnergyBox::Kj), force);
}

void ProfilePage::showShares(bool force) {
    if (!profile_) return;
    // For no specific ratio the three share boxes are emptied rather than showing the stored
    // percentages.
    const bool none = profile_->dietCode == users::kNoSpecificRatio;
    put(carb_, none ? std::string() : users::shareText(profile_->percentCarb), force);
    put(prot_, none ? std::string() : users::shareText(profile_->percentProt), force);
    put(fat_, none ? std::string() : users::shareText(profile_->percentFat), force);
}

// The ratio panel: hidden for no specific ratio, read-only for the fixed ratios, and for a
// user-specified ratio either being edited (Accept, Cancel; the rest of the page disabled)
// or accepted (Change...).
void ProfilePage::setRatioPanel(int dietCode, bool editing) {
    // The panel is hidden only for no specific ratio; the fixed ratios show it with read-only
    // shares and none of the three buttons.
    ratioPanel_->setVisible(dietCode != users::kNoSpecificRatio);
    const bool user = dietCode == users::kUserSpecifiedRatio;
    for (QLineEdit* e : {carb_, prot_, fat_}) e->setReadOnly(!(user && editing));
    ratioAccept_->setVisible(user && editing);
    ratioCancel_->setVisible(user && editing);
    ratioChange_->setVisible(user && !editing);
    // While editing, everything but the ratio panel, the help and the print link is disabled, so
    // the ratio must be accepted or cancelled before anything else.
    for (QWidget* w : std::initializer_list<QWidget*>{key_, groups_, activity_, activityEnergy_, diet_, target_, accept_,
                                                     close_})
        w->setEnabled(!editing);
    if (editing) carb_->setFocus();
}

void ProfilePage::RadioGroupActivityLevelClick(int index) {
    if (!profile_) return;
    // Stores the 1-based code and lets chooseActivityLevel update the profile before the boxes are
    // redrawn.
    users::chooseActivityLevel(*profile_, index + 1);
    showActivityEnergy(true);
    // "Other" starts empty (read as 0) until the user types an estimate.
    if (users::activityEditable(profile_->activeCode)) {
        put(activityKcal_, {}, true);
        put(activityKj_, {}, true);
    }
    // The focus moves only while the page is on screen. It goes to the kJ box under metric
    // settings and the kcal box otherwise.
    if (isVisible()) preferredEnergy(activityKcal_, activityKj_)->setFocus();
}

void ProfilePage::RadioGroupUserDietClick(int index) {
    if (!profile_) return;
    const int code = index + 1;
    users::chooseDietRatio(*profile_, code);
    showShares(true);
    // Choosing the user-specified ratio goes straight into edit mode; any other choice leaves it.
    setRatioPanel(code, code == users::kUserSpecifiedRatio);
}

void ProfilePage::AdvGlowButtonRatioAcceptClick() {
    // Checks each share box in turn and stops at the first one check refuses, keeping the panel in
    // edit mode.
    for (QLineEdit* e : {carb_, prot_, fat_})
        if (!boxes_->check(e)) return;
    // The three stored percentages are checked together. With a warning the panel stays in edit
    // mode and the focus goes back to the carb box.
    if (auto warning = users::sharesWarning(profile_->percentCarb, profile_->percentProt, profile_->percentFat)) {
        MessageBox::warning(this, coreText(*warning));
        carb_->setFocus();
        return;
    }
    setRatioPanel(users::kUserSpecifiedRatio, false);
}

void ProfilePage::AdvGlowButtonRatioCancelClick() {
    // Drops the user ratio and goes back to no specific ratio. The radio index is that code minus
    // one, the shares are emptied and the panel is hidden.
    users::cancelUserRatio(*profile_);
    diet_->setItemIndex(users::kNoSpecificRatio - 1);
    showShares(true);
    setRatioPanel(users::kNoSpecificRatio, false);
}

void ProfilePage::AdvGlowButtonRatioChangeClick() { setRatioPanel(users::kUserSpecifiedRatio, true); }

// The page is committed only when every registered box passes checkAll.
bool ProfilePage::commit() { return boxes_->checkAll(); }

void ProfilePage::bloodPressureCleared() {
    groups_->clearValue(PV::BPUpper);
    groups_->clearValue(PV::BPLower);
    // The Cardio group must be shown before the upper pressure box can take the focus.
    groups_->showGroup(users::Group::Cardio);
    groups_->edit(PV::BPUpper)->setFocus();
}

QLineEdit* ProfilePage::preferredEnergy(QLineEdit* kcal, QLineEdit* kj) const {
    // Metric settings prefer the kJ box, imperial the kcal box.
    return run_.settings.metric ? kj : kcal;
}

// Enter moves through the page in reading order; where a row has boxes in both units the
// box of the unit setting takes the focus.
void ProfilePage::enterFrom(QLineEdit* e) {
    const bool metric = run_.settings.metric;
    if (e == age_) {
        (metric ? metres_ : feet_)->setFocus();
    } else if (e == feet_) {
        inches_->setFocus();
    } else if (e == metres_ || e == inches_) {
        // After the last height box the focus goes to the first shown group row. With none it goes
        // to the chosen activity button, or the first one when nothing is chosen (index -1 clamped
        // to 0).
        if (!groups_->focusFirst()) activity_->button(std::max(0, activity_->itemIndex()))->setFocus();
    } else if (e == activityKcal_ || e == activityKj_) {
        preferredEnergy(energyKcal_, energyKj_)->setFocus();
    } else if (e == energyKcal_ || e == energyKj_) {
        // Both target energy boxes end the path at the Accept button.
        accept_->setFocus();
    } else if (e == carb_) {
        prot_->setFocus();
    } else if (e == prot_) {
        fat_->setFocus();
    } else if (e == fat_) {
        // The shares run carb, protein, fat and then the ratio Accept button.
        ratioAccept_->setFocus();
    } else if (!groups_->focusNext(e)) {
        activity_->button(std::max(0, activity_->itemIndex()))->setFocus();
    }
}

bool ProfilePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Return and Enter key presses on the watched radio buttons are consumed; every other
        // event goes to QWidget::eventFilter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (int i = 0; i < gender_->count(); ++i)
                if (watched == gender_->button(i)) {
                    age_->setFocus();
                    return true;
                }
            for (int i = 0; i < activity_->count(); ++i)
                if (watched == activity_->button(i)) {
                    // From an activity button, Enter goes to the activity energy box when that
                    // level lets the user type an estimate, and otherwise to the target energy
                    // box. Either way it picks the unit through preferredEnergy.
                    if (profile_ && users::activityEditable(profile_->activeCode))
                        preferredEnergy(activityKcal_, activityKj_)->setFocus();
                    else
                        preferredEnergy(energyKcal_, energyKj_)->setFocus();
                    return true;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kestrova::gui
