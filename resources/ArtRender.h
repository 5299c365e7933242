// The game's SVG art turned into pixels: the one drawing that the windows and the build's
// pre-rendered rasters share, and where those rasters are found.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

// The sides a window icon is drawn at, for title bars and task bars.
inline constexpr std::array kWindowIconSides{16, 24, 32, 48, 64, 128};

// The art of `file` (a compiled-in SVG) scaled to fit `pixels`, centred, on transparency;
// null when the file is no valid SVG or the size is empty.
QImage RenderArt(const char* file, QSize pixels);

// Where the build compiles in `file` drawn at `pixels`, e.g.
// ":/rasters/icons/slot-red-32x32.rgba": its premultiplied RGBA pixels, row by row, and
// nothing else.
QString RasterPath(const char* file, QSize pixels);
