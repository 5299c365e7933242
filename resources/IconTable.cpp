// Which picture file and which spoken name belong to each icon and bitmap id.
#include "resources/IconTable.h"
#include "resources/ResourceIds.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int ComboIcon(int color, int shape) {
    return ComboIconId(Combination(color, shape));
}

constexpr std::array kIcons{
    IconResource{IDI_APP, ":/icons/app.svg", QT_TRANSLATE_NOOP("IconTable", "Quillion")},
    IconResource{IDI_SLOT_EMPTY, ":/icons/slot-empty.svg", QT_TRANSLATE_NOOP("IconTable", "empty")},
    IconResource{IDI_SLOT_RED, ":/icons/slot-red.svg", QT_TRANSLATE_NOOP("IconTable", "red")},
    IconResource{IDI_SLOT_BLUE, ":/icons/slot-blue.svg", QT_TRANSLATE_NOOP("IconTable", "blue")},
    IconResource{IDI_SLOT_GREEN, ":/icons/slot-green.svg", QT_TRANSLATE_NOOP("IconTable", "green")},
    IconResource{IDI_SLOT_YELLOW, ":/icons/slot-yellow.svg",
                 QT_TRANSLATE_NOOP("IconTable", "yellow")},
    IconResource{IDI_SLOT_PURPLE, ":/icons/slot-purple.svg",
                 QT_TRANSLATE_NOOP("IconTable", "purple")},
    IconResource{IDI_CHIP_NONE, ":/icons/chip-place.svg",
                 QT_TRANSLATE_NOOP("IconTable", "not scored yet")},
    IconResource{IDI_CHIP_BLACK, ":/icons/chip-black.svg",
                 QT_TRANSLATE_NOOP("IconTable", "black chip")},
    IconResource{IDI_CHIP_WHITE, ":/icons/chip-white.svg",
                 QT_TRANSLATE_NOOP("IconTable", "white chip")},
    IconResource{IDI_CHIP_MISS, ":/icons/chip-none.svg", QT_TRANSLATE_NOOP("IconTable", "no chip")},
    IconResource{IDI_SLOT_DIAMOND, ":/icons/slot-diamond.svg",
                 QT_TRANSLATE_NOOP("IconTable", "diamond")},
    IconResource{IDI_SLOT_CLUB, ":/icons/slot-club.svg", QT_TRANSLATE_NOOP("IconTable", "club")},
    IconResource{IDI_SLOT_SPADE, ":/icons/slot-spade.svg", QT_TRANSLATE_NOOP("IconTable", "spade")},
    IconResource{IDI_SLOT_OCTAGON, ":/icons/slot-octagon.svg",
                 QT_TRANSLATE_NOOP("IconTable", "octagon")},
    IconResource{IDI_SLOT_HEART, ":/icons/slot-heart.svg", QT_TRANSLATE_NOOP("IconTable", "heart")},
    IconResource{ComboIcon(kRed, kOctagon), ":/icons/combo-red-octagon.svg",
                 QT_TRANSLATE_NOOP("IconTable", "red octagon")},
    IconResource{ComboIcon(kGreen, kOctagon), ":/icons/combo-green-octagon.svg",
                 QT_TRANSLATE_NOOP("IconTable", "green octagon")},
    IconResource{ComboIcon(kBlue, kOctagon), ":/icons/combo-blue-octagon.svg",
                 QT_TRANSLATE_NOOP("IconTable", "blue octagon")},
    IconResource{ComboIcon(kYellow, kOctagon), ":/icons/combo-yellow-octagon.svg",
                 QT_TRANSLATE_NOOP("IconTable", "yellow octagon")},
    IconResource{ComboIcon(kPurple, kOctagon), ":/icons/combo-purple-octagon.svg",
                 QT_TRANSLATE_NOOP("IconTable", "purple octagon")},
    IconResource{ComboIcon(kRed, kHeart), ":/icons/combo-red-heart.svg",
                 QT_TRANSLATE_NOOP("IconTable", "red heart")},
    IconResource{ComboIcon(kGreen, kHeart), ":/icons/combo-green-heart.svg",
                 QT_TRANSLATE_NOOP("IconTable", "green heart")},
    IconResource{ComboIcon(kBlue, kHeart), ":/icons/combo-blue-heart.svg",
                 QT_TRANSLATE_NOOP("IconTable", "blue heart")},
    IconResource{ComboIcon(kYellow, kHeart), ":/icons/combo-yellow-heart.svg",
                 QT_TRANSLATE_NOOP("IconTable", "yellow heart")},
    IconResource{ComboIcon(kPurple, kHeart), ":/icons/combo-purple-heart.svg",
                 QT_TRANSLATE_NOOP("IconTable", "purple heart")},
    IconResource{ComboIcon(kRed, kClub), ":/icons/combo-red-club.svg",
                 QT_TRANSLATE_NOOP("IconTable", "red club")},
    IconResource{ComboIcon(kGreen, kClub), ":/icons/combo-green-club.svg",
                 QT_TRANSLATE_NOOP("IconTable", "green club")},
    IconResource{ComboIcon(kBlue, kClub), ":/icons/combo-blue-club.svg",
                 QT_TRANSLATE_NOOP("IconTable", "blue club")},
    IconResource{ComboIcon(kYellow, kClub), ":/icons/combo-yellow-club.svg",
                 QT_TRANSLATE_NOOP("IconTable", "yellow club")},
    IconResource{ComboIcon(kPurple, kClub), ":/icons/combo-purple-club.svg",
                 QT_TRANSLATE_NOOP("IconTable", "purple club")},
    IconResource{ComboIcon(kRed, kSpade), ":/icons/combo-red-spade.svg",
                 QT_TRANSLATE_NOOP("IconTable", "red spade")},
    IconResource{ComboIcon(kGreen, kSpade), ":/icons/combo-green-spade.svg",
                 QT_TRANSLATE_NOOP("IconTable", "green spade")},
    IconResource{ComboIcon(kBlue, kSpade), ":/icons/combo-blue-spade.svg",
                 QT_TRANSLATE_NOOP("IconTable", "blue spade")},
    IconResource{ComboIcon(kYellow, kSpade), ":/icons/combo-yellow-spade.svg",
                 QT_TRANSLATE_NOOP("IconTable", "yellow spade")},
    IconResource{ComboIcon(kPurple, kSpade), ":/icons/combo-purple-spade.svg",
                 QT_TRANSLATE_NOOP("IconTable", "purple spade")},
    IconResource{ComboIcon(kRed, kDiamond), ":/icons/combo-red-diamond.svg",
                 QT_TRANSLATE_NOOP("IconTable", "red diamond")},
    IconResource{ComboIcon(kGreen, kDiamond), ":/icons/combo-green-diamond.svg",
                 QT_TRANSLATE_NOOP("IconTable", "green diamond")},
    IconResource{ComboIcon(kBlue, kDiamond), ":/icons/combo-blue-diamond.svg",
                 QT_TRANSLATE_NOOP("IconTable", "blue diamond")},
    IconResource{ComboIcon(kYellow, kDiamond), ":/icons/combo-yellow-diamond.svg",
                 QT_TRANSLATE_NOOP("IconTable", "yellow diamond")},
    IconResource{ComboIcon(kPurple, kDiamond), ":/icons/combo-purple-diamond.svg",
                 QT_TRANSLATE_NOOP("IconTable", "purple diamond")},
    IconResource{IDI_DOT, ":/icons/turn-waiting.svg", QT_TRANSLATE_NOOP("IconTable", "waiting")},
    IconResource{IDI_ARROW, ":/icons/turn-current.svg",
                 QT_TRANSLATE_NOOP("IconTable", "current turn")},
    // Frame 0 of the emblem is also the current row's empty slot; there it says what to do.
    // The emblem's own dialogs name their emblem control themselves.
    IconResource{IDI_EMBLEM, ":/icons/emblem-1.svg", QT_TRANSLATE_NOOP("IconTable", "drop here")},
    IconResource{IDI_EMBLEM_2, ":/icons/emblem-2.svg", QT_TRANSLATE_NOOP("IconTable", "emblem")},
    IconResource{IDI_EMBLEM_3, ":/icons/emblem-3.svg", QT_TRANSLATE_NOOP("IconTable", "emblem")},
    IconResource{IDI_EMBLEM_4, ":/icons/emblem-4.svg", QT_TRANSLATE_NOOP("IconTable", "emblem")},
    IconResource{IDI_EMBLEM_5, ":/icons/emblem-5.svg", QT_TRANSLATE_NOOP("IconTable", "emblem")},
    IconResource{IDI_PALETTE_DIAMOND, ":/icons/palette-diamond.svg",
                 QT_TRANSLATE_NOOP("IconTable", "diamond")},
    IconResource{IDI_PALETTE_OCTAGON, ":/icons/palette-octagon.svg",
                 QT_TRANSLATE_NOOP("IconTable", "octagon")},
    IconResource{IDI_PALETTE_HEART, ":/icons/palette-heart.svg",
                 QT_TRANSLATE_NOOP("IconTable", "heart")},
    IconResource{IDI_PALETTE_CLUB, ":/icons/palette-club.svg",
                 QT_TRANSLATE_NOOP("IconTable", "club")},
    IconResource{IDI_PALETTE_SPADE, ":/icons/palette-spade.svg",
                 QT_TRANSLATE_NOOP("IconTable", "spade")},
    IconResource{IDI_PALETTE_PURPLE, ":/icons/palette-purple.svg",
                 QT_TRANSLATE_NOOP("IconTable", "purple")},
    IconResource{IDI_PALETTE_RED, ":/icons/palette-red.svg", QT_TRANSLATE_NOOP("IconTable", "red")},
    IconResource{IDI_PALETTE_YELLOW, ":/icons/palette-yellow.svg",
                 QT_TRANSLATE_NOOP("IconTable", "yellow")},
    IconResource{IDI_PALETTE_GREEN, ":/icons/palette-green.svg",
                 QT_TRANSLATE_NOOP("IconTable", "green")},
    IconResource{IDI_PALETTE_BLUE, ":/icons/palette-blue.svg",
                 QT_TRANSLATE_NOOP("IconTable", "blue")},
    IconResource{IDI_USED, ":/icons/chart-used.svg", QT_TRANSLATE_NOOP("IconTable", "used")},
};

constexpr std::array kBitmaps{
    BitmapResource{"COLORGUESSU", ":/bitmaps/COLORGUESSU.svg", 43, 30},
    BitmapResource{"COLORGUESSD", ":/bitmaps/COLORGUESSD.svg", 43, 30},
    BitmapResource{"COLORGUESSX", ":/bitmaps/COLORGUESSX.svg", 43, 30},
    BitmapResource{"SHAPEGUESSU", ":/bitmaps/SHAPEGUESSU.svg", 43, 30},
    BitmapResource{"SHAPEGUESSD", ":/bitmaps/SHAPEGUESSD.svg", 43, 30},
    BitmapResource{"SHAPEGUESSX", ":/bitmaps/SHAPEGUESSX.svg", 43, 30},
    BitmapResource{"190", ":/bitmaps/ratings.svg", 72, 12},
};

} // namespace

// A static library's compiled-in files are dropped by the linker unless something refers to
// them; every way to a picture's path passes here, so the pictures come along with the table.
static void RegisterArt() {
    [[maybe_unused]] static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
}

const IconResource* FindIcon(int iconId) {
    RegisterArt();
    const auto* found = std::ranges::find(kIcons, iconId, &IconResource::id);
    return found == kIcons.end() ? nullptr : found;
}

std::span<const IconResource> AllIcons() {
    RegisterArt();
    return kIcons;
}

const BitmapResource* FindBitmap(const char* name) {
    RegisterArt();
    if (!name) {
        return nullptr;
    }
    const auto* found = std::ranges::find_if(kBitmaps, [name](const BitmapResource& bitmap) {
        return std::strcmp(bitmap.name, name) == 0;
    });
    return found == kBitmaps.end() ? nullptr : found;
}

std::span<const BitmapResource> AllBitmaps() {
    RegisterArt();
    return kBitmaps;
}
