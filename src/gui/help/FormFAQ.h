#pragma once
// The question viewer: the introduction and the question links beside the answer shown. The
// link of the question being read is off; all others are on.

#include "gui/help/HelpScreen.h"

#include <vector>

namespace kestrova::gui {

class LinkLabel;

class FormFAQ : public HelpScreen {
    Q_OBJECT
public:
    // Opens at the introduction, no answer shown.
    FormFAQ(const HelpSource& source, QWidget* console);

    // Shows the answer to question n (link LabelQn).
    void showQuestion(int number);

private:
    std::vector<LinkLabel*> links_;
};

} // namespace kestrova::gui
