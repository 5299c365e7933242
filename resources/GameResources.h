// The game's templates, menu, strings and art as the platform takes them: main hands them over
// with SetResourceModule(&GameResources()) before it opens a window.
#pragma once

#include "platform/ResourceModule.h"

const ResourceModule& GameResources();
