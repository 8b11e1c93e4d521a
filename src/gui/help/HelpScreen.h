#pragma once
// What the three help viewers share: a full-size screen with the console's caption, a header
// band with the viewer's title, a read-only text box that shows one section of a help file,
// a print button (the print dialog), a button that saves the shown section as a PDF, and a
// close button. The user guide and the question viewer add their list on the left.

#include "session/RunSettings.h"
#include "shell/HelpText.h"

#include <QDialog>
#include <QString>

#include <filesystem>
#include <memory>

class QHBoxLayout;
class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;
class QTextDocument;
class QUrl;

namespace kestrova::gui {

// What a viewer reads of the run: the program folder with the help texts and the paper (the
// run's settings), where full-size screens stand, and the folder "Save as PDF" starts in.
struct HelpSource {
    const session::RunSettings& run;
    session::WindowPlace window;
    std::filesystem::path pdfFolder;  // the user-file location; empty: the home folder
};

// Names and captions of one viewer's controls.
struct HelpScreenNames {
    const char* screen;       // "TFormInfo"
    const char* title;        // header band title
    const char* textBox;      // "RichEditInfo"
    const char* printButton;  // "AdvGlowButtonPrintInfo"
    const char* printCaption; // "Print User Guide Chapter"
    const char* pdfButton;    // "AdvGlowButtonPdfInfo"
    const char* closeButton;  // "AdvGlowButtonCloseInfo"
    const char* closeCaption; // "Close"
};

class HelpScreen : public QDialog {
    Q_OBJECT
public:
    QTextBrowser* textBox() const { return text_; }
    // Whether a section is shown (and not the error lines).
    bool sectionShown() const { return shown_; }

    // The print dialog for the shown section, on the paper of the settings; prints when the
    // user accepts it.
    void printShown();
    // Asks for a file name, then writes the shown section there as a PDF.
    void saveShownAsPdf();
    // Writes the shown section as a PDF: a complete new file put in place of `file` at once.
    // False when it cannot be written.
    bool writePdf(const QString& file);

protected:
    HelpScreen(const HelpSource& source, shell::HelpKind kind, const HelpScreenNames& names, QWidget* console);

    // Shows a section of the file; false when it shows the error lines instead.
    bool showSection(int number);
    // A list beside the text box, on its left.
    void addList(QWidget* list);
    // The size of a section's main heading, in points (for the sections shown next).
    void setHeadingSize(int points);
    // A link in a section: another chapter of the guide, or a web page.
    virtual void openLink(const QUrl& url);

private:
    void setUpPrinting(QPagedPaintDevice& device) const;
    std::unique_ptr<QTextDocument> printableCopy() const;

    const session::RunSettings& run_;
    std::filesystem::path pdfFolder_;
    shell::HelpKind kind_;
    shell::HelpFile file_;
    QString printTitle_;
    QHBoxLayout* body_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    bool shown_ = false;
};

} // namespace kestrova::gui
