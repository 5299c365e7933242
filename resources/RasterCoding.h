// The coding of the build's rasters: a picture's premultiplied pixels, row by row, as the pixel
// operations of the QOI image format (runs, a table of recent pixels, small differences to the
// pixel before) without its header or end marker, since the raster's name gives its size. The
// art packs to a third of its pixels and unpacks in a few microseconds straight into the image
// it is drawn in, so a window keeps in memory only the pictures it shows, once.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The pixels of `image` (any format; taken as premultiplied ARGB), coded.
QByteArray PackRaster(const QImage& image);

// The premultiplied ARGB picture of `pixels` that `packed` codes; null when `packed` codes a
// picture of any other size or is cut short.
QImage UnpackRaster(QByteArrayView packed, QSize pixels);
