// The turning emblem of the small dialogs: five icon frames stepped by window timer 400.
#pragma once

#include "resources/ResourceIds.h"

#include <array>

class CDialog;
class CStatic;

using EmblemFrames = std::array<int, 5>;
inline constexpr EmblemFrames kEmblemFrames{IDI_EMBLEM, IDI_EMBLEM_2, IDI_EMBLEM_3, IDI_EMBLEM_4,
                                            IDI_EMBLEM_5};
// The High Scores window turns its emblem the other way.
inline constexpr EmblemFrames kEmblemFramesReversed{IDI_EMBLEM, IDI_EMBLEM_5, IDI_EMBLEM_4,
                                                    IDI_EMBLEM_3, IDI_EMBLEM_2};
inline constexpr int kEmblemPeriodMs = 150;
inline constexpr int kNameEmblemPeriodMs = 550;

// In OnInitDialog, after the base initialisation: starts timer 400 and sets the counter to 0.
void StartEmblem(CDialog& dialog, int& frameCounter, int periodMs);
// In OnTimer: for timer 400 shows the next frame; any other id changes nothing.
void StepEmblem(int timerId, CStatic& emblem, int& frameCounter, const EmblemFrames& frames);
// In OnDestroy, after the default processing.
void StopEmblem(CDialog& dialog);
// In OnInitDialog: frame 0 is also the board's empty slot and is named for that, so an emblem
// control takes the name "emblem" itself; StepEmblem keeps that name on every frame.
void NameEmblem(CStatic& emblem);
