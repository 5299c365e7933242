// Fusion's group box frame: a picture of Qt's own, a rounded box that the style stretches
// between its corners. The build decodes the picture of the Qt it builds with, so that a start
// on that Qt draws the frames without reading the PNG (the PNG library's and zlib's code, some
// 150 KB of the program's memory, and a fifth of a millisecond of the board's first paint).
#pragma once

#include <QImage>

inline constexpr const char* kFusionGroupBoxFrame =
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

// The picture as this Qt stores it, read by the PNG library that Qt's image code uses: ARGB32,
// its alpha not premultiplied; null when this Qt has no such picture.
QImage ReadFusionFrame();

// The same pixels as the build decoded them, where this Qt stores the very file the build
// read; null where it stores another (the caller then reads it).
QImage BuiltFusionFrame();

// What the build read and decoded (written by quillion_decode_frame).
struct FusionFrameBuild {
    const unsigned char* stored; // the resource's bytes as Qt keeps them
    int storedSize;
    int compression;             // QResource::Compression of those bytes
    const unsigned char* pixels; // ARGB32 rows, 4 bytes a pixel, no padding
    int width;
    int height;
};
extern const FusionFrameBuild kFusionFrameBuild;
