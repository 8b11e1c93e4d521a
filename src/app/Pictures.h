#pragma once
// Pictures the program draws itself: the product logo and the edition flags.

#include <QPixmap>
#include <QSize>

namespace kestrova::gui {

// The product mark; with `webHint` a small globe marks it as a link to the web.
QPixmap productLogo(int side, bool webHint = false);
// The flag of a country edition (1 United States, 2 United Kingdom, 3 Australia,
// 4 South Africa); a null pixmap for edition 0.
QPixmap editionFlag(int countryEdition, QSize size);

} // namespace kestrova::gui
