#pragma once
// The product mark, painted at any size: on screens as a picture, on report pages as vectors.

class QPainter;
class QRectF;

namespace kestrova::gui {

void paintProductLogo(QPainter& painter, const QRectF& square);

} // namespace kestrova::gui
