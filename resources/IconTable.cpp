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
    IconResource{IDI_APP, ":/icons/app.svg", "Quillion"},
    IconResource{IDI_SLOT_EMPTY, ":/icons/slot-empty.svg", "empty"},
    IconResource{IDI_SLOT_RED, ":/icons/slot-red.svg", "red"},
    IconResource{IDI_SLOT_BLUE, ":/icons/slot-blue.svg", "blue"},
    IconResource{IDI_SLOT_GREEN, ":/icons/slot-green.svg", "green"},
    IconResource{IDI_SLOT_YELLOW, ":/icons/slot-yellow.svg", "yellow"},
    IconResource{IDI_SLOT_PURPLE, ":/icons/slot-purple.svg", "purple"},
    IconResource{IDI_CHIP_NONE, ":/icons/chip-place.svg", "not scored yet"},
    IconResource{IDI_CHIP_BLACK, ":/icons/chip-black.svg", "black chip"},
    IconResource{IDI_CHIP_WHITE, ":/icons/chip-white.svg", "white chip"},
    IconResource{IDI_CHIP_MISS, ":/icons/chip-none.svg", "no chip"},
    IconResource{IDI_SLOT_DIAMOND, ":/icons/slot-diamond.svg", "diamond"},
    IconResource{IDI_SLOT_CLUB, ":/icons/slot-club.svg", "club"},
    IconResource{IDI_SLOT_SPADE, ":/icons/slot-spade.svg", "spade"},
    IconResource{IDI_SLOT_OCTAGON, ":/icons/slot-octagon.svg", "octagon"},
    IconResource{IDI_SLOT_HEART, ":/icons/slot-heart.svg", "heart"},
    IconResource{ComboIcon(kRed, kOctagon), ":/icons/combo-red-octagon.svg", "red octagon"},
    IconResource{ComboIcon(kGreen, kOctagon), ":/icons/combo-green-octagon.svg", "green octagon"},
    IconResource{ComboIcon(kBlue, kOctagon), ":/icons/combo-blue-octagon.svg", "blue octagon"},
    IconResource{ComboIcon(kYellow, kOctagon), ":/icons/combo-yellow-octagon.svg",
                 "yellow octagon"},
    IconResource{ComboIcon(kPurple, kOctagon), ":/icons/combo-purple-octagon.svg",
                 "purple octagon"},
    IconResource{ComboIcon(kRed, kHeart), ":/icons/combo-red-heart.svg", "red heart"},
    IconResource{ComboIcon(kGreen, kHeart), ":/icons/combo-green-heart.svg", "green heart"},
    IconResource{ComboIcon(kBlue, kHeart), ":/icons/combo-blue-heart.svg", "blue heart"},
    IconResource{ComboIcon(kYellow, kHeart), ":/icons/combo-yellow-heart.svg", "yellow heart"},
    IconResource{ComboIcon(kPurple, kHeart), ":/icons/combo-purple-heart.svg", "purple heart"},
    IconResource{ComboIcon(kRed, kClub), ":/icons/combo-red-club.svg", "red club"},
    IconResource{ComboIcon(kGreen, kClub), ":/icons/combo-green-club.svg", "green club"},
    IconResource{ComboIcon(kBlue, kClub), ":/icons/combo-blue-club.svg", "blue club"},
    IconResource{ComboIcon(kYellow, kClub), ":/icons/combo-yellow-club.svg", "yellow club"},
    IconResource{ComboIcon(kPurple, kClub), ":/icons/combo-purple-club.svg", "purple club"},
    IconResource{ComboIcon(kRed, kSpade), ":/icons/combo-red-spade.svg", "red spade"},
    IconResource{ComboIcon(kGreen, kSpade), ":/icons/combo-green-spade.svg", "green spade"},
    IconResource{ComboIcon(kBlue, kSpade), ":/icons/combo-blue-spade.svg", "blue spade"},
    IconResource{ComboIcon(kYellow, kSpade), ":/icons/combo-yellow-spade.svg", "yellow spade"},
    IconResource{ComboIcon(kPurple, kSpade), ":/icons/combo-purple-spade.svg", "purple spade"},
    IconResource{ComboIcon(kRed, kDiamond), ":/icons/combo-red-diamond.svg", "red diamond"},
    IconResource{ComboIcon(kGreen, kDiamond), ":/icons/combo-green-diamond.svg", "green diamond"},
    IconResource{ComboIcon(kBlue, kDiamond), ":/icons/combo-blue-diamond.svg", "blue diamond"},
    IconResource{ComboIcon(kYellow, kDiamond), ":/icons/combo-yellow-diamond.svg",
                 "yellow diamond"},
    IconResource{ComboIcon(kPurple, kDiamond), ":/icons/combo-purple-diamond.svg",
                 "purple diamond"},
    IconResource{IDI_DOT, ":/icons/turn-waiting.svg", "waiting"},
    IconResource{IDI_ARROW, ":/icons/turn-current.svg", "current turn"},
    // Frame 0 of the emblem is also the current row's empty slot; there it says what to do.
    // The emblem's own dialogs name their emblem control themselves.
    IconResource{IDI_EMBLEM, ":/icons/emblem-1.svg", "drop here"},
    IconResource{IDI_EMBLEM_2, ":/icons/emblem-2.svg", "emblem"},
    IconResource{IDI_EMBLEM_3, ":/icons/emblem-3.svg", "emblem"},
    IconResource{IDI_EMBLEM_4, ":/icons/emblem-4.svg", "emblem"},
    IconResource{IDI_EMBLEM_5, ":/icons/emblem-5.svg", "emblem"},
    IconResource{IDI_PALETTE_DIAMOND, ":/icons/palette-diamond.svg", "diamond"},
    IconResource{IDI_PALETTE_OCTAGON, ":/icons/palette-octagon.svg", "octagon"},
    IconResource{IDI_PALETTE_HEART, ":/icons/palette-heart.svg", "heart"},
    IconResource{IDI_PALETTE_CLUB, ":/icons/palette-club.svg", "club"},
    IconResource{IDI_PALETTE_SPADE, ":/icons/palette-spade.svg", "spade"},
    IconResource{IDI_PALETTE_PURPLE, ":/icons/palette-purple.svg", "purple"},
    IconResource{IDI_PALETTE_RED, ":/icons/palette-red.svg", "red"},
    IconResource{IDI_PALETTE_YELLOW, ":/icons/palette-yellow.svg", "yellow"},
    IconResource{IDI_PALETTE_GREEN, ":/icons/palette-green.svg", "green"},
    IconResource{IDI_PALETTE_BLUE, ":/icons/palette-blue.svg", "blue"},
    IconResource{IDI_USED, ":/icons/chart-used.svg", "used"},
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
