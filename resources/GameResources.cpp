// Hands the game's resources to the platform before main runs, in every program that links
// them, the way the compiled-in art registers itself with Qt.
#include "platform/ResourceModule.h"
#include "resources/ArtRender.h"
#include "resources/DialogTemplates.h"
#include "resources/IconTable.h"

namespace {

constexpr ResourceModule kGameResources{FindDialogTemplate, FindMenu, FindIcon,
                                        FindBitmap,         DrawArt,  "IconTable"};

const bool kHandedOver = [] {
    SetResourceModule(&kGameResources);
    return true;
}();

} // namespace
