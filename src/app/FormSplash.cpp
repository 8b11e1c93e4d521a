/*
 * Builds and paints the splash window and lets it double as the about box. The constructor lays
 * out the logo, name, tagline, version and an optional edition row, then starts a precise timer
 * that re-arms itself until the minimum has passed since the first paint, when it stops and emits
 * minimumShown. paintEvent starts that clock on its first call, and canClose reads the same clock
 * and the timer's state. showAbout builds one with a zero minimum, stops its timer and marks it so
 * that a mouse press or key closes and deletes it.
 */
#include "app/FormSplash.h"

#include "session/AppState.h"
#include "app/Pictures.h"
#include "gui/common/Translation.h"
#include "session/Session.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrova::gui {

FormSplash::FormSplash(const session::AppState& state, int minimumShowMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("TFormSplash");
    setFixedSize(450, 338);
    setAttribute(Qt::WA_StyledBackground, false);

    timer_ = new QTimer(this);
    timer_->setObjectName("TimerSplash");
    timer_->setInterval(minimumShowMs);
    // A coarse timer may fire up to 5 % early; the minimum is a promise, so it is precise and
    // the time shown is measured as well.
    timer_->setTimerType(Qt::PreciseTimer);
    // Fires once, then disabled; a firing before the minimum waits for the rest of it. The
    // minimum counts from the first frame on screen, not from the window's making.
    connect(timer_, &QTimer::timeout, this, [this] {
        // Before the first paint shown_ is invalid and counts as zero, so the whole minimum is
        // waited again; e.g. with 3000 ms and a first paint 400 ms after start, the first timeout
        // finds 2600 elapsed and re-arms for 400, and the second finds 3000 and emits.
        const qint64 left = minimumShowMs_ - (shown_.isValid() ? shown_.elapsed() : 0);
        if (left > 0) {
            timer_->start(static_cast<int>(left));
        } else {
            // The timer is not single-shot, so stopping it here is what keeps minimumShown from
            // being emitted again.
            timer_->stop();
            emit minimumShown();
        }
    });
    minimumShowMs_ = minimumShowMs;
    timer_->start();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(30, 28, 30, 22);
    root->setSpacing(4);

    auto* top = new QHBoxLayout();
    auto* logo = new QLabel(this);
    logo->setObjectName("ImageLogo");
    logo->setPixmap(productLogo(96));
    top->addWidget(logo);
    top->addSpacing(16);
    auto* titles = new QVBoxLayout();
    auto* name = new QLabel(QString::fromLatin1(session::kProductName), this);
    name->setObjectName("LabelProduct");
    name->setStyleSheet("color: white; font-size: 30pt; font-weight: bold;");
    // The translated text keeps a doubled ampersand, which is collapsed to a single one before it
    // is shown.
    auto* tagline = new QLabel(Tr::tr("Nutrition && Fitness Organizer").replace("&&", "&"), this);
    tagline->setObjectName("LabelTagline");
    tagline->setStyleSheet("color: #bfe9cf; font-size: 12pt;");
    titles->addStretch();
    titles->addWidget(name);
    titles->addWidget(tagline);
    titles->addStretch();
    top->addLayout(titles, 1);
    root->addLayout(top);
    root->addStretch();

    auto* versionRow = new QHBoxLayout();
    auto* versionCaption = new QLabel(Tr::tr("Version"), this);
    versionCaption->setStyleSheet("color: #d7e6f0; font-size: 12pt;");
    auto* version = new QLabel(QString::fromStdString(state.versionText), this);
    version->setObjectName("LabelVersion");
    version->setStyleSheet("color: white; font-size: 16pt; font-weight: bold;");
    versionRow->addWidget(versionCaption);
    versionRow->addWidget(version);
    versionRow->addStretch();
    root->addLayout(versionRow);

    // The flag and edition row appear only when the edition gives a non-empty line.
    const std::string editionText = session::editionLine(state.countryEdition);
    if (!editionText.empty()) {
        auto* editionRow = new QHBoxLayout();
        auto* flag = new QLabel(this);
        flag->setObjectName("ImageFlag");
        flag->setPixmap(editionFlag(state.countryEdition, QSize(48, 26)));
        auto* edition = new QLabel(QString::fromStdString(editionText), this);
        edition->setObjectName("LabelEdition");
        edition->setStyleSheet("color: white; font-size: 12pt;");
        editionRow->addWidget(flag);
        editionRow->addSpacing(8);
        editionRow->addWidget(edition);
        editionRow->addStretch();
        root->addLayout(editionRow);
    }

    // Only the about box says how it goes away; the start-up splash closes by itself.
    closeHint_ = new QLabel(Tr::tr("Click to close"), this);
    closeHint_->setObjectName("LabelCloseHint");
    closeHint_->setStyleSheet("color: #bfe9cf; font-size: 9pt;");
    closeHint_->setAlignment(Qt::AlignRight);
    closeHint_->hide();
    root->addWidget(closeHint_);

    // Centred on the primary screen's free area; the fixed size makes rect() valid here. Without a
    // primary screen the window keeps its default position.
    if (auto* screen = QGuiApplication::primaryScreen()) {
        const QRect g = screen->availableGeometry();
        move(g.center() - rect().center());
    }
}

bool FormSplash::canClose() const {
    // With a zero or negative minimum only a stopped timer is needed; otherwise the timer must
    // have stopped and the first paint must lie at least the minimum back.
    if (minimumShowMs_ <= 0) return !timer_->isActive();
    return !timer_->isActive() && shown_.isValid() && shown_.elapsed() >= minimumShowMs_;
}

FormSplash* FormSplash::showAbout(const session::AppState& state, QWidget* console) {
    auto* about = new FormSplash(state, 0, console);
    // The constructor started a zero-interval timer; stopping it before the event loop runs means
    // the about box never emits minimumShown.
    about->timer_->stop();
    about->about_ = true;
    about->closeHint_->show();
    // Closing deletes it, so the returned pointer is good only until the first click or key.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    // Centred over the console when one is given; otherwise it keeps the primary-screen centring
    // done by the constructor.
    if (console) about->move(console->geometry().center() - about->rect().center());
    about->show();
    return about;
}

void FormSplash::paintEvent(QPaintEvent*) {
    // The first frame: its paint goes to the screen right after this event.
    if (!shown_.isValid()) shown_.start();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor("#0f2c44"));
    g.setColorAt(0.65, QColor("#1d5f83"));
    g.setColorAt(1, QColor("#23895a"));
    p.fillRect(rect(), g);
    // A soft arc behind the text for depth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    // The circle's centre lies past the bottom-right corner, so only part of it shows inside the
    // window.
    p.drawEllipse(QPointF(width() * 0.95, height() * 1.05), width() * 0.6, width() * 0.6);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    // A faint rule 110 px above the bottom edge, inset by the same 30 px as the layout's side
    // margins.
    p.drawLine(30, height() - 110, width() - 30, height() - 110);
}

void FormSplash::mousePressEvent(QMouseEvent* e) {
    if (about_) close();
    QWidget::mousePressEvent(e);
}

void FormSplash::keyPressEvent(QKeyEvent* e) {
    if (about_) close();
    QWidget::keyPressEvent(e);
}

} // namespace kestrova::gui
