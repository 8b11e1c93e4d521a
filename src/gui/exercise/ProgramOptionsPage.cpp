/*
 * Builds the program options view as one stacked widget: a panel of option buttons and, one at a
 * time in its place, the panels to open, create, copy, rename and delete exercise programs, plus
 * an exchange-file panel. Each option button refreshes the shared list of program names from the
 * session, fills every program list and program combo from it, and shows its panel under a
 * matching title. Each panel's close button returns to the options. Accept handlers pass the
 * selected name and typed text to the session's program operations, which report through message
 * boxes. Afterwards they reopen the same panel, return to the options, or emit openProgram for the
 * planner.
 */
#include "gui/exercise/ProgramOptionsPage.h"

#include "exercise/Programs.h"
#include "exercise/Scales.h"
#include "gui/common/ButtonTies.h"
#include "gui/common/ExchangeViews.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "session/RunSettings.h"
#include "session/ExercisePrograms.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace ex = kestrova::exercise;

namespace {


// QT_TRANSLATE_NOOP only marks these texts for extraction under the "Kestrova" context; they stay
// untranslated until the panel builders pass them through Tr::tr.
const char* kOptionsHelp =
    QT_TRANSLATE_NOOP("Kestrova", "An exercise program is a full seven-day week, Monday to Sunday, and each day can hold any number of "
    "cardiovascular, weight-training and custom-defined exercises in the order you do them.\n\n"
    "Open a program to plan its days in the exercise planner. While the planner is open you can choose another "
    "program there without closing it.\n\n"
    "Copy a program to start a variation of it, or copy a single day to another day of the same or of another "
    "program.");
const char* kOpenHelp =
    QT_TRANSLATE_NOOP("Kestrova", "Select the exercise program to open in the exercise planner. The planner shows the program's first day; "
    "choose any other day or program there.");
const char* kCreateHelp =
    QT_TRANSLATE_NOOP("Kestrova", "Type a name that describes the new program, for example \"Spring Strength Week\" (at most 40 characters). "
    "The new program is empty and opens in the exercise planner, where you add the exercises of each day.");
const char* kCopyHelp =
    QT_TRANSLATE_NOOP("Kestrova", "A copy of a complete program takes its start date and every exercise of all seven days.\n\n"
    "A copied day adds its exercises after those the target day already holds, in the same order. A day can be "
    "copied to another day of the same program or to any day of another program.");
const char* kRenameHelp =
    QT_TRANSLATE_NOOP("Kestrova", "The program and all its exercises take the new name. Exercise history recorded earlier keeps the name it "
    "was recorded under.");
const char* kDeleteHelp =
    QT_TRANSLATE_NOOP("Kestrova", "The program and all its exercises are removed for good. Exercise history recorded with the program stays "
    "in your history.");

} // namespace

// Handles returned by makePanel. panel is the page added to the stack and content is the vertical
// layout inside the framed box. buttons is a row that is in no layout until a builder adds it to
// content, normally last, so that it sits at the foot.
struct ProgramOptionsPage::PanelParts {
    QWidget* panel;
    QVBoxLayout* content;
    QHBoxLayout* buttons;
};

namespace {

using PanelParts = ProgramOptionsPage::PanelParts;

// A panel: its controls on the left with accept and close at their foot, help on the right.
PanelParts makePanel(QWidget* parent, const char* name, const char* helpName, const QString& help) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(40, 10, 40, 10);
    row->setSpacing(30);
    auto* box = new QFrame(panel);
    box->setObjectName(QString::fromLatin1(name) + "Box");
    // A dynamic property, so style sheets can match the box with a [panel="true"] selector.
    box->setProperty("panel", true);
    auto* content = new QVBoxLayout(box);
    content->setContentsMargins(18, 14, 18, 14);
    content->setSpacing(8);
    // The controls box and the help column split the spare width 3:2; for example, 500 extra
    // pixels give 300 to the box and 200 to the help.
    row->addWidget(box, 3);
    auto* helpBox = new QVBoxLayout;
    auto* helpText = makeLabel(panel, helpName, help, Role::Note, true);
    helpBox->addWidget(helpText);
    helpBox->addStretch();
    row->addLayout(helpBox, 2);
    // Returned unattached, so whoever fills the panel decides when the row goes into content,
    // below whatever was added before it.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    return {panel, content, buttons};
}

// Every program list of the view is made here, at least 150 pixels tall; the copy panel lowers its
// own list to 110 afterwards.
QListWidget* programList(QWidget* parent, const char* name) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumHeight(150);
    ElidingItemDelegate::install(l);
    return l;
}

QLineEdit* nameBox(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // Caps typing at ex::kMaxProgramName characters in each of the three name boxes.
    e->setMaxLength(ex::kMaxProgramName);
    return e;
}

// Enter in a name box moves to the panel's accept button; Enter there presses it.
class EnterToAccept : public QObject {
public:
    // Parented to the name box, so the filter is deleted with it; it watches both the box and the
    // accept button.
    EnterToAccept(QLineEdit* box, QPushButton* accept) : QObject(box), accept_(accept) {
        box->installEventFilter(this);
        accept->installEventFilter(this);
    }
    // Only Return and Enter presses are handled, and they are consumed by returning true; every
    // other event passes on. Enter in the name box only moves focus to accept, so a second Enter
    // is needed to act, and that click happens only while accept is enabled.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        if (watched == accept_) {
            if (accept_->isEnabled()) accept_->click();
        } else {
            accept_->setFocus(Qt::TabFocusReason);
        }
        return true;
    }

private:
    // Compared against watched to tell the two filtered widgets apart.
    QPushButton* accept_;
};

} // namespace

ProgramOptionsPage::ProgramOptionsPage(const session::RunSettings& run, session::ExercisePrograms& programs,
                                       session::ExchangeFiles& exchange, QWidget* parent)
    : QWidget(parent), run_(run), programs_(programs) {
    setObjectName("ProgramOptions");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 16, 0, 12);
    title_ = makeLabel(this, "LabelProgramOptionsTitle", Tr::tr("Exercise Program Options"), Role::Heading);
    title_->setAlignment(Qt::AlignCenter);
    v->addWidget(title_);
    v->addSpacing(10);
    panels_ = new QStackedWidget(this);
    panels_->setObjectName("ProgramOptionPanels");
    v->addWidget(panels_, 1);
    // Every builder runs before showOptions and before any option click, because refresh and
    // updateAccepts dereference the lists, combos and accept buttons these builders create.
    options_ = buildOptions();
    open_ = buildOpen();
    create_ = buildCreate();
    copy_ = buildCopy();
    rename_ = buildRename();
    delete_ = buildDelete();
    // The exchange panel does its own work; its closed signal is the only link back, and it
    // returns to the options.
    exchange_ = new ExchangePanel(session::ExchangeItems::Programs, exchange, this);
    connect(exchange_, &ExchangePanel::closed, this, &ProgramOptionsPage::showOptions);
    for (QWidget* p : {options_, open_, create_, copy_, rename_, delete_, static_cast<QWidget*>(exchange_)})
        panels_->addWidget(p);
    showOptions();
}

QWidget* ProgramOptionsPage::buildOptions() {
    auto* panel = new QWidget(this);
    panel->setObjectName("PanelProgramOptionButtons");
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(90, 6, 90, 6);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(14);
    // Makes one glow button at a grid cell and wires it to a member slot; a null slot leaves it
    // unconnected. accent defaults to blue, which the copy, rename, delete and export buttons use.
    auto add = [&](const char* name, const QString& caption, int row, int col, void (ProgramOptionsPage::*slot)(),
                   const char* accent = "blue") {
        auto* b = makeGlowButton(panel, name, caption, accent, 54);
        grid->addWidget(b, row, col);
        if (slot) connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    add("AdvGlowButtonSelectActivityPlan", Tr::tr("Open Existing\nExercise Program"), 0, 0,
        &ProgramOptionsPage::AdvGlowButtonSelectActivityPlanClick, "green");
    add("AdvGlowButtonCreateActivityPlan", Tr::tr("Create New\nExercise Program"), 0, 1,
        &ProgramOptionsPage::AdvGlowButtonCreateActivityPlanClick, "green");
    add("AdvGlowButtonCopyActivityPlan", Tr::tr("Create a Copy of an Exercise Program"), 1, 0,
        &ProgramOptionsPage::AdvGlowButtonCopyActivityPlanClick);
    add("AdvGlowButtonRenameActivityPlan", Tr::tr("Rename an Existing Exercise Program"), 1, 1,
        &ProgramOptionsPage::AdvGlowButtonRenameActivityPlanClick);
    add("AdvGlowButtonDeleteActivityPlan", Tr::tr("Delete an Existing Exercise Program"), 2, 0,
        &ProgramOptionsPage::AdvGlowButtonDeleteActivityPlanClick);
    // importRequested is a signal used as the slot, so the click re-emits it; the page shows no
    // panel of its own for import.
    add("AdvGlowButtonImportActivityPlan", Tr::tr("Import Exercise Programs into your User File"), 2, 1,
        &ProgramOptionsPage::importRequested);
    // Seven buttons fill the two-column grid over rows 0 to 3, leaving cell (3, 1) empty.
    add("AdvGlowButtonExportActivityPlan", Tr::tr("Create Exercise Program Exchange File"), 3, 0,
        &ProgramOptionsPage::AdvGlowButtonExportActivityPlanClick);
    v->addLayout(grid);
    v->addSpacing(12);
    v->addWidget(makeLabel(panel, "LabelProgramOptionsHelp", Tr::tr(kOptionsHelp), Role::Note, true));
    v->addStretch();
    auto* close = makeGlowButton(panel, "AdvGlowButtonCloseProgramOptions", Tr::tr("Close\nOptions"), "red", 54);
    close->setMinimumWidth(200);
    v->addWidget(close, 0, Qt::AlignHCenter);
    // Close leaves the whole view by re-emitting closed; the close buttons on the panels only
    // return to these options.
    connect(close, &QPushButton::clicked, this, &ProgramOptionsPage::closed);
    return panel;
}

// Object names are built from key; for example, "Rename" gives LabelRenamePrompt,
// ListBoxRenameActivityPlan and LabelRenameEmpty. The empty note is handed back through the
// reference so refresh can show it when there are no programs. Every row change re-runs
// updateAccepts.
QListWidget* ProgramOptionsPage::addProgramList(const PanelParts& p, const char* key, const QString& prompt,
                                               const QString& emptyText, QLabel*& empty) {
    QWidget* box = p.content->parentWidget();
    const QString k = QString::fromLatin1(key);
    p.content->addWidget(makeLabel(box, "Label" + k + "Prompt", prompt, Role::Strong));
    // The pointer from qPrintable lives only until the end of this full expression; programList
    // copies it into the object name before then.
    auto* list = programList(box, qPrintable("ListBox" + k + "ActivityPlan"));
    p.content->addWidget(list, 1);
    empty = makeLabel(box, "Label" + k + "Empty", emptyText, Role::Note, true);
    p.content->addWidget(empty);
    connect(list, &QListWidget::currentRowChanged, this, &ProgramOptionsPage::updateAccepts);
    return list;
}

// The button row is added to content here, so this must be called after the panel's other controls
// for the buttons to sit at the foot. Accept goes to onAccept, and close goes back to the options.
QPushButton* ProgramOptionsPage::addAcceptClose(const PanelParts& p, const char* acceptName, const char* closeName,
                                                const QString& closeCaption, void (ProgramOptionsPage::*onAccept)()) {
    QWidget* box = p.content->parentWidget();
    auto* accept = makeGlowButton(box, acceptName, Tr::tr("Accept"), "green", 50);
    auto* close = makeGlowButton(box, closeName, closeCaption, "red", 50);
    p.buttons->addWidget(accept);
    p.buttons->addWidget(close);
    p.content->addLayout(p.buttons);
    connect(accept, &QPushButton::clicked, this, onAccept);
    connect(close, &QPushButton::clicked, this, &ProgramOptionsPage::showOptions);
    return accept;
}

QWidget* ProgramOptionsPage::buildOpen() {
    auto p = makePanel(this, "PanelOpenActivityPlan", "LabelOpenHelp", Tr::tr(kOpenHelp));
    openList_ = addProgramList(p, "Open", Tr::tr("Select Exercise Program to Open:"),
                               Tr::tr("The list is empty - No exercise programs to open."), openEmpty_);
    openAccept_ = addAcceptClose(p, "AdvGlowButtonSelectActivityPlanAccept", "AdvGlowButtonCloseOpen",
                                 Tr::tr("Close\nProgram "), &ProgramOptionsPage::AdvGlowButtonSelectActivityPlanAcceptClick);
    tieToRows(openAccept_, openList_, ActsOn::PickedRow);
    // A double-click acts like Accept, but only while Accept is enabled, so a double-click never
    // opens anything without a selection.
    connect(openList_, &QListWidget::itemDoubleClicked, this, [this] {
        if (openAccept_->isEnabled()) openAccept_->click();
    });
    return p.panel;
}

QWidget* ProgramOptionsPage::buildCreate() {
    auto p = makePanel(this, "PanelCreateActivityPlan", "LabelCreateHelp", Tr::tr(kCreateHelp));
    QWidget* box = p.content->parentWidget();
    p.content->addWidget(
        makeLabel(box, "LabelCreatePrompt", Tr::tr("Type a Descriptive Name for the New Exercise Program:"), Role::Strong));
    createName_ = nameBox(box, "EditCreateActivityPlan");
    p.content->addWidget(createName_);
    // The stretch keeps the name box at the top and pushes the button row to the foot.
    p.content->addStretch();
    createAccept_ = addAcceptClose(p, "AdvGlowButtonCreateActivityPlanAccept", "AdvGlowButtonCloseCreate",
                                   Tr::tr("Close\nCreate"), &ProgramOptionsPage::AdvGlowButtonCreateActivityPlanAcceptClick);
    // Parented to createName_ by its constructor, so this bare new needs no further owner.
    new EnterToAccept(createName_, createAccept_);
    return p.panel;
}

QWidget* ProgramOptionsPage::buildCopy() {
    auto p = makePanel(this, "PanelCopyActivityPlan", "LabelCopyHelp", Tr::tr(kCopyHelp));
    QWidget* box = p.content->parentWidget();
    auto* choice = new QHBoxLayout;
    copyComplete_ = makeGlowButton(box, "AdvGlowButtonCopyComplete", Tr::tr("Copy Complete\nExercise Program"), "blue", 50);
    copyDay_ = makeGlowButton(box, "AdvGlowButtonCopyDay", Tr::tr("Copy Day in\nExercise Program"), "blue", 50);
    for (auto* b : {copyComplete_, copyDay_}) {
        b->setCheckable(true);
        // Both buttons share box as their parent, so checking one unchecks the other.
        b->setAutoExclusive(true);
        choice->addWidget(b);
    }
    p.content->addLayout(choice);
    // The whole-program copy is added first and the day copy second; the two choice buttons switch
    // between them by widget.
    copyModes_ = new QStackedWidget(box);
    copyModes_->setObjectName("CopyModes");
    p.content->addWidget(copyModes_, 1);

    copyProgramPanel_ = new QWidget(copyModes_);
    copyProgramPanel_->setObjectName("PanelCopyProgram");
    auto* cv = new QVBoxLayout(copyProgramPanel_);
    cv->setContentsMargins(0, 4, 0, 0);
    cv->addWidget(makeLabel(copyProgramPanel_, "LabelCopyPrompt", Tr::tr("Select Exercise Program to Copy:"), Role::Strong));
    copyList_ = programList(copyProgramPanel_, "ListBoxCopyActivityPlan");
    // Overrides the 150 set by programList.
    copyList_->setMinimumHeight(110);
    cv->addWidget(copyList_, 1);
    copyEmpty_ = makeLabel(copyProgramPanel_, "LabelCopyEmpty",
                           Tr::tr("The list is empty - There are no exercise programs in this user file."), Role::Note, true);
    cv->addWidget(copyEmpty_);
    cv->addWidget(makeLabel(copyProgramPanel_, "LabelCopyNamePrompt",
                            Tr::tr("Type a New Descriptive Name to Copy the Exercise Program to:"), Role::Strong));
    copyName_ = nameBox(copyProgramPanel_, "EditCopyActivityPlan");
    cv->addWidget(copyName_);
    copyProgress_ = makeProgressBar(copyProgramPanel_, "ProgressBarCopyActivityPlan");
    cv->addWidget(copyProgress_);
    copyAccept_ = makeGlowButton(copyProgramPanel_, "AdvGlowButtonCopyActivityPlanAccept", Tr::tr("Accept"), "green", 50);
    // This accept lives inside the whole-program sub-panel, not in the shared button row, so it is
    // hidden with that sub-panel in day mode.
    cv->addWidget(copyAccept_);
    tieToRows(copyAccept_, copyList_, ActsOn::PickedRow);
    copyModes_->addWidget(copyProgramPanel_);

    copyDayPanel_ = new QWidget(copyModes_);
    copyDayPanel_->setObjectName("PanelCopyDay");
    auto* dv = new QGridLayout(copyDayPanel_);
    dv->setContentsMargins(0, 4, 0, 0);
    dv->setVerticalSpacing(6);
    auto combo = [&](const char* name) {
        auto* c = new QComboBox(copyDayPanel_);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumWidth(220);
        return c;
    };
    copyFromProgram_ = combo("ComboBoxCopyFromActivityPlan");
    copyFromDay_ = combo("ComboBoxCopyFromDay");
    copyToProgram_ = combo("ComboBoxCopyToActivityPlan");
    copyToDay_ = combo("ComboBoxCopyToDay");
    // Both day combos get the same fixed day texts once, here. refresh never touches them; only
    // clearCopyDaySelectors resets their index.
    for (auto* c : {copyFromDay_, copyToDay_})
        for (auto d : ex::kDayTexts) c->addItem(QString::fromUtf8(d.data(), static_cast<int>(d.size())));
    int r = 0;
    // Each call fills three grid rows from r: a heading across both columns, then a program
    // label-combo pair and a day label-combo pair. The first call uses rows 0 to 2 and the second
    // rows 3 to 5, so the empty note, the progress bar and accept take rows 6 to 8, and row 9 gets
    // the stretch.
    auto section = [&](const char* name, const QString& text, QComboBox* program, QComboBox* day, const char* pName,
                       const char* dName) {
        dv->addWidget(makeLabel(copyDayPanel_, name, text, Role::Strong), r++, 0, 1, 2);
        dv->addWidget(new QLabel(Tr::tr("Select Exercise Program:"), copyDayPanel_), r, 0);
        // The label was just added at (r, 0), so itemAtPosition fetches it back to set its object
        // name.
        dv->itemAtPosition(r, 0)->widget()->setObjectName(QString::fromLatin1(pName));
        dv->addWidget(program, r++, 1);
        dv->addWidget(new QLabel(Tr::tr("Select Exercise Day:"), copyDayPanel_), r, 0);
        dv->itemAtPosition(r, 0)->widget()->setObjectName(QString::fromLatin1(dName));
        dv->addWidget(day, r++, 1);
    };
    section("LabelCopyFrom", Tr::tr("COPY FROM:"), copyFromProgram_, copyFromDay_, "LabelCopyFromProgram", "LabelCopyFromDay");
    section("LabelCopyTo", Tr::tr("COPY TO:"), copyToProgram_, copyToDay_, "LabelCopyToProgram", "LabelCopyToDay");
    copyDayEmpty_ = makeLabel(copyDayPanel_, "LabelCopyDayEmpty", Tr::tr("The list is empty - No exercise programs to copy."),
                              Role::Note, true);
    dv->addWidget(copyDayEmpty_, r++, 0, 1, 2);
    copyDayProgress_ = makeProgressBar(copyDayPanel_, "ProgressBarCopyDay");
    dv->addWidget(copyDayProgress_, r++, 0, 1, 2);
    copyDayAccept_ = makeGlowButton(copyDayPanel_, "AdvGlowButtonCopyDayAccept", Tr::tr("Accept"), "green", 50);
    dv->addWidget(copyDayAccept_, r++, 0, 1, 2);
    dv->setRowStretch(r, 1);
    copyModes_->addWidget(copyDayPanel_);
    tieToChoices(copyDayAccept_, {copyFromProgram_, copyFromDay_, copyToProgram_, copyToDay_});

    auto* close = makeGlowButton(box, "AdvGlowButtonCloseCopy", Tr::tr("Close\nCopy"), "red", 50);
    // This row holds only a stretch and close; each of the two sub-panels carries its own accept
    // button.
    p.buttons->addStretch();
    p.buttons->addWidget(close);
    p.content->addLayout(p.buttons);

    connect(copyComplete_, &QPushButton::clicked, this, &ProgramOptionsPage::AdvGlowButtonCopyCompleteClick);
    connect(copyDay_, &QPushButton::clicked, this, &ProgramOptionsPage::AdvGlowButtonCopyDayClick);
    // The copy list is not built by addProgramList, so its row-change hook is connected here.
    connect(copyList_, &QListWidget::currentRowChanged, this, &ProgramOptionsPage::updateAccepts);
    // Enter in the copy name box leads only to the whole-program accept.
    new EnterToAccept(copyName_, copyAccept_);
    connect(copyAccept_, &QPushButton::clicked, this, &ProgramOptionsPage::AdvGlowButtonCopyActivityPlanAcceptClick);
    connect(copyDayAccept_, &QPushButton::clicked, this, &ProgramOptionsPage::AdvGlowButtonCopyDayAcceptClick);
    connect(close, &QPushButton::clicked, this, &ProgramOptionsPage::showOptions);
    return p.panel;
}

QWidget* ProgramOptionsPage::buildRename() {
    auto p = makePanel(this, "PanelRenameActivityPlan", "LabelRenameHelp", Tr::tr(kRenameHelp));
    QWidget* box = p.content->parentWidget();
    renameList_ = addProgramList(p, "Rename", Tr::tr("Select Exercise Program to Rename:"),
                                 Tr::tr("The list is empty - No exercise programs to rename."), renameEmpty_);
    p.content->addWidget(
        makeLabel(box, "LabelRenameNamePrompt", Tr::tr("Type a New Descriptive Name for the Exercise Program:"), Role::Strong));
    renameName_ = nameBox(box, "EditRenameActivityPlan");
    p.content->addWidget(renameName_);
    renameAccept_ = addAcceptClose(p, "AdvGlowButtonRenameActivityPlanAccept", "AdvGlowButtonCloseRename",
                                   Tr::tr("Close\nRename"), &ProgramOptionsPage::AdvGlowButtonRenameActivityPlanAcceptClick);
    new EnterToAccept(renameName_, renameAccept_);
    tieToRows(renameAccept_, renameList_, ActsOn::PickedRow);
    return p.panel;
}

QWidget* ProgramOptionsPage::buildDelete() {
    auto p = makePanel(this, "PanelDeleteActivityPlan", "LabelDeleteHelp", Tr::tr(kDeleteHelp));
    deleteList_ = addProgramList(p, "Delete", Tr::tr("Select Exercise Program to Delete:"),
                                 Tr::tr("The list is empty - No exercise programs to delete."), deleteEmpty_);
    deleteAccept_ = addAcceptClose(p, "AdvGlowButtonDeleteActivityPlanAccept", "AdvGlowButtonCloseDelete",
                                   Tr::tr("Close\nDelete"), &ProgramOptionsPage::AdvGlowButtonDeleteActivityPlanAcceptClick);
    tieToRows(deleteAccept_, deleteList_, ActsOn::PickedRow);
    return p.panel;
}

// ---- navigation ----

void ProgramOptionsPage::showOptions() { showPanel(options_, Tr::tr("Exercise Program Options")); }

void ProgramOptionsPage::showPanel(QWidget* panel, const QString& title) {
    title_->setText(title);
    panels_->setCurrentWidget(panel);
}

// Each option click refreshes first, so its list shows the current programs with nothing selected.
// It then focuses the control the user acts on next.
void ProgramOptionsPage::AdvGlowButtonSelectActivityPlanClick() {
    refresh();
    showPanel(open_, Tr::tr("Open Exercise Program"));
    openList_->setFocus();
}

void ProgramOptionsPage::AdvGlowButtonCreateActivityPlanClick() {
    refresh();
    createName_->clear();
    showPanel(create_, Tr::tr("Create New Exercise Program"));
    createName_->setFocus();
}

// Resets both progress bars and the day selectors, then always opens in whole-program mode; the
// call below sets the same title again.
void ProgramOptionsPage::AdvGlowButtonCopyActivityPlanClick() {
    refresh();
    copyName_->clear();
    copyProgress_->setValue(0);
    copyDayProgress_->setValue(0);
    clearCopyDaySelectors();
    showPanel(copy_, Tr::tr("Copy Exercise Program"));
    AdvGlowButtonCopyCompleteClick();
}

// setChecked covers the programmatic calls, where no click has checked the button. setCurrent then
// gets true for the chosen button and false for the other.
void ProgramOptionsPage::markCopyChoice(QPushButton* chosen) {
    chosen->setChecked(true);
    for (QPushButton* b : {copyComplete_, copyDay_}) setCurrent(b, b == chosen);
}

void ProgramOptionsPage::AdvGlowButtonCopyCompleteClick() {
    markCopyChoice(copyComplete_);
    copyModes_->setCurrentWidget(copyProgramPanel_);
    title_->setText(Tr::tr("Copy Exercise Program"));
}

void ProgramOptionsPage::AdvGlowButtonCopyDayClick() {
    markCopyChoice(copyDay_);
    copyModes_->setCurrentWidget(copyDayPanel_);
    title_->setText(Tr::tr("Copy a Day between or within Exercise Programs"));
}

void ProgramOptionsPage::AdvGlowButtonRenameActivityPlanClick() {
    refresh();
    renameName_->clear();
    showPanel(rename_, Tr::tr("Rename Exercise Program"));
    renameList_->setFocus();
}

void ProgramOptionsPage::AdvGlowButtonDeleteActivityPlanClick() {
    refresh();
    showPanel(delete_, Tr::tr("Delete Exercise Program"));
    deleteList_->setFocus();
}

// Export does not refresh the names; the exchange panel is started and supplies its own title.
void ProgramOptionsPage::AdvGlowButtonExportActivityPlanClick() {
    exchange_->start();
    showPanel(exchange_, exchange_->title());
}

// programNames reports failures through the message box. An empty optional becomes an empty
// vector, so every list is cleared and every empty note shown. Signals are blocked while
// refilling, so updateAccepts runs once at the end rather than on every clear and add. Rows and
// program combos end at -1, so nothing is selected and the accepts stay disabled until the user
// picks.
void ProgramOptionsPage::refresh() {
    BoxMessages messages(this);
    names_ = programs_.programNames(messages).value_or(std::vector<std::string>{});
    QStringList items;
    for (const auto& n : names_) items << qs(n);
    for (QListWidget* l : {openList_, copyList_, renameList_, deleteList_}) {
        const QSignalBlocker block(l);
        l->clear();
        l->addItems(items);
        l->setCurrentRow(-1);
    }
    // Only the two program combos are refilled; the day combos keep their fixed texts and their
    // current index.
    for (QComboBox* c : {copyFromProgram_, copyToProgram_}) {
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(-1);
    }
    const bool empty = names_.empty();
    // All five notes share one visibility: they are hidden whenever at least one program exists.
    for (QLabel* note : {openEmpty_, copyEmpty_, copyDayEmpty_, renameEmpty_, deleteEmpty_}) note->setVisible(empty);
    updateAccepts();
}

// Index -1 leaves each combo blank, so currentText() reads empty until the user chooses again.
// Signals are blocked, and updateAccepts runs once afterwards.
void ProgramOptionsPage::clearCopyDaySelectors() {
    for (QComboBox* c : {copyFromProgram_, copyFromDay_, copyToProgram_, copyToDay_}) {
        const QSignalBlocker block(c);
        c->setCurrentIndex(-1);
    }
    updateAccepts();
}

// Needs both a current item and a non-negative row. The text is trimmed, so a name of only spaces
// counts as no selection and keeps Accept disabled.
QString ProgramOptionsPage::selected(const QListWidget* list) const {
    const QListWidgetItem* item = list->currentItem();
    return item && list->currentRow() >= 0 ? item->text().trimmed() : QString();
}

// Each list's accept follows its own selection. The day-copy accept is handed to followChoices
// instead, and buildCopy tied it to the four day combos.
void ProgramOptionsPage::updateAccepts() {
    openAccept_->setEnabled(!selected(openList_).isEmpty());
    copyAccept_->setEnabled(!selected(copyList_).isEmpty());
    renameAccept_->setEnabled(!selected(renameList_).isEmpty());
    deleteAccept_->setEnabled(!selected(deleteList_).isEmpty());
    followChoices(copyDayAccept_);
}

void ProgramOptionsPage::resetName(QLineEdit* box) {
    box->clear();
    box->setFocus();
}

// ---- the operations ----

void ProgramOptionsPage::AdvGlowButtonSelectActivityPlanAcceptClick() {
    // Only emits openProgram; the panel stays as it is.
    const QString name = selected(openList_);
    if (!name.isEmpty()) emit openProgram(name);
}

void ProgramOptionsPage::AdvGlowButtonCreateActivityPlanAcceptClick() {
    BoxMessages messages(this);
    // The new program gets run_.today. On any outcome other than Done, the name box is cleared and
    // refocused for another try. On Done, the lists are refreshed first, and the name carried by
    // the result, not the typed text, is emitted.
    const auto r = programs_.createProgram(createName_->text().toStdString(), run_.today, messages);
    if (r.outcome != ex::Outcome::Done) {
        resetName(createName_);
        return;
    }
    refresh();
    emit openProgram(qs(r.name));
}

void ProgramOptionsPage::AdvGlowButtonCopyActivityPlanAcceptClick() {
    const QString source = selected(copyList_);
    if (source.isEmpty()) return;
    BoxMessages messages(this);
    // progressOn ties the copy's progress to copyProgress_. A failure zeroes the bar and clears
    // the name. A success with again set reopens the copy panel afresh, with refreshed lists, an
    // empty name and bars at 0; otherwise the view returns to the options.
    const auto r = programs_.copyProgram(source.toStdString(), copyName_->text().toStdString(), messages,
                                   progressOn(copyProgress_));
    if (r.outcome != ex::Outcome::Done) {
        copyProgress_->setValue(0);
        resetName(copyName_);
        return;
    }
    if (r.again) {
        AdvGlowButtonCopyActivityPlanClick();
    } else {
        showOptions();
    }
}

void ProgramOptionsPage::AdvGlowButtonCopyDayAcceptClick() {
    // The currentText() of a combo at index -1 is empty, so unpicked choices are passed on as
    // empty strings.
    const ex::ProgramDay from{copyFromProgram_->currentText().toStdString(), copyFromDay_->currentText().toStdString()};
    const ex::ProgramDay to{copyToProgram_->currentText().toStdString(), copyToDay_->currentText().toStdString()};
    BoxMessages messages(this);
    // Accept stays disabled while copyDay runs; updateAccepts then sets it again from the four
    // choices.
    copyDayAccept_->setEnabled(false);
    const auto r = programs_.copyDay(from, to, messages, progressOn(copyDayProgress_));
    updateAccepts();
    if (r.outcome != ex::Outcome::Done) {
        copyDayProgress_->setValue(0);
        return;
    }
    // With again set, the panel stays in day mode with blank selectors and a zeroed bar, ready for
    // another copy.
    if (r.again) {
        copyDayProgress_->setValue(0);
        clearCopyDaySelectors();
    } else {
        showOptions();
    }
}

void ProgramOptionsPage::AdvGlowButtonRenameActivityPlanAcceptClick() {
    const QString old = selected(renameList_);
    if (old.isEmpty()) return;
    BoxMessages messages(this);
    // Follows the same pattern as copy: a failure clears the new name. With again set, the rename
    // panel reopens on refreshed names; otherwise the view returns to the options.
    const auto r = programs_.renameProgram(old.toStdString(), renameName_->text().toStdString(), messages);
    if (r.outcome != ex::Outcome::Done) {
        resetName(renameName_);
        return;
    }
    if (r.again) {
        AdvGlowButtonRenameActivityPlanClick();
    } else {
        showOptions();
    }
}

void ProgramOptionsPage::AdvGlowButtonDeleteActivityPlanAcceptClick() {
    const QString name = selected(deleteList_);
    if (name.isEmpty()) return;
    BoxMessages messages(this);
    // An outcome of Nothing leaves the panel unchanged. Done with again reopens the delete panel
    // on the refreshed list, and Done alone returns to the options. Any other outcome refreshes
    // the lists in place.
    const auto r = programs_.deleteProgram(name.toStdString(), messages);
    if (r.outcome == ex::Outcome::Nothing) return;
    if (r.outcome == ex::Outcome::Done && r.again) {
        AdvGlowButtonDeleteActivityPlanClick();
    } else if (r.outcome == ex::Outcome::Done) {
        showOptions();
    } else {
        refresh();
    }
}

} // namespace kestrova::gui
