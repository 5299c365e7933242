// Where the platform finds a program's resources by id: its dialog templates and menus, its
// icons and bitmaps and their pictures. The platform has none of its own; the program hands
// its tables over with SetResourceModule before it opens a window, and until then every id is
// unknown (no template, no menu, no picture).
#pragma once

#include "platform/DialogTemplate.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <span>

struct IconResource {
    int id;
    const char* file; // the picture, e.g. ":/icons/slot-red.svg"
    // What a screen reader says for it, in English: "red", "purple heart"; SpokenName gives it
    // in the player's language.
    const char* accessibleName;
};

struct BitmapResource {
    const char* name; // "COLORGUESSU", ... or "190"
    const char* file;
    int width, height; // pixels at scale 1
};

// The sides a window icon is asked for, for title bars and task bars.
inline constexpr std::array kWindowIconSides{16, 24, 32, 48, 64, 128};

struct ResourceModule {
    const DlgTemplate* (*findDialog)(int templateId);      // nullptr: no such template
    std::span<const MenuTemplate> (*findMenu)(int menuId); // empty: no such menu
    const IconResource* (*findIcon)(int iconId);           // nullptr: no such icon
    const BitmapResource* (*findBitmap)(const char* name);
    // The picture of `file` at exactly `pixels`, premultiplied ARGB; null when there is none.
    QImage (*drawArt)(const char* file, QSize pixels);
    // The translation context of the icons' spoken names; nullptr: they stay as they are.
    const char* iconNameContext;
};

// `module` must live as long as the program; nullptr takes the resources away again.
void SetResourceModule(const ResourceModule* module);

// The lookups, through whatever module was handed over.
const DlgTemplate* FindDialogResource(int templateId);
std::span<const MenuTemplate> FindMenuResource(int menuId);
const IconResource* FindIconResource(int iconId);
const BitmapResource* FindBitmapResource(const char* name);
QImage DrawArtResource(const char* file, QSize pixels);
// The icon's spoken name in the player's language.
QString SpokenName(const IconResource& icon);
