// The main of a test of the game's own windows and art: the platform serves the game's
// resources from the application's start, as the program's main hands them over, and modal
// windows are watched as under QUILLION_TEST_MAIN.
#pragma once

#include "resources/GameResources.h"
#include "tests/support/ModalAnswer.h"

inline void UseGameResources() {
    SetResourceModule(&GameResources());
}

#define QUILLION_GAME_TEST_MAIN(TestObject)                                                        \
    Q_COREAPP_STARTUP_FUNCTION(UseGameResources)                                                   \
    QUILLION_TEST_MAIN(TestObject)
