/*
 * Builds the history screen's selection panel and keeps the period that screen analyses. choose()
 * searches the records for one kind and, only when the search succeeds, stores the found
 * HistoryPeriod in period_ and fills the labels, the available-period boxes, the last-days box and
 * both date pickers from it. A two-item radio group switches between the from/to pickers and the
 * last-days box. When an edit in either finishes, history functions check it at once and report
 * through BoxMessages. EvaluateInfoPeriod packs the current fields into a PeriodRequest and writes
 * back any corrected values. Every date set in code goes through setPicker, which silences the
 * picker so that setting it does not start another check.
 */
#include "gui/history/PeriodPanel.h"

#include "gui/common/MessageBox.h"
#include "gui/common/Widgets.h"
#include "gui/history/HistoryWidgets.h"
#include "gui/common/RadioGroup.h"
#include "session/RunSettings.h"
#include "session/LoggedInUser.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

namespace {

// The pickers hold QDate values, while the history functions work in day numbers. toQDate converts
// through base::civilDate, and fromQDate below converts back through base::dayNumber.
QDate toQDate(int day) {
    const auto d = base::civilDate(day);
    return QDate(d.year, d.month, d.day);
}

int fromQDate(const QDate& d) { return base::dayNumber({d.year(), d.month(), d.day()}); }

// Keeps Enter in the last-days box from leaving it (or pressing a button).
class KeepFocusOnEnter : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows both Return and the keypad Enter before the line edit sees them.
    // QLineEdit also emits editingFinished on Return, so the box's check in EditLastNoDaysExit
    // then runs only when focus leaves the box. Every other event goes on to the default handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

PeriodPanel::PeriodPanel(QWidget* parent, const HistorySource& source) : QFrame(parent), source_(source) {
    setObjectName("PanelSelectInfo");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(60, 24, 60, 24);
    col->setSpacing(14);

    // Empty here; choose sets the heading, the available-period caption and the close caption from
    // the kind's texts.
    heading_ = headingLabel(this, "LabelSelectInfo", "");
    heading_->setAlignment(Qt::AlignCenter);
    col->addWidget(heading_);

    auto* available = new QFrame(this);
    available->setProperty("panel", true);
    auto* grid = new QGridLayout(available);
    grid->setContentsMargins(16, 12, 16, 12);
    availableLabel_ = headingLabel(available, "LabelAvailablePeriod", "", true);
    grid->addWidget(availableLabel_, 0, 0, 1, 4);
    grid->addWidget(new QLabel(Tr::tr("Start:"), available), 1, 0);
    editStart_ = valueBox(available, "EditStartDate", 250);
    editStart_->setAlignment(Qt::AlignCenter);
    grid->addWidget(editStart_, 1, 1);
    grid->addWidget(new QLabel(Tr::tr("End:"), available), 1, 2);
    editEnd_ = valueBox(available, "EditEndDate", 250);
    editEnd_->setAlignment(Qt::AlignCenter);
    grid->addWidget(editEnd_, 1, 3);
    grid->setColumnStretch(4, 1);
    col->addWidget(available);

    auto* selection = new QHBoxLayout();
    selection->setSpacing(16);
    // Item 0 is the from/to method and item 1 the last-days method: RadioGroupSelectMethodClick
    // and EvaluateInfoPeriod both test for index 1.
    method_ = new RadioGroup("RadioGroupSelectMethod", Tr::tr("Select Period"),
                             {history::kMethodFromTo, history::kMethodLastNoDays}, this);
    selection->addWidget(method_);

    panelFromTo_ = new QFrame(this);
    panelFromTo_->setObjectName("PanelFromTo");
    panelFromTo_->setProperty("panel", true);
    auto* fromTo = new QGridLayout(panelFromTo_);
    fromTo->setContentsMargins(16, 10, 16, 10);
    auto picker = [&](const char* name) {
        auto* p = new QDateEdit(panelFromTo_);
        p->setObjectName(name);
        p->setCalendarPopup(true);
        p->setDisplayFormat("dd MMM yyyy");
        p->setMinimumWidth(140);
        return p;
    };
    pickerFrom_ = picker("DateTimePickerDateFrom");
    pickerTo_ = picker("DateTimePickerDateTo");
    fromTo->addWidget(new QLabel(Tr::tr("FROM:"), panelFromTo_), 0, 0);
    fromTo->addWidget(pickerFrom_, 0, 1);
    fromTo->addWidget(new QLabel(Tr::tr("TO:"), panelFromTo_), 1, 0);
    fromTo->addWidget(pickerTo_, 1, 1);
    selection->addWidget(panelFromTo_);

    panelLastNoDays_ = new QFrame(this);
    panelLastNoDays_->setObjectName("PanelLastNoDays");
    panelLastNoDays_->setProperty("panel", true);
    auto* last = new QHBoxLayout(panelLastNoDays_);
    last->setContentsMargins(16, 10, 16, 10);
    last->addWidget(new QLabel(history::kLastTextBefore, panelLastNoDays_));
    editLastNoDays_ = new QLineEdit(panelLastNoDays_);
    editLastNoDays_->setObjectName("EditLastNoDays");
    editLastNoDays_->setFixedWidth(70);
    editLastNoDays_->setAlignment(Qt::AlignRight);
    // The filter is a child of the line edit, so it is destroyed with it.
    editLastNoDays_->installEventFilter(new KeepFocusOnEnter(editLastNoDays_));
    last->addWidget(editLastNoDays_);
    last->addWidget(new QLabel(history::kLastTextAfter, panelLastNoDays_));
    selection->addWidget(panelLastNoDays_);
    selection->addStretch();
    col->addLayout(selection);

    buttonBox_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(buttonBox_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(14);
    // There are two stretches with nothing between them. addAnalysisButton inserts each button
    // before the last item, so the buttons stay centred in the order they were added. Starting
    // from [stretch, stretch], a first button goes in at index 1, giving [stretch, b1, stretch]; a
    // second goes in at index 2, giving [stretch, b1, b2, stretch].
    buttons->addStretch();
    buttons->addStretch();
    col->addWidget(buttonBox_);
    col->addStretch();

    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    close_ = makeGlowButton(this, "AdvGlowButtonCloseSelectInfo", "", "red");
    close_->setMinimumWidth(150);
    setButtonHeight(close_, 52);
    bottom->addWidget(close_);
    col->addLayout(bottom);

    connect(method_, &RadioGroup::itemChosen, this, [this](int i) { RadioGroupSelectMethodClick(i); });
    connect(close_, &QPushButton::clicked, this, &PeriodPanel::closeClicked);
    connect(editLastNoDays_, &QLineEdit::editingFinished, this, [this] { EditLastNoDaysExit(); });
    // A date closed in its calendar, or typed and left, is checked against the other one.
    for (auto [p, which] : {std::pair{pickerFrom_, history::Picker::From}, std::pair{pickerTo_, history::Picker::To}}) {
        // The binding is copied into w because a structured binding cannot be captured by a lambda
        // before C++20.
        const history::Picker w = which;
        // Queued: pickerClosed runs from the event loop after every slot the click calls directly
        // has returned, so it reads the dates as the click leaves them.
        connect(p->calendarWidget(), &QCalendarWidget::clicked, this, [this, w] { pickerClosed(w); },
                Qt::QueuedConnection);
        connect(p, &QDateEdit::editingFinished, this, [this, w] { pickerClosed(w); });
    }
    // Starts on the from/to method with both pickers on today, before any kind is chosen.
    reset();
}

// The button is created hidden and stored with its kind; choose shows only the buttons of the kind
// it fills the panel for. The caller connects the returned button's clicks.
QPushButton* PeriodPanel::addAnalysisButton(history::HistoryKind kind, const QString& objectName, const QString& caption) {
    auto* b = makeGlowButton(buttonBox_, objectName, caption, "green");
    b->setMinimumWidth(190);
    setButtonHeight(b, 52);
    // This is the QHBoxLayout the constructor gave buttonBox_; count() - 1 is the index of its
    // trailing stretch.
    auto* row = static_cast<QHBoxLayout*>(buttonBox_->layout());
    row->insertWidget(row->count() - 1, b);
    b->hide();
    buttons_.emplace_back(kind, b);
    return b;
}

// Both panels are set directly here, not left to the radio group's itemChosen signal. period_ is
// left as it is.
void PeriodPanel::reset() {
    method_->setItemIndex(0);
    panelFromTo_->show();
    panelLastNoDays_->hide();
    setPicker(pickerFrom_, base::dayNumber(source_.run.today));
    setPicker(pickerTo_, base::dayNumber(source_.run.today));
}

bool PeriodPanel::choose(history::HistoryKind kind) {
    BoxMessages messages(window());
    history::HistoryPeriod fresh;
    // The search writes into a local period, so period_ changes only when the search returns a
    // panel. On failure its messages have gone to the window's boxes and every field keeps its
    // former text.
    const auto panel = source_.records.searchAvailablePeriod(kind, source_.run.today, fresh, messages);
    if (!panel) return false;
    period_ = fresh;
    const auto& texts = history::kindTexts(kind);
    heading_->setText(texts.heading);
    availableLabel_->setText(texts.availableLabel);
    close_->setText(texts.closeCaption);
    editStart_->setText(qs(panel->startText));
    editEnd_->setText(qs(panel->endText));
    editLastNoDays_->setText(qs(panel->lastNoDaysText));
    // panel->enabled governs every input: the last-days box, both pickers and the kind's analysis
    // buttons.
    editLastNoDays_->setEnabled(panel->enabled);
    setPicker(pickerFrom_, panel->pickerFrom);
    setPicker(pickerTo_, panel->pickerTo);
    pickerFrom_->setEnabled(panel->enabled);
    pickerTo_->setEnabled(panel->enabled);
    for (auto& [k, b] : buttons_) {
        // Only the chosen kind's buttons show, and each takes the same enabled state as the
        // fields.
        b->setVisible(k == kind);
        b->setEnabled(panel->enabled);
    }
    return true;
}

void PeriodPanel::RadioGroupSelectMethodClick(int index) {
    // Any index other than 1 shows the from/to pickers, so exactly one of the two panels is set
    // visible.
    panelFromTo_->setVisible(index != 1);
    panelLastNoDays_->setVisible(index == 1);
}

void PeriodPanel::EditLastNoDaysExit() {
    BoxMessages messages(window());
    const auto entry = history::readLastNoDays(editLastNoDays_->text().toStdString(), messages);
    // A rejected entry empties the box and puts focus back in it, so the user cannot leave a value
    // that readLastNoDays refused.
    if (!entry.accepted) {
        editLastNoDays_->clear();
        editLastNoDays_->setFocus();
        return;
    }
    // An accepted entry without a value leaves period_.lastNoDays as it was.
    if (entry.value) period_.lastNoDays = *entry.value;
}

void PeriodPanel::pickerClosed(history::Picker which) {
    BoxMessages messages(window());
    // Both days go to pickerConsistency, along with which picker finished. When it returns a
    // corrected day, only that picker is reset, and setPicker's blocked signals keep this from
    // running the check again.
    const auto corrected = history::pickerConsistency(which, pickerDay(pickerFrom_), pickerDay(pickerTo_), messages);
    if (corrected) setPicker(which == history::Picker::From ? pickerFrom_ : pickerTo_, *corrected);
}

bool PeriodPanel::EvaluateInfoPeriod() {
    BoxMessages messages(window());
    history::PeriodRequest request;
    // Radio item 1 selects LastNoDays; any other index is FromTo.
    request.method = method_->itemIndex() == 1 ? history::SelectMethod::LastNoDays : history::SelectMethod::FromTo;
    request.lastNoDaysText = editLastNoDays_->text().toStdString();
    request.pickerFrom = pickerDay(pickerFrom_);
    request.pickerTo = pickerDay(pickerTo_);
    // Each value the evaluation hands back replaces its field, whether or not the result is valid.
    const auto result = history::evaluateInfoPeriod(period_, request, messages);
    if (result.pickerFrom) setPicker(pickerFrom_, *result.pickerFrom);
    if (result.pickerTo) setPicker(pickerTo_, *result.pickerTo);
    if (result.lastNoDaysText) editLastNoDays_->setText(qs(*result.lastNoDaysText));
    return result.valid;
}

int PeriodPanel::pickerDay(QDateEdit* picker) const { return fromQDate(picker->date()); }

void PeriodPanel::setPicker(QDateEdit* picker, int day) {
    // The picker's signals are blocked while its date is set in code, so none of them reach their
    // slots; the blocker restores them when it leaves scope.
    const QSignalBlocker quiet(picker);
    picker->setDate(toQDate(day));
}

} // namespace kestrova::gui
