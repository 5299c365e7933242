// The game's resource module: its lookups by id, over the tables of resources/.
#include "resources/GameResources.h"

#include "resources/ArtRender.h"
#include "resources/DialogTemplates.h"
#include "resources/IconTable.h"

const ResourceModule& GameResources() {
    static constexpr ResourceModule kGameResources{FindDialogTemplate, FindMenu, FindIcon,
                                                   FindBitmap,         DrawArt,  "IconTable"};
    return kGameResources;
}
