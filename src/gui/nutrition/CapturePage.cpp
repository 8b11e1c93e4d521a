/*
 * Builds and drives the food capture form: one QLineEdit per capture input, laid out as a name
 * row, three columns of nutrient groups and a portion and weight block, with inputs_ indexed by
 * capture input number. openNew and openModify reset the form and load record_. Leaving an input
 * or pressing Enter in it goes through inputLeft, which hands the typed text to nu::enterCapture
 * and redraws every input it reports as changed. accept settles empty inputs, checks the record
 * and saves it through foods_, as a changed food when recNo_ is set and as a new one otherwise,
 * then emits closed(true); close discards everything and emits closed(false).
 */
#include "gui/nutrition/CapturePage.h"

#include "gui/common/CoreText.h"
#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/nutrition/PageParts.h"
#include "session/FoodCollections.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace nu = nutrition;
using nutrition_ui::str;

namespace {

// "KCal_100g" -> "KCal"; the other inputs by their role.
QString inputKey(int input) {
    // Nutrient indices come first in the capture numbering, so their key is the per-100 g column
    // name with its last five characters dropped; every other input takes its key from the switch
    // below.
    if (input >= 0 && input < static_cast<int>(nu::kNutrientCount)) {
        const std::string_view c = nu::kNutrientSet[static_cast<std::size_t>(input)].per100gColumn;
        return qs(c.substr(0, c.size() - 5));
    }
    switch (input) {
    case nu::kCaptureKj: return "KJ";
    case nu::kCaptureGI: return "GI";
    case nu::kCaptureDescription: return "Description";
    case nu::kCapturePortionUnit: return "Portion";
    case nu::kCaptureGrams: return "Grams";
    case nu::kCaptureOunces: return "Ounces";
    // An unknown input gets an empty key, so its object names are only the prefix.
    default: return {};
    }
}

} // namespace

CapturePage::CapturePage(QWidget* parent) : QWidget(parent) {
    setObjectName("PageCaptureFoodItem");
    build();
}

// makeInput is the only place inputs_ is filled, and reset and showRecord dereference every one of
// its kCaptureInputCount slots, so each capture input must be created somewhere in this layout.
void CapturePage::build() {
    // Sixty inputs on one page: the slim rows of a listing.
    setRole(this, Role::Listing);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 8, 16, 8);
    v->setSpacing(6);

    heading_ = makeLabel(this, "LabelCaptureHeading", nu::kCaptureHeading, Role::Alert);
    v->addWidget(heading_);

    // Stores the new edit in inputs_ under its capture number and attaches an EntryKeys handler
    // whose callback sends Enter to enterPressed and leaving to inputLeft; numeric inputs are
    // right-aligned.
    auto makeInput = [&](QWidget* parent, int which, int width) {
        auto* e = new QLineEdit(parent);
        e->setObjectName("EditENV" + inputKey(which));
        e->setFixedWidth(width);
        if (nu::isNumericCaptureInput(which)) e->setAlignment(Qt::AlignRight);
        inputs_[static_cast<std::size_t>(which)] = e;
        new nutrition_ui::EntryKeys(e, [this, which](bool enter) {
            if (enter)
                enterPressed(which);
            else
                inputLeft(which);
        });
        return e;
    };

    auto* nameRow = new QHBoxLayout();
    auto* nameLabel = makeLabel(this, "LabelENVDescription", Tr::tr("Descriptive Name:"), Role::Strong);
    nameRow->addWidget(nameLabel);
    auto* description = makeInput(this, nu::kCaptureDescription, 600);
    description->setMaxLength(nu::kDescriptionMaxLength);
    nameRow->addWidget(description);
    nameRow->addStretch();
    v->addLayout(nameRow);

    auto* columns = new QHBoxLayout();
    columns->setSpacing(22);
    // Builds one grid column from titled groups: a title spanning the caption, input and unit
    // columns, then one row per input. Captions come from the nutrient table for nutrient indices,
    // GI gets a fixed caption, and any other input, such as KJ, gets an empty caption label.
    auto column = [&](std::initializer_list<std::pair<const char*, std::vector<int>>> groups) {
        auto* grid = new QGridLayout();
        grid->setHorizontalSpacing(5);
        grid->setVerticalSpacing(3);
        int row = 0;
        for (const auto& [title, inputs] : groups) {
            if (title) {
                // A little air above the title of a second group.
                if (row > 0) grid->setRowMinimumHeight(row++, 2);
                // The object name is the title without spaces, colons or hyphens, e.g. "Fatty
                // Acids:" gives "LabelENVGroupFattyAcids".
                auto* t = makeLabel(this, QString("LabelENVGroup") + QString(title).remove(' ').remove(':').remove('-'),
                                    Tr::tr(title), Role::Strong);
                grid->addWidget(t, row++, 0, 1, 3);
            }
            for (int which : inputs) {
                QString caption;
                if (which >= 0 && which < static_cast<int>(nu::kNutrientCount))
                    caption = qs(nu::kNutrientSet[static_cast<std::size_t>(which)].caption);
                else if (which == nu::kCaptureGI)
                    caption = Tr::tr("Glycemic Index");
                auto* c = new QLabel(caption, this);
                c->setObjectName("LabelENV" + inputKey(which));
                auto* unit = new QLabel(qs(nu::captureUnitLabel(which)), this);
                unit->setObjectName("LabelENV" + inputKey(which) + "Unit");
                grid->addWidget(c, row, 0);
                grid->addWidget(makeInput(this, which, 62), row, 1);
                grid->addWidget(unit, row, 2);
                ++row;
            }
        }
        columns->addLayout(grid);
        return grid;
    };
    // Each range loop takes the nutrient enum values between two members, so it relies on those
    // members being consecutive; KJ sits right after Energy and GI closes the macro group.
    std::vector<int> macro{nu::Energy, nu::kCaptureKj};
    for (int i = nu::Carbohydrate; i <= static_cast<int>(nu::Water); ++i) macro.push_back(i);
    macro.push_back(nu::kCaptureGI);
    std::vector<int> fats;
    for (int i = nu::Saturated; i <= static_cast<int>(nu::ALA); ++i) fats.push_back(i);
    std::vector<int> vitamins;
    for (int i = nu::VitaminAIU; i <= static_cast<int>(nu::LuteinZeaxanthin); ++i) vitamins.push_back(i);
    std::vector<int> minerals;
    for (int i = nu::Sodium; i <= static_cast<int>(nu::Manganese); ++i) minerals.push_back(i);
    // QT_TRANSLATE_NOOP only marks the titles for translation; column translates them with Tr::tr
    // when it makes the labels.
    QGridLayout* first = column({{QT_TRANSLATE_NOOP("Kestrova", "Energy and Macro-Nutrients:"), macro}, {QT_TRANSLATE_NOOP("Kestrova", "Fatty Acids:"), fats}});
    QGridLayout* second = column({{QT_TRANSLATE_NOOP("Kestrova", "Vitamins:"), vitamins}});
    QGridLayout* third = column({{QT_TRANSLATE_NOOP("Kestrova", "Minerals:"), minerals}});

    // The portion under the minerals.
    int row = third->rowCount();
    // Rows continue from third->rowCount(), so the portion prompt, its input and the weight prompt
    // each span all three columns under the minerals.
    auto* unitPrompt =
        makeLabel(this, "LabelENVPortion", Tr::tr("Enter Portion Unit (e.g. Cup, Slice, etc):"), Role::Strong);
    third->addWidget(unitPrompt, row++, 0, 1, 3);
    auto* portion = makeInput(this, nu::kCapturePortionUnit, 220);
    portion->setMaxLength(nu::kPortionUnitMaxLength);
    third->addWidget(portion, row++, 0, 1, 3);
    auto* weightPrompt =
        makeLabel(this, "LabelENVWeight", Tr::tr("Enter the Weight per Portion Unit:"), Role::Strong);
    third->addWidget(weightPrompt, row++, 0, 1, 3);
    // Grams and ounces use only the input and unit columns, one row each, leaving column 0 empty.
    for (int which : {static_cast<int>(nu::kCaptureGrams), static_cast<int>(nu::kCaptureOunces)}) {
        third->addWidget(makeInput(this, which, 62), row, 1);
        auto* unit = new QLabel(qs(nu::captureUnitLabel(which)), this);
        unit->setObjectName("LabelENV" + inputKey(which) + "Unit");
        third->addWidget(unit, row++, 2);
    }
    // A stretch row past the last row of each grid keeps its inputs packed at the top while the
    // columns layout takes the extra height.
    third->setRowStretch(row, 1);
    first->setRowStretch(first->rowCount(), 1);
    second->setRowStretch(second->rowCount(), 1);
    columns->addStretch();
    v->addLayout(columns, 1);

    auto* buttons = new QHBoxLayout();
    // The doubled ampersand shows as one literal "&" in Qt button text.
    auto* accept = nutrition_ui::button(this, "AdvGlowButtonModifyAccept", Tr::tr("Accept && Save"), "green");
    auto* close = nutrition_ui::button(this, "AdvGlowButtonModifyCancel", Tr::tr("Close"), "red");
    for (auto* b : {accept, close}) b->setFixedWidth(150);
    buttons->addStretch();
    buttons->addWidget(accept);
    buttons->addWidget(close);
    v->addLayout(buttons);
    connect(accept, &QPushButton::clicked, this, [this] { this->accept(); });
    connect(close, &QPushButton::clicked, this, [this] { this->close(); });
}

// Returns the form to an empty, editable state and drops recNo_, so modifying() is false
// afterwards; it also restores the description limit that openModify may have raised.
void CapturePage::reset() {
    record_ = {};
    recNo_.reset();
    for (auto* e : inputs_) {
        e->clear();
        e->setReadOnly(false);
    }
    inputs_[nu::kCaptureDescription]->setMaxLength(nu::kDescriptionMaxLength);
}

void CapturePage::openNew() {
    reset();
    inputs_[nu::kCaptureDescription]->setFocus();
}

// Keeping item.recNo makes accept save a change to that food rather than a new one.
void CapturePage::openModify(const nu::FoodItem& item) {
    reset();
    record_ = nu::captureOf(item);
    recNo_ = item.recNo;
    // A stored description longer than new ones may be is shown whole, never cut.
    auto* description = inputs_[nu::kCaptureDescription];
    // Example: with a limit of N and a stored description of N + 10 characters, the limit becomes
    // N + 10 for this item only; reset restores N.
    description->setMaxLength(std::max(nu::kDescriptionMaxLength, static_cast<int>(qs(record_.description).size())));
    showRecord(true);
    description->setFocus();
    // A composite item locks every input except the description, so only its name can change; the
    // description takes the focus again after the warning.
    if (record_.composite) {
        for (int i = 0; i < nu::kCaptureInputCount; ++i)
            if (i != nu::kCaptureDescription) inputs_[static_cast<std::size_t>(i)]->setReadOnly(true);
        MessageBox::warning(this, coreText(nu::kCompositeWarning));
        description->setFocus();
    }
}

// Passes the loading flag to nu::captureText; inputLeft redraws through the two-argument form
// instead.
void CapturePage::showRecord(bool loading) {
    for (int i = 0; i < nu::kCaptureInputCount; ++i)
        inputs_[static_cast<std::size_t>(i)]->setText(qs(nu::captureText(record_, i, loading)));
}

// handling_ blocks re-entry while this method shows a warning or moves the focus, so a nested
// leave returns true at once.
bool CapturePage::inputLeft(int which) {
    QLineEdit* e = inputs_[static_cast<std::size_t>(which)];
    // A text the user did not change keeps the stored value, however it is shown.
    if (handling_ || e->isReadOnly() || !e->isModified()) return true;
    handling_ = true;
    const auto entry = nu::enterCapture(record_, which, str(e->text()));
    // A refused text is cleared and the input takes the focus back, and false tells enterPressed
    // not to move on.
    if (entry.warning) {
        e->clear();
        MessageBox::warning(this, coreText(*entry.warning));
        e->setFocus();
        handling_ = false;
        return false;
    }
    {
        // Each index in entry.changed is redrawn from record_, so one entry can rewrite several
        // inputs.
        for (int changed : entry.changed)
            inputs_[static_cast<std::size_t>(changed)]->setText(qs(nu::captureText(record_, changed)));
        // Clearing the modified flag means leaving this input again without typing does not apply
        // it a second time.
        e->setModified(false);
    }
    handling_ = false;
    return true;
}

// With no next input in Enter order, Enter is ignored; a refused text keeps the focus where it is.
void CapturePage::enterPressed(int which) {
    const auto next = nu::captureNext(which);
    if (!next) return;   // Enter does nothing in the weight inputs
    if (inputLeft(which)) inputs_[static_cast<std::size_t>(*next)]->setFocus();
}

// Every empty input except ounces is handed to applyEmptyInputs before checkCapture; a problem
// shows its message and focuses the input it names, leaving the form open.
void CapturePage::accept() {
    std::vector<int> empty;
    for (int i = 0; i < nu::kCaptureInputCount; ++i)
        if (i != nu::kCaptureOunces && inputs_[static_cast<std::size_t>(i)]->text().trimmed().isEmpty()) empty.push_back(i);
    nu::applyEmptyInputs(record_, empty);
    if (auto problem = nu::checkCapture(record_)) {
        MessageBox::warning(this, coreText(problem->message));
        inputs_[static_cast<std::size_t>(problem->focus)]->setFocus();
        return;
    }
    // Without a collection from setFoods nothing is saved and the page stays open.
    if (!foods_) return;
    BoxMessages messages(this);
    // A failed save returns here with the form unchanged, ready for another try.
    const bool saved = recNo_ ? foods_->saveChangedFood(*recNo_, record_, messages)
                              : foods_->saveNewFood(record_, messages);
    if (!saved) return;
    reset();
    emit closed(true);
}

void CapturePage::close() {
    reset();
    emit closed(false);
}

} // namespace kestrova::gui
