// Icons and bitmaps of the game: which picture file stands for which resource id.
#pragma once

#include "platform/ResourceModule.h" // IconResource, BitmapResource

#include <span>

// nullptr when the id names no icon.
const IconResource* FindIcon(int iconId);
std::span<const IconResource> AllIcons();
// nullptr when there is no such bitmap.
const BitmapResource* FindBitmap(const char* name);
std::span<const BitmapResource> AllBitmaps();
