/*
 * Paints the product logo into a square: a rounded tile with a diagonal green-to-blue gradient, a
 * white leaf, and a dark pulse line across it. Every size is a fraction of the square's width, so
 * it scales with the square, and save/restore hands the painter back to the caller unchanged.
 */
#include "gui/common/Logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kestrova::gui {

void paintProductLogo(QPainter& p, const QRectF& square) {
    // Only the width is used, so a rectangle that is not square is drawn as a square of its width.
    const double side = square.width();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A margin of 4% on each side: in a 100 px square the tile is 92 px, starting 4 px in.
    const QRectF r(square.left() + side * 0.04, square.top() + side * 0.04, side * 0.92, side * 0.92);

    QLinearGradient bg(r.topLeft(), r.bottomRight());
    bg.setColorAt(0, QColor("#2fbf71"));
    bg.setColorAt(1, QColor("#1a6fa8"));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(r, side * 0.22, side * 0.22);

    // A leaf for nutrition...
    QPainterPath leaf;
    const QPointF base(r.left() + r.width() * 0.30, r.top() + r.height() * 0.74);
    const QPointF tip(r.left() + r.width() * 0.74, r.top() + r.height() * 0.22);
    leaf.moveTo(base);
    // Two cubic curves run from base to tip and back to base, closing the leaf's outline.
    leaf.cubicTo(QPointF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.30),
                 QPointF(r.left() + r.width() * 0.50, r.top() + r.height() * 0.16), tip);
    leaf.cubicTo(QPointF(r.left() + r.width() * 0.80, r.top() + r.height() * 0.52),
                 QPointF(r.left() + r.width() * 0.58, r.top() + r.height() * 0.78), base);
    // Nearly opaque white, with alpha 235 of 255.
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(leaf);
    // ...crossed by a pulse line for fitness.
    QPainterPath pulse;
    // The baseline is at 56% of the height; the spike rises 20% above it and dips 16% below it.
    const double y = r.top() + r.height() * 0.56;
    pulse.moveTo(r.left() + r.width() * 0.12, y);
    pulse.lineTo(r.left() + r.width() * 0.36, y);
    pulse.lineTo(r.left() + r.width() * 0.44, y - r.height() * 0.20);
    pulse.lineTo(r.left() + r.width() * 0.54, y + r.height() * 0.16);
    pulse.lineTo(r.left() + r.width() * 0.62, y);
    pulse.lineTo(r.left() + r.width() * 0.88, y);
    p.setBrush(Qt::NoBrush);
    // The pen is 5.5% of the side but at least 2 px, so a 100 px logo gets 5.5 px; round caps and
    // joins soften the corners.
    p.setPen(QPen(QColor("#0f4e7a"), std::max(2.0, side * 0.055), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pulse);
    p.restore();
}

} // namespace kestrova::gui
