#pragma once
// The first page of the user directory screen: log in an existing user, create a new one, log
// in anonymously; change the user-file location, delete or copy a user file; close.

#include <QWidget>

class QPushButton;

namespace kestrova::gui {

class LogInOptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit LogInOptionsPage(QWidget* parent);

    QPushButton* closeButton() const { return close_; }

signals:
    void existingUserClicked();
    void newUserClicked();
    void anonymousClicked();
    void locationClicked();
    void deleteUserClicked();
    void copyUserClicked();
    void closeClicked();

private:
    QPushButton* close_ = nullptr;
};

} // namespace kestrova::gui
