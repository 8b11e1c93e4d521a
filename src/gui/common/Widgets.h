#pragma once
// The common look of every screen: glow buttons (styled push buttons), text links that
// light up under the mouse, and the placement of full-size screens.

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>

class QHBoxLayout;
class QVBoxLayout;

namespace kestrova::session { struct AppState; }

namespace kestrova::gui {

// Client size of the console and of every full-size screen.
inline constexpr int kScreenWidth = 950;
inline constexpr int kScreenHeight = 680;

// Style sheet shared by all screens; applyCommonLook() sets it on a top-level screen so it
// holds in tests too, where no application-wide style is installed.
const QString& commonStyleSheet();
void applyCommonLook(QWidget* screen);

// A push button in the glow style. `accent` picks the colour family: "blue" (default),
// "green" (accept, start), "red" (exit, close, log out).
void styleGlowButton(QPushButton* button, const char* accent = "blue");
QPushButton* makeGlowButton(QWidget* parent, const QString& objectName, const QString& caption,
                            const char* accent = "blue");

// A text that acts as a link. A Link is green and bold, turning red, bold and underlined
// under the mouse; a Banner is white, turning green and bold.
class LinkLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoverChanged)
public:
    enum class Kind { Link, Banner };
    LinkLabel(const QString& objectName, const QString& text, QWidget* parent = nullptr, Kind kind = Kind::Link);
    bool isHovered() const { return hovered_; }
    Kind kind() const { return kind_; }
    // Lets tests and keyboard paths set the hover look without a real mouse.
    void setHovered(bool on);

signals:
    void clicked();
    void hoverChanged(bool hovered);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void restyle();
    Kind kind_;
    bool hovered_ = false;
};

// Sizes a full-size screen to the console's client area and puts it at the shared position,
// or maximised when the window setting says so. Call before show().
void placeFullSizeScreen(QWidget* screen, session::AppState& state);

// Keeps the shared position and the window setting in step with a full-size screen: every
// paint, resize or state change records whether it is maximised (written to UsrWin.ksf at
// once when it changes); moves of a normal window update the shared position.
class WindowStateRecorder : public QObject {
    Q_OBJECT
public:
    WindowStateRecorder(QWidget* screen, session::AppState& state);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void record();

private:
    QWidget* screen_;
    session::AppState& state_;
};

// Starts a module screen: the console's caption, the common look, and the dark header band
// across the top of `root` (a fresh layout on the screen). Returns the band's row layout.
QHBoxLayout* beginModuleScreen(QWidget* screen, const session::AppState& state, QVBoxLayout*& root);

// placeFullSizeScreen() plus a WindowStateRecorder owned by the screen.
void trackFullSizeScreen(QWidget* screen, session::AppState& state);

} // namespace kestrova::gui
