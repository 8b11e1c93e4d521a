/*
 * Builds the question help screen: a scrolling column of fixed width, holding the introduction and
 * one LinkLabel for each entry of kFaqQuestions, which addList places left of the answer text. A
 * click on a link calls showQuestion, which shows section kFaqFirstSection plus that question's
 * number and disables the one link whose object name carries the number.
 */
#include "gui/help/FormFAQ.h"

#include "gui/common/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kestrova::gui {

FormFAQ::FormFAQ(const HelpSource& source, QWidget* console)
    : HelpScreen(source, shell::HelpKind::Faq,
                 {"TFormFAQ", QT_TRANSLATE_NOOP("Kestrova", "Frequently Asked Questions"), "RichEditFAQ", "AdvGlowButtonPrintFAQ", QT_TRANSLATE_NOOP("Kestrova", "Print this FAQ"),
                  "AdvGlowButtonPdfFAQ", "AdvGlowButtonCloseFAQ", QT_TRANSLATE_NOOP("Kestrova", "Close FAQs")},
                 console) {
    auto* column = new QWidget(this);
    column->setObjectName("PanelQuestions");
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 8, 0);
    v->setSpacing(3);
    v->addWidget(makeLabel(column, "LabelFAQHelp", qs(shell::kFaqIntroduction), Role::Note, true));
    v->addSpacing(6);
    for (const auto& question : shell::kFaqQuestions) {
        // The object name LabelQ plus the number is what showQuestion matches to turn this link
        // off.
        auto* link = new LinkLabel(QStringLiteral("LabelQ%1").arg(question.number), qs(question.caption), column);
        link->setWordWrap(true);
        const int number = question.number;
        connect(link, &LinkLabel::clicked, this, [this, number] { showQuestion(number); });
        v->addWidget(link);
        links_.push_back(link);
    }
    v->addStretch();
    // The questions scroll when the screen is too small for all of them.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("ScrollBoxQuestions");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(column);
    scroll->setFixedWidth(490);
    addList(scroll);
    // A question is a heading of its own over a narrower text than a chapter's.
    setHeadingSize(13);
    // The placeholder shows only while the text box is empty, so it is seen until the first
    // question is chosen.
    textBox()->setPlaceholderText(Tr::tr("Choose a question on the left to read its answer."));
}

void FormFAQ::showQuestion(int number) {
    showSection(shell::kFaqFirstSection + number);
    // For example, number 3 disables the link named LabelQ3 and enables every other link.
    for (LinkLabel* link : links_) link->setEnabled(link->objectName() != QStringLiteral("LabelQ%1").arg(number));
}

} // namespace kestrova::gui
