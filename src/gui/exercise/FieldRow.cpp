#include "gui/exercise/FieldRow.h"

#include "gui/common/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace kestrova::gui {

FieldRow::FieldRow(QWidget* parent, const char* name, const QString& caption, int captionWidth) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(6);
    caption_ = new QLabel(caption, this);
    caption_->setObjectName(QString::fromLatin1(name) + "Caption");
    if (captionWidth > 0) caption_->setFixedWidth(captionWidth);
    row_->addWidget(caption_);
}

FieldRow& FieldRow::add(QWidget* control) {
    control->setParent(this);
    row_->addWidget(control);
    return *this;
}

FieldRow& FieldRow::text(const char* name, const QString& t) {
    auto* l = new QLabel(t, this);
    l->setObjectName(QString::fromLatin1(name));
    row_->addWidget(l);
    return *this;
}

QLabel* FieldRow::unit(const char* name, const QString& t) {
    auto* l = new QLabel(t, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(36);
    row_->addWidget(l);
    return l;
}

FieldRow& FieldRow::stretch() {
    row_->addStretch(1);
    return *this;
}

void placePair(QGridLayout* grid, int row, FieldRow* first, FieldRow* second, int leftCaption, int rightCaption) {
    FieldRow* left = first->isHidden() ? second : first;
    FieldRow* right = left == first ? second : nullptr;
    grid->addWidget(left, row, 0);
    left->caption()->setFixedWidth(leftCaption);
    if (right) {
        grid->addWidget(right, row, 1);
        right->caption()->setFixedWidth(rightCaption);
    } else {
        // The hidden one keeps the right-hand cell.
        grid->addWidget(left == first ? second : first, row, 1);
    }
}

QLineEdit* numberBox(QWidget* parent, const char* name, int width) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(width);
    e->setAlignment(Qt::AlignRight);
    e->setMaxLength(12);
    return e;
}

QLabel* shownValue(QWidget* parent, const char* name, int minWidth) {
    QLabel* l = makeLabel(parent, QString::fromLatin1(name), {}, Role::Strong);
    l->setMinimumWidth(minWidth);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace kestrova::gui
