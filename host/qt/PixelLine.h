// One-pixel solid lines written straight into a 32-bit picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

namespace wendro {

// Sets the pixels of the line from [from] to [to], both ends included, to [colour]: the very
// pixels that a painter on [picture] with a solid one-pixel pen and no anti-aliasing sets, at
// ten times the speed. Ends may lie anywhere, far beyond the picture too; what falls outside
// it is cut away exactly as the painter cuts it. [picture] is Format_RGB32 and holds no
// painter that could be writing to another copy of its pixels.
void drawPixelLine(QImage& picture, QPoint from, QPoint to, QRgb colour);

}  // namespace wendro
