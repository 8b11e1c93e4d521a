#pragma once
// The pages of the user directory screen besides the log-in options, the profile and the body
// state: choosing a user to log in or to delete, a new user's name and display choices, the
// copy of a user file, the user-file location and a new folder in it. Each page has its
// controls on the left, its help on the right and its buttons at the foot; the screen
// (FormLogin) acts on what they report. The user list and the folder tree are each shared by
// two pages and move to the page shown.

#include "session/Login.h"

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace kestrova::gui {

class RadioGroup;

class DirectoryPage : public QWidget {
    Q_OBJECT
public:
    QPushButton* closeButton() const { return close_; }
    // A panel shared with another page comes to the top of this one.
    void takeShared(QWidget* shared);

signals:
    void closeClicked();

protected:
    DirectoryPage(const char* name, const QString& helpHeading, const QString& help, QWidget* parent);
    QVBoxLayout* content() const { return content_; }
    // The accept and close buttons at the foot of the page. Returns accept.
    QPushButton* addAcceptClose(const char* acceptName, const QString& acceptCaption, const char* acceptAccent,
                                const char* closeName);
    void setCloseButton(QPushButton* close);

private:
    QVBoxLayout* content_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The users of the user-file location with the location above them (PanelUserList), shared by
// the log-in and delete pages.
class UserListPanel : public QWidget {
    Q_OBJECT
public:
    explicit UserListPanel(QWidget* parent);

    // The users in list order, the one at `current` chosen (-1: none), and the location's line;
    // under it `emptyNote` when the location holds no user (none when empty).
    void fill(const std::vector<std::string>& users, int current, const std::string& locationLine,
              const QString& emptyNote = {});
    // The chosen user; empty when none.
    QString chosen() const;
    void clearChoice();
    void focusChoice();
    QComboBox* list() const { return users_; }

private:
    QLabel* location_ = nullptr;
    QLabel* emptyNote_ = nullptr;
    QComboBox* users_ = nullptr;
    QListWidget* sorter_ = nullptr;
};

// "PickUser" and "DeleteUser": the user list and the accept button, enabled while a user is
// chosen.
class UserChoicePage : public DirectoryPage {
    Q_OBJECT
public:
    enum class Kind { LogIn, Delete };
    UserChoicePage(Kind kind, QWidget* parent);
    void tieAcceptTo(UserListPanel* users);

signals:
    void accepted();

private:
    QPushButton* accept_ = nullptr;
};

// "NewUserName": the name and the display choices of a new user.
class NewUserPage : public DirectoryPage {
    Q_OBJECT
public:
    explicit NewUserPage(QWidget* parent);
    // An empty name, both nutrient groups and every parameter group shown.
    void reset();
    void focusName();
    // The name was refused: the box is emptied and focused.
    void refuseName();
    std::string typedName() const;
    session::NewUserChoices choices() const;

signals:
    void accepted();

private:
    QLineEdit* name_ = nullptr;
    RadioGroup* nutrients_ = nullptr;
    QCheckBox* measures_ = nullptr;
    QCheckBox* cardio_ = nullptr;
    QCheckBox* chol_ = nullptr;
    QCheckBox* gluc_ = nullptr;
    QCheckBox* fitness_ = nullptr;
};

// "CopyUserFile": the users of the folder chosen in the tree, the one to copy and the name of
// the copy.
class CopyUserPage : public DirectoryPage {
    Q_OBJECT
public:
    explicit CopyUserPage(QWidget* parent);
    void reset();
    void focusName();
    void refuseName();
    // The users of the chosen folder; the first one is the one to copy. A folder without users
    // says so, and nothing can be copied from it.
    void showUsers(const std::vector<std::string>& users);
    bool canCopy() const;
    std::string source() const;
    std::string typedName() const;

signals:
    void accepted();

private:
    QListWidget* list_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QPushButton* accept_ = nullptr;
};

// "DefaultLocation": the folder tree with the accept, new folder and delete folder buttons.
class LocationPage : public DirectoryPage {
    Q_OBJECT
public:
    explicit LocationPage(QWidget* parent);

signals:
    void accepted();
    void newFolderClicked();
    void deleteFolderClicked();
};

// "NewFolder": the name of a folder to make in the chosen one.
class NewFolderPage : public DirectoryPage {
    Q_OBJECT
public:
    explicit NewFolderPage(QWidget* parent);
    // Shows where the folder goes, the name box empty.
    void open(const QString& parentFolder);
    void focusName();
    void refuseName();
    std::string typedName() const;

signals:
    void accepted();

private:
    QLabel* parent_ = nullptr;
    QLineEdit* name_ = nullptr;
};

} // namespace kestrova::gui
