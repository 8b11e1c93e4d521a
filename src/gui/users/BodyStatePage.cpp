/*
 * Builds the body state page as two columns: on the left a heading over ParameterGroups of body
 * state boxes, and on the right help text, a date picker and the Accept & Save and Close buttons.
 * Both button clicks are passed on as the page's own signals, so the page never saves anything
 * itself. open loads the session's pending values and sets the date, commit checks the entries,
 * and recordingDate reads the picker back.
 */
#include "gui/users/BodyStatePage.h"

#include "session/RunSettings.h"
#include "gui/common/Widgets.h"
#include "gui/common/EntryBoxes.h"
#include "gui/users/ParameterGroups.h"
#include "session/Login.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova::gui {

// run_ is a reference, so the RunSettings must outlive this page.
BodyStatePage::BodyStatePage(const session::RunSettings& run, QWidget* parent) : QWidget(parent), run_(run) {
    setObjectName("RecordBodyState");
    boxes_ = new EntryBoxes(this, this);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 8);
    outer->setSpacing(14);

    auto* left = new QVBoxLayout;
    auto* heading = new QLabel(Tr::tr("Record Body State History"), this);
    heading->setObjectName("LabelBodyStateHeading");
    heading->setProperty("heading", true);
    left->addWidget(heading);
    // boxes_ must already exist here, because the groups receive it.
    groups_ = new ParameterGroups(ParameterGroups::Kind::BodyState, run_, boxes_, this);
    left->addWidget(groups_, 1);
    // The stretch factors 3 and 1 give the left column three quarters of the spare width.
    outer->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    auto* help = new QLabel(
        Tr::tr("Choose the date of the record, then enter the values measured on that day in the units shown. "
        "\"Accept & Save\" keeps the record for that date (an earlier record of the same date is replaced) and "
        "makes the values your current profile values."),
        this);
    help->setObjectName("LabelBodyStateHelp");
    help->setWordWrap(true);
    help->setProperty("note", true);
    right->addWidget(help);
    auto* dateLabel = new QLabel(Tr::tr("Select Recording Date:"), this);
    dateLabel->setObjectName("LabelRecordingDate");
    right->addWidget(dateLabel);
    date_ = new QDateEdit(this);
    date_->setObjectName("DateTimePickerLogin");
    date_->setCalendarPopup(true);
    date_->setDisplayFormat("dd MMM yyyy");
    right->addWidget(date_);
    right->addStretch();
    accept_ = makeGlowButton(this, "AdvGlowButtonWeightAccept", Tr::tr("Accept && Save"), "green");
    close_ = makeGlowButton(this, "AdvGlowButtonWeightCancel", Tr::tr("Close"), "red");
    setButtonHeight(accept_, 48);
    setButtonHeight(close_, 48);
    right->addWidget(accept_);
    right->addWidget(close_);
    outer->addLayout(right, 1);

    connect(accept_, &QPushButton::clicked, this, &BodyStatePage::acceptClicked);
    connect(close_, &QPushButton::clicked, this, &BodyStatePage::closeClicked);
    // Enter moves focus to the next box, and to Accept when focusNext returns false.
    boxes_->onEnter = [this](QLineEdit* e) {
        if (!groups_->focusNext(e)) accept_->setFocus();
    };
}

void BodyStatePage::open(session::LoginSession& session, const base::CivilDate& date) {
    // The groups get a pointer to the session's pending body state, not a copy.
    groups_->load(&session.pending);
    date_->setDate(QDate(date.year, date.month, date.day));
    groups_->focusFirst();
}

// True only when boxes_->checkAll accepts every entry.
bool BodyStatePage::commit() { return boxes_->checkAll(); }

base::CivilDate BodyStatePage::recordingDate() const {
    const QDate d = date_->date();
    return {d.year(), d.month(), d.day()};
}

void BodyStatePage::bloodPressureCleared() {
    groups_->clearValue(users::ProfileValue::BPUpper);
    groups_->clearValue(users::ProfileValue::BPLower);
    // Opens Cardio so the box about to be focused is visible.
    groups_->showGroup(users::Group::Cardio);
    groups_->edit(users::ProfileValue::BPUpper)->setFocus();
}

} // namespace kestrova::gui
