/*
 * Builds the user guide help screen, with a list of the chapter captions from kGuideChapters to
 * the left of the text. Choosing a row, by a click or by setCurrentRow, calls ListBoxInfoClick,
 * which shows that chapter's section. Chapter links inside the text select the matching row, so
 * the list and the text stay in step.
 */
#include "gui/help/FormInfo.h"

#include "gui/common/Widgets.h"

#include <QListWidget>
#include <QTextBrowser>
#include <QUrl>

namespace kestrova::gui {

FormInfo::FormInfo(const HelpSource& source, QWidget* console)
    : HelpScreen(source, shell::HelpKind::Guide,
                 {"TFormInfo", QT_TRANSLATE_NOOP("Kestrova", "User Guide"), "RichEditInfo", "AdvGlowButtonPrintInfo", QT_TRANSLATE_NOOP("Kestrova", "Print User Guide Chapter"),
                  "AdvGlowButtonPdfInfo", "AdvGlowButtonCloseInfo", QT_TRANSLATE_NOOP("Kestrova", "Close")},
                 console) {
    list_ = new QListWidget(this);
    list_->setObjectName("ListBoxInfo");
    for (const auto& chapter : shell::kGuideChapters) list_->addItem(qs(chapter.caption));
    list_->setFixedWidth(300);
    list_->setSpacing(2);
    addList(list_);
    connect(list_, &QListWidget::currentRowChanged, this, &FormInfo::ListBoxInfoClick);
    // This runs after the connect, so the change of row shows the first chapter when the screen
    // opens.
    list_->setCurrentRow(0);
}

void FormInfo::ListBoxInfoClick(int row) {
    // A row outside the table, such as -1 for no current item, changes nothing.
    if (row < 0 || row >= static_cast<int>(shell::kGuideChapters.size())) return;
    showSection(shell::kGuideChapters[static_cast<std::size_t>(row)].section);
    textBox()->setFocus();
}

void FormInfo::openLink(const QUrl& url) {
    // "chapter:116" leads to another chapter of the guide.
    if (url.scheme() == QLatin1String("chapter")) {
        // A path that is not a number gives 0. A section that no chapter has leaves the list and
        // the text as they are.
        const int section = url.path().toInt();
        for (std::size_t i = 0; i < shell::kGuideChapters.size(); ++i)
            if (shell::kGuideChapters[i].section == section) list_->setCurrentRow(static_cast<int>(i));
        return;
    }
    HelpScreen::openLink(url);
}

} // namespace kestrova::gui
