// Icons and bitmaps of the game: which picture file stands for which resource id.
#pragma once

#include <span>

struct IconResource {
    int id;
    const char* file; // path inside the compiled-in resources, e.g. ":/icons/slot-red.svg"
    const char* accessibleName; // what a screen reader says for it: "red", "purple heart", "empty"
};

struct BitmapResource {
    const char* name; // "COLORGUESSU", ... or "190" for the rating strip
    const char* file;
    int width, height; // pixels at scale 1
};

// nullptr when the id names no icon.
const IconResource* FindIcon(int iconId);
std::span<const IconResource> AllIcons();
// nullptr when there is no such bitmap.
const BitmapResource* FindBitmap(const char* name);
std::span<const BitmapResource> AllBitmaps();
