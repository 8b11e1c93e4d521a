/*
 * Edits one exercise, new or existing. startAdd or startModify loads entry_, shows the rows its
 * type uses, and refills the muscle-group and exercise selectors from the food data's catalogue
 * with their signals blocked. It then puts the entry's values in the widgets. The number boxes are
 * bound to entry_, so they read and write the same object. While the user edits, the selector
 * slots keep entry_'s muscle group, the description and the instructions in step with the choice.
 * entry() checks the boxes and copies the texts back. The accept and close buttons only raise
 * signals for the owner.
 */
#include "gui/exercise/ExerciseEditPanel.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "exercise/Reference.h"
#include "exercise/Scales.h"
#include "gui/common/CoreText.h"
#include "gui/common/WebPage.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/exercise/FieldRow.h"
#include "gui/exercise/ValueBoxes.h"
#include "session/RunSettings.h"
#include "session/FoodData.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace ex = kestrova::exercise;

namespace {
// The grid's rows of the type's fields, below the selectors and the description.
constexpr int kFirstTypeRow = 3;
} // namespace

ExerciseEditPanel::ExerciseEditPanel(const session::RunSettings& run, const session::FoodData& foods, QWidget* parent)
    : QFrame(parent), foods_(foods), metric_(run.settings.metric) {
    setObjectName("PanelExerciseEdit");
    setProperty("panel", true);
    // The helper exists before the boxes it manages; they are bound to it near the end of the
    // constructor, once they are made.
    boxes_ = new ValueBoxes(this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(7);

    // Two columns of fields with aligned captions; a field of another type hides with its caption.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);

    muscleGroups_ = new QComboBox;
    muscleGroups_->setObjectName("ComboBoxMuscleGroups");
    muscleGroups_->setMinimumWidth(220);
    exercises_ = new QComboBox;
    exercises_->setObjectName("ComboBoxExercise");
    exercises_->setMinimumWidth(300);
    exercises_->setMaxVisibleItems(16);
    // A blank placeholder shows while no exercise is selected, which is how fillExercises leaves
    // the selector (index -1).
    exercises_->setPlaceholderText(" ");
    auto* muscleRow = new FieldRow(this, "FieldMuscleGroup", Tr::tr("Muscle Group:"), kLeftCaption);
    muscleRow->add(muscleGroups_).stretch();
    exerciseRow_ = new FieldRow(this, "FieldExercise", Tr::tr("Select Exercise:"), kLeftCaption);
    // Shown for the catalogue's types only; the fields below stay where they are.
    keepPlaceWhenHidden(exerciseRow_);
    exerciseRow_->add(exercises_).stretch();
    grid->addWidget(muscleRow, 0, 0, 1, 2);
    grid->addWidget(exerciseRow_, 1, 0, 1, 2);

    activity_ = new QLineEdit;
    activity_->setObjectName("EditActivity");
    // ComboBoxExerciseSelect cuts a chosen exercise name to this same 80-character length.
    activity_->setMaxLength(80);
    auto* description = new FieldRow(this, "FieldActivity", Tr::tr("Exercise Description:"), kLeftCaption);
    description->add(activity_);
    grid->addWidget(description, 2, 0, 1, 2);

    hours_ = numberBox(this, "EditHours", 44);
    minutes_ = numberBox(this, "EditMinutes", 44);
    seconds_ = numberBox(this, "EditSeconds", 44);
    intensity_ = new QComboBox(this);
    intensity_->setObjectName("ComboBoxIntensity");
    // Items follow kIntensityNames in order, so an item's index is the intensity number entry_
    // stores.
    for (auto n : ex::kIntensityNames) intensity_->addItem(qs(n));
    speed_ = numberBox(this, "EditSpeed");
    distance_ = numberBox(this, "EditDistance");
    setsMin_ = numberBox(this, "EditSetsMin", 44);
    setsMax_ = numberBox(this, "EditSetsMax", 44);
    repsMin_ = numberBox(this, "EditRepsMin", 44);
    repsMax_ = numberBox(this, "EditRepsMax", 44);
    heartRate_ = numberBox(this, "EditHeartRate");
    weight_ = numberBox(this, "EditWeight");
    // No suffix: the rows are named "FieldDuration", "FieldSpeed" and so on, unlike the details
    // panel's "...View" rows.
    fields_ = addTypeRows(this, grid, kFirstTypeRow,
                        {hours_, minutes_, seconds_, intensity_, speed_, distance_, setsMin_, setsMax_, repsMin_,
                         repsMax_, heartRate_, weight_},
                        "", metric_);
    // Must be set before showFor runs, since showFor shows or hides this row by the type.
    fields_.muscle = muscleRow;
    v->addLayout(grid);

    v->addWidget(makeLabel(this, "LabelInstructions", Tr::tr("Instructions:"), Role::Strong));
    instructions_ = new QPlainTextEdit(this);
    instructions_->setObjectName("MemoInstructions");
    // The menu itself is built in InstructionsContextMenu.
    instructions_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Tab moves on instead of inserting a tab character, so keyboard focus can leave the memo.
    instructions_->setTabChangesFocus(true);
    v->addWidget(instructions_, 1);

    auto* foot = new QHBoxLayout;
    webLink_ = new LinkLabel("LabelExerciseWeb", QString::fromUtf8(ex::kReferenceCaption), this);
    webLink_->setWordWrap(true);
    webLink_->setToolTip(QString::fromUtf8(ex::kReferenceSite));
    webPicture_ = new QToolButton(this);
    webPicture_->setObjectName("ImageExerciseWeb");
    // The site's name where its picture would be: the caption ends in "visit".
    webPicture_->setText(QStringLiteral("ExRx.net"));
    webPicture_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont linkFont = webPicture_->font();
    linkFont.setUnderline(true);
    webPicture_->setFont(linkFont);
    webPicture_->setAutoRaise(true);
    webPicture_->setCursor(Qt::PointingHandCursor);
    webPicture_->setToolTip(QString::fromUtf8(ex::kReferenceSite));
    // Both buttons get the same 110-pixel minimum width below, so they line up as a pair.
    accept_ = makeGlowButton(this, "AdvGlowButtonAcceptExercise", Tr::tr("Accept"), "green", 50);
    close_ = makeGlowButton(this, "AdvGlowButtonCloseExercise", Tr::tr("Close\nExercise"), "red", 50);
    accept_->setMinimumWidth(110);
    close_->setMinimumWidth(110);
    foot->addWidget(webLink_, 1);
    foot->addWidget(webPicture_);
    foot->addSpacing(16);
    foot->addWidget(accept_);
    foot->addWidget(close_);
    v->addLayout(foot);

    using Box = ex::EntryBox;
    // Binds each number box to its EntryBox slot of entry_; the intensity combo is not among them,
    // so showEntry and entry() handle it by hand.
    boxes_->bind<Box>(entry_, metric_,
                      {{hours_, Box::Hours},
                       {minutes_, Box::Minutes},
                       {seconds_, Box::Seconds},
                       {speed_, Box::Speed},
                       {distance_, Box::Distance},
                       {heartRate_, Box::HeartRate},
                       {setsMin_, Box::SetsMin},
                       {setsMax_, Box::SetsMax},
                       {repsMin_, Box::RepsMin},
                       {repsMax_, Box::RepsMax},
                       {weight_, Box::Weight}});
    // The order Enter moves through, from the description to Accept; the two selectors and the
    // instructions memo are not part of it.
    boxes_->setEnterOrder({activity_, hours_, minutes_, seconds_, intensity_, speed_, distance_, heartRate_, setsMin_,
                           setsMax_, repsMin_, repsMax_, weight_, accept_});

    // These slots run only on user changes, because every refill from code blocks the selectors'
    // signals.
    connect(muscleGroups_, &QComboBox::currentIndexChanged, this, &ExerciseEditPanel::ComboBoxMuscleGroupsSelect);
    connect(exercises_, &QComboBox::currentIndexChanged, this, &ExerciseEditPanel::ComboBoxExerciseSelect);
    connect(webLink_, &LinkLabel::clicked, this, &ExerciseEditPanel::LabelExerciseWebClick);
    connect(webPicture_, &QToolButton::clicked, this, &ExerciseEditPanel::LabelExerciseWebClick);
    connect(instructions_, &QPlainTextEdit::customContextMenuRequested, this,
            &ExerciseEditPanel::InstructionsContextMenu);
    // Signal-to-signal connections: the panel neither saves nor closes anything itself; the owner
    // reacts and reads entry().
    connect(accept_, &QPushButton::clicked, this, &ExerciseEditPanel::acceptClicked);
    connect(close_, &QPushButton::clicked, this, &ExerciseEditPanel::closeClicked);
}

void ExerciseEditPanel::start(int type) {
    // The exercise selector shows only for cardio and weight training; for other types its row
    // stays empty in place.
    exerciseRow_->setVisible(type == ex::kCardio || type == ex::kWeightTraining);
    fields_.showFor(type);
    // Blocked so the clears below do not run the selection slots against a half-loaded entry.
    const QSignalBlocker blockGroups(muscleGroups_);
    const QSignalBlocker blockExercises(exercises_);
    muscleGroups_->clear();
    exercises_->clear();
}

void ExerciseEditPanel::startAdd(int type) {
    // Reported through adding(); startModify sets it false.
    adding_ = true;
    entry_ = ex::newEntry(type);
    start(type);
    if (type == ex::kCardio) {
        fillCardio();
    } else {
        // Weight training and the other non-cardio types pass different catalogue types; with no
        // stored group given, the first listed group is selected.
        fillMuscleGroups(type == ex::kWeightTraining ? 2 : 3, QString());
        // The refill ran with signals blocked, so ComboBoxMuscleGroupsSelect did not record the
        // group; it is copied here, empty if the catalogue listed none.
        entry_.muscleGroup = muscleGroups_->currentText().trimmed().toStdString();
        // Lists the exercises of that first group with none selected.
        if (type == ex::kWeightTraining) fillExercises();
    }
    // showEntry writes the description and instructions last, so the entry's own texts win over
    // anything the refills did.
    showEntry();
    activity_->setFocus();
}

void ExerciseEditPanel::startModify(const ex::PlannedExercise& e) {
    adding_ = false;
    // entryOf gives the stored values, including the muscle group that is reselected below.
    entry_ = ex::entryOf(e);
    start(e.type);
    if (e.type == ex::kCardio) {
        fillCardio();
    } else {
        fillMuscleGroups(e.type == ex::kWeightTraining ? 2 : 3, QString::fromStdString(entry_.muscleGroup));
        if (e.type == ex::kWeightTraining) fillExercises();
    }
    showEntry();
    activity_->setFocus();
}

void ExerciseEditPanel::fillCardio() {
    const QSignalBlocker block(exercises_);
    exercises_->clear();
    // The blank first item means no choice; selecting it leaves the description as typed, since
    // ComboBoxExerciseSelect ignores empty text.
    exercises_->addItem(QString());
    try {
        // Reading the catalogue may throw; items added before the failure remain after the blank
        // one.
        for (const auto& e : foods_.cardioExercises())
            exercises_->addItem(QString::fromStdString(base::trimmed(e.exercise)));
    } catch (const std::exception& cause) {
        base::logCause(cause);
        // A catalogue that cannot be read leaves the selector empty.
    }
    // Selects the blank item while signals are still blocked.
    exercises_->setCurrentIndex(0);
}

void ExerciseEditPanel::fillMuscleGroups(int catalogueType, const QString& current) {
    const QSignalBlocker block(muscleGroups_);
    muscleGroups_->clear();
    try {
        for (const auto& g : foods_.muscleGroups(catalogueType))
            muscleGroups_->addItem(QString::fromStdString(base::trimmed(g.name)));
    } catch (const std::exception& cause) {
        base::logCause(cause);
    }
    if (current.isEmpty()) {
        // With an empty catalogue the index is -1 and currentText() is empty.
        muscleGroups_->setCurrentIndex(muscleGroups_->count() > 0 ? 0 : -1);
        return;
    }
    // A stored group the catalogue no longer lists stays choosable.
    int at = muscleGroups_->findText(current);
    // Example: the catalogue lists "Chest" and "Back" and the entry stores "Neck"; findText gives
    // -1, "Neck" is added as item 2 and selected. The match is on the whole text, case included.
    if (at < 0) {
        muscleGroups_->addItem(current);
        at = muscleGroups_->count() - 1;
    }
    muscleGroups_->setCurrentIndex(at);
}

void ExerciseEditPanel::fillExercises() {
    const QSignalBlocker block(exercises_);
    exercises_->clear();
    try {
        // The group name is trimmed the same way as entry_.muscleGroup, so the lookup uses the
        // same text the entry stores.
        for (const auto& e : foods_.exercisesOf(muscleGroups_->currentText().trimmed().toStdString()))
            exercises_->addItem(QString::fromStdString(base::trimmed(e.exercise)));
    } catch (const std::exception& cause) {
        base::logCause(cause);
    }
    // Nothing preselected, so the description is not overwritten until the user chooses.
    exercises_->setCurrentIndex(-1);
}

void ExerciseEditPanel::ComboBoxMuscleGroupsSelect() {
    // Every type records the group; only weight training has an exercise list under it.
    entry_.muscleGroup = muscleGroups_->currentText().trimmed().toStdString();
    if (entry_.type != ex::kWeightTraining) return;
    // The previous group's description and instructions no longer fit, so both are dropped before
    // the list is rebuilt.
    activity_->clear();
    instructions_->clear();
    fillExercises();
}

void ExerciseEditPanel::ComboBoxExerciseSelect() {
    const QString chosen = exercises_->currentText().trimmed();
    // Only weight-training choices look up catalogue instructions; an empty choice (the cardio
    // blank item, or index -1) looks nothing up.
    if (entry_.type == ex::kWeightTraining && !chosen.isEmpty()) {
        try {
            const auto text =
                foods_.instructions(muscleGroups_->currentText().trimmed().toStdString(), chosen.toStdString());
            // An empty optional leaves the memo as it was.
            if (text) instructions_->setPlainText(QString::fromStdString(base::trimmed(*text)));
        } catch (const std::exception& cause) {
            base::logCause(cause);
        }
    }
    // The chosen name replaces the description, cut to the 80-character maximum: a 95-character
    // name keeps its first 80.
    if (!chosen.isEmpty()) activity_->setText(chosen.left(activity_->maxLength()));
    // Focus returns to the description so the user can amend the name.
    activity_->setFocus();
}

void ExerciseEditPanel::showEntry() {
    activity_->setText(QString::fromStdString(entry_.activity));
    instructions_->setPlainText(QString::fromStdString(entry_.instructions));
    // A stored intensity out of range, such as -1 or one past the last name, shows as the first
    // item.
    intensity_->setCurrentIndex(entry_.intensity >= 0 && entry_.intensity < intensity_->count() ? entry_.intensity : 0);
    // Fills the number boxes bound to entry_ from its values.
    boxes_->showAll();
}

void ExerciseEditPanel::clear() {
    // A fresh type-0 entry replaces the old one so the bound boxes keep nothing of the last
    // exercise; the selectors are cleared with their signals blocked, as in start.
    entry_ = ex::newEntry(0);
    activity_->clear();
    instructions_->clear();
    intensity_->setCurrentIndex(0);
    boxes_->clearAll();
    const QSignalBlocker blockGroups(muscleGroups_);
    const QSignalBlocker blockExercises(exercises_);
    muscleGroups_->clear();
    exercises_->clear();
}

std::optional<ex::ExerciseEntry> ExerciseEditPanel::entry() {
    // A refused box ends the read before entry_ changes; the helper warns about that box and
    // focuses it.
    if (!boxes_->checkAll()) return std::nullopt;
    // Texts are taken as typed, untrimmed.
    entry_.activity = activity_->text().toStdString();
    entry_.instructions = instructions_->toPlainText().toStdString();
    // No selection (-1) is stored as 0, the first intensity.
    entry_.intensity = intensity_->currentIndex() < 0 ? 0 : intensity_->currentIndex();
    // Cardio keeps the group entry_ already had; the other types take the selector's current text.
    if (entry_.type != ex::kCardio) entry_.muscleGroup = muscleGroups_->currentText().trimmed().toStdString();
    // entry_ keeps what was read and a copy is returned.
    return entry_;
}

void ExerciseEditPanel::LabelExerciseWebClick() {
    // openWebPage gets the reference site and the core failure text as its message.
    openWebPage(this, ex::kReferenceSite, coreText(ex::kReferenceSiteFailure));
}

void ExerciseEditPanel::InstructionsContextMenu(const QPoint& at) {
    // The menu lives on the stack for this request only; exec blocks until an item is chosen or
    // the menu closes.
    QMenu menu(this);
    menu.setObjectName("PopupMenuInstructions");
    QAction* cut = menu.addAction(Tr::tr("Cu&t"), instructions_, &QPlainTextEdit::cut);
    QAction* copy = menu.addAction(Tr::tr("&Copy"), instructions_, &QPlainTextEdit::copy);
    QAction* paste = menu.addAction(Tr::tr("&Paste"), instructions_, &QPlainTextEdit::paste);
    cut->setObjectName("MenuItemCut");
    copy->setObjectName("MenuItemCopy");
    paste->setObjectName("MenuItemPaste");
    // The request gives a point in the memo's coordinates; the menu needs a screen position.
    menu.exec(instructions_->mapToGlobal(at));
}

} // namespace kestrova::gui
