// The game's dialog templates, its menu and its strings, looked up by resource id.
#pragma once

#include "platform/DialogTemplate.h"

#include <span>

// nullptr when there is no template of that id.
const DlgTemplate* FindDialogTemplate(int templateId);
// The pop-up menus of a menu resource, left to right; empty when there is none.
std::span<const MenuTemplate> FindMenu(int menuId);
// A string resource; empty when there is none.
const char* LoadResString(int stringId);
