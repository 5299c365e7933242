// The resources the program handed to the platform.
#include "platform/ResourceModule.h"

#include <QCoreApplication>

namespace {

// Constant-initialised, so a module handed over from a static initializer is never lost to
// the order in which such initializers run.
constinit const ResourceModule* g_module = nullptr;

} // namespace

void SetResourceModule(const ResourceModule* module) {
    g_module = module;
}

const DlgTemplate* FindDialogResource(int templateId) {
    return g_module != nullptr ? g_module->findDialog(templateId) : nullptr;
}

std::span<const MenuTemplate> FindMenuResource(int menuId) {
    return g_module != nullptr ? g_module->findMenu(menuId) : std::span<const MenuTemplate>();
}

const IconResource* FindIconResource(int iconId) {
    return g_module != nullptr ? g_module->findIcon(iconId) : nullptr;
}

const BitmapResource* FindBitmapResource(const char* name) {
    return g_module != nullptr ? g_module->findBitmap(name) : nullptr;
}

QImage DrawArtResource(const char* file, QSize pixels) {
    return g_module != nullptr ? g_module->drawArt(file, pixels) : QImage();
}

QString SpokenName(const IconResource& icon) {
    if (g_module == nullptr || g_module->iconNameContext == nullptr)
        return QString::fromUtf8(icon.accessibleName);
    return QCoreApplication::translate(g_module->iconNameContext, icon.accessibleName);
}
