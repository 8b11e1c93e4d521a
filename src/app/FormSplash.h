#pragma once
// The splash window shown at start-up (and again as the about box). It agrees to close
// only once its timer has run out, so it stays up at least the minimum time counted from its
// first frame, and says so.

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QTimer;

namespace kestrova::session { struct AppState; }

namespace kestrova::gui {

class FormSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumShowMs = 3000;

    // `minimumShowMs` is the TimerSplash interval; tests shorten it.
    explicit FormSplash(const session::AppState& state, int minimumShowMs = kMinimumShowMs, QWidget* parent = nullptr);

    bool canClose() const;
    // About box: shown over the console, closed by a click or a key, not timed.
    static FormSplash* showAbout(const session::AppState& state, QWidget* console);

signals:
    // The minimum time has passed: the splash may close now.
    void minimumShown();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTimer* timer_;
    QElapsedTimer shown_;  // from the first frame
    int minimumShowMs_ = 0;
    QLabel* closeHint_ = nullptr;
    bool about_ = false;
};

} // namespace kestrova::gui
