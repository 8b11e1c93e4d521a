/*
 * Draws the program's own pixmaps: the product logo, optionally with a globe badge, and four
 * country-edition flags. Each flag helper paints into a given rectangle of a caller's QPainter,
 * and every star comes from one five-point star routine. The Australian flag reuses the Union Jack
 * helper in its top-left quarter, which works because that helper clips to its own rectangle and
 * restores the painter's state when done. The two public functions each start from a transparent
 * canvas and an antialiased painter before handing the painter to the helpers.
 */
#include "app/Pictures.h"

#include "gui/common/Logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace kestrova::gui {

namespace {

// A pixmap starts with undefined pixels, so it is cleared to transparent before anything is
// painted on it.
QPixmap canvas(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

// The star is filled and stroked with whatever pen and brush the painter already has, so callers
// set these first.
void star(QPainter& p, QPointF c, double r) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices 36 degrees apart, starting straight up at -90 degrees, so the first outer
        // point is the top tip.
        const double a = -M_PI / 2 + i * M_PI / 5;
        // Even vertices are the outer tips at radius r and odd ones the inner notches at 0.42 r;
        // for r = 10 the notches lie at 4.2.
        const double rr = (i % 2 == 0) ? r : r * 0.42;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    p.drawPath(path);
}

void unitedStates(QPainter& p, QRectF r) {
    // Thirteen stripes of equal height; with a height of 130 each stripe is 10 tall.
    const double stripe = r.height() / 13.0;
    for (int i = 0; i < 13; ++i)
        p.fillRect(QRectF(r.left(), r.top() + i * stripe, r.width(), stripe + 0.5),
                   i % 2 == 0 ? QColor("#b22234") : QColor(Qt::white));
    // The canton spans 40% of the width and the height of seven stripes.
    const QRectF canton(r.left(), r.top(), r.width() * 0.4, stripe * 7);
    p.fillRect(canton, QColor("#3c3b6e"));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The star grid splits the canton into twelfths across and tenths down. Nine rows alternate
    // six and five stars, which makes 50. Six-star rows sit at the odd twelfths 1, 3 … 11,
    // five-star rows at the even twelfths 2 … 10, and row k lies k+1 tenths down.
    const double dx = canton.width() / 12.0, dy = canton.height() / 10.0;
    for (int row = 0; row < 9; ++row) {
        const int count = row % 2 == 0 ? 6 : 5;
        for (int col = 0; col < count; ++col) {
            const double x = canton.left() + dx * (row % 2 == 0 ? 1 + 2 * col : 2 + 2 * col);
            // The radius depends on the smaller of the two grid steps, so stars stay inside their
            // cells whatever the aspect ratio.
            star(p, QPointF(x, canton.top() + dy * (row + 1)), std::min(dx, dy) * 0.75);
        }
    }
}

void unionJack(QPainter& p, QRectF r) {
    p.fillRect(r, QColor("#012169"));
    // The clip keeps the thick diagonal strokes inside r, which matters when the flag is only a
    // quarter of a larger one; restore() at the end drops both the clip and the pens.
    p.save();
    p.setClipRect(r);
    // Every band width derives from w, a fifth of the height: the white diagonals are w wide, the
    // red ones w/3, the white cross 2w and the red cross 1.2w.
    const double w = r.height() / 5.0;
    p.setPen(QPen(Qt::white, w));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    // The red diagonals run along the centre of the white ones, leaving a white edge on each side.
    p.setPen(QPen(QColor("#c8102e"), w / 3));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(Qt::NoPen);
    // The crosses come after the diagonals, so they cover the diagonals where they meet in the
    // middle.
    p.fillRect(QRectF(r.center().x() - w, r.top(), 2 * w, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), r.center().y() - w, r.width(), 2 * w), Qt::white);
    p.fillRect(QRectF(r.center().x() - w * 0.6, r.top(), 1.2 * w, r.height()), QColor("#c8102e"));
    p.fillRect(QRectF(r.left(), r.center().y() - w * 0.6, r.width(), 1.2 * w), QColor("#c8102e"));
    p.restore();
}

void australia(QPainter& p, QRectF r) {
    p.fillRect(r, QColor("#012169"));
    // The Union Jack takes the top-left quarter of the rectangle.
    unionJack(p, QRectF(r.topLeft(), QSizeF(r.width() / 2, r.height() / 2)));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Star sizes scale with the height: with a height of 140, s is 10, so the large star has
    // radius 16 and the four others radius 10.
    const double s = r.height() / 14;
    star(p, QPointF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.75), s * 1.6);
    star(p, QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.2), s);
    star(p, QPointF(r.left() + r.width() * 0.62, r.top() + r.height() * 0.45), s);
    star(p, QPointF(r.left() + r.width() * 0.87, r.top() + r.height() * 0.4), s);
    star(p, QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.82), s);
}

void southAfrica(QPainter& p, QRectF r) {
    // The top half takes one colour and the bottom half the other; both halves start at the
    // vertical centre.
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), QColor("#e03c31"));
    p.fillRect(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2), QColor("#001489"));
    const double h = r.height();
    QPainterPath white;
    white.moveTo(r.left(), r.top());
    white.lineTo(r.left() + h * 0.55, r.center().y());
    white.lineTo(r.left(), r.bottom());
    white.closeSubpath();
    // A white band h/3 wide is drawn first and then a green band h/5 wide on the same line,
    // leaving white edges of h/15 each. For h = 60 that is a 20-wide band, a 12-wide green stripe
    // and 4 of white on each side.
    p.setPen(QPen(Qt::white, h / 3));
    p.drawLine(QPointF(r.left() + h * 0.5, r.center().y()), QPointF(r.right(), r.center().y()));
    p.setPen(QPen(QColor("#007749"), h / 5));
    p.drawLine(QPointF(r.left() + h * 0.5, r.center().y()), QPointF(r.right(), r.center().y()));
    p.setPen(Qt::NoPen);
    QPainterPath yellow;
    // The open triangle is closed implicitly by fillPath. Its apex sits at the start of the
    // horizontal band, and its top and bottom are 0.1 h in from the corners.
    yellow.moveTo(r.left(), r.top() + h * 0.1);
    yellow.lineTo(r.left() + h * 0.5, r.center().y());
    yellow.lineTo(r.left(), r.bottom() - h * 0.1);
    p.fillPath(yellow.simplified(), QColor("#ffb81c"));
    QPainterPath black;
    // The black triangle is narrower, 0.2 h in from the corners with its apex at 0.38 h, and is
    // painted last, so it lies inside the yellow one.
    black.moveTo(r.left(), r.top() + h * 0.2);
    black.lineTo(r.left() + h * 0.38, r.center().y());
    black.lineTo(r.left(), r.bottom() - h * 0.2);
    p.fillPath(black.simplified(), Qt::black);
}

} // namespace

QPixmap productLogo(int side, bool webHint) {
    QPixmap pm = canvas(QSize(side, side));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The logo fills the whole square; r is an inset area used only to place the globe badge.
    paintProductLogo(p, QRectF(0, 0, side, side));
    // The inset is 4% on each side: for side 100, r runs from 4 to 96.
    const QRectF r(side * 0.04, side * 0.04, side * 0.92, side * 0.92);

    if (webHint) {
        // The globe is 36% of the side and sits in the bottom-right corner of r; for side 100 it
        // spans 60 to 96 on both axes.
        const double g = side * 0.36;
        const QRectF globe(r.right() - g, r.bottom() - g, g, g);
        QRadialGradient glow(globe.center(), g / 2);
        glow.setColorAt(0, QColor("#ffffff"));
        glow.setColorAt(1, QColor("#cde9ff"));
        // The outline is 2% of the side but never thinner than one pixel, so it still shows at
        // small sizes.
        p.setPen(QPen(QColor("#0f4e7a"), std::max(1.0, side * 0.02)));
        p.setBrush(glow);
        p.drawEllipse(globe);
        p.setBrush(Qt::NoBrush);
        // An ellipse narrowed by 30% of the globe on each side draws the curved meridians; the two
        // straight lines are the equator and the central meridian.
        p.drawEllipse(globe.adjusted(g * 0.3, 0, -g * 0.3, 0));
        p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
        p.drawLine(QPointF(globe.center().x(), globe.top()), QPointF(globe.center().x(), globe.bottom()));
    }
    return pm;
}

QPixmap editionFlag(int countryEdition, QSize size) {
    // Any edition outside 1 to 4 returns a null pixmap before a canvas is made.
    if (countryEdition < 1 || countryEdition > 4) return {};
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    switch (countryEdition) {
    case 1: unitedStates(p, r); break;
    case 2: unionJack(p, r); break;
    case 3: australia(p, r); break;
    case 4: southAfrica(p, r); break;
    }
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.setBrush(Qt::NoBrush);
    // The one-pixel line is inset by half a pixel, so it falls on pixel centres just inside the
    // pixmap's edge.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return pm;
}

} // namespace kestrova::gui
