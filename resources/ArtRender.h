// The game's SVG art turned into pixels: the one drawing that the windows and the build's
// pre-rendered rasters share, and where those rasters are found.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The art of `file` (a compiled-in SVG) scaled to fit `pixels`, centred, on transparency;
// null when the file is no valid SVG or the size is empty.
QImage RenderArt(const char* file, QSize pixels);

// Where the build compiles in `file` drawn at `pixels`, e.g.
// ":/rasters/icons/slot-red-32x32.packed": its pixels packed (resources/RasterCoding.h).
QString RasterPath(const char* file, QSize pixels);

// The picture the windows show for `file` at `pixels`: the build's raster where it drew one
// at this very size, else drawn from the SVG, and so is a raster of the wrong length, so the
// picture never goes missing; a colour's picture then gets its mark in the player's language
// (resources/ColourMarks.h).
QImage DrawArt(const char* file, QSize pixels);
