#pragma once
// The user guide viewer: the list of chapters beside the chapter shown.

#include "gui/help/HelpScreen.h"

class QListWidget;

namespace kestrova::gui {

class FormInfo : public HelpScreen {
    Q_OBJECT
public:
    // Opens at the first entry of the list.
    FormInfo(const HelpSource& source, QWidget* console);

    QListWidget* chapterList() const { return list_; }
    // Shows the chapter of a list entry and puts the focus in the text.
    void ListBoxInfoClick(int row);

protected:
    void openLink(const QUrl& url) override;

private:
    QListWidget* list_ = nullptr;
};

} // namespace kestrova::gui
