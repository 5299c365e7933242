// The turning emblem of the small dialogs: an icon control that shows five frames in turn,
// stepped by window timer 400 while its dialog is open.
#pragma once

#include "platform/Controls.h"
#include "resources/ResourceIds.h"

#include <array>

class CDialog;

using EmblemFrames = std::array<int, 5>;
inline constexpr EmblemFrames kEmblemFrames{IDI_EMBLEM, IDI_EMBLEM_2, IDI_EMBLEM_3, IDI_EMBLEM_4,
                                            IDI_EMBLEM_5};
// The High Scores window turns its emblem the other way.
inline constexpr EmblemFrames kEmblemFramesReversed{IDI_EMBLEM, IDI_EMBLEM_5, IDI_EMBLEM_4,
                                                    IDI_EMBLEM_3, IDI_EMBLEM_2};
inline constexpr int kEmblemPeriodMs = 150;
inline constexpr int kNameEmblemPeriodMs = 550;

class CEmblem {
public:
    explicit CEmblem(const EmblemFrames& frames = kEmblemFrames, int periodMs = kEmblemPeriodMs)
        : m_frames(frames), m_nPeriodMs(periodMs) {}

    // The one call a dialog makes, in OnInitDialog after the base initialisation: binds the
    // control `controlId`, names it, starts again at frame 0 and starts timer 400, whose ticks
    // step the frames until the dialog is destroyed.
    void Start(CDialog& dialog, int controlId);

    int Frame() const { return m_nFrame; }
    const CStatic& Control() const { return m_control; }

private:
    void Step();

    EmblemFrames m_frames;
    int m_nPeriodMs;
    int m_nFrame = 0;
    CStatic m_control;
};
