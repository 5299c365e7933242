// The colours' marks: each game colour carries its initial in the player's language on every
// picture of it (palette tile, guess slot, chart cell), so that the colours stay apart without
// colour vision. The art is drawn without them; the mark goes on the finished pixels, so the
// pre-drawn rasters serve every language and start-up still draws no SVG.
#pragma once

#include <QImage>
#include <QString>

// The mark of `color` (kRed ... kPurple) in the player's language: "R" for red in English. A
// language whose initials collide gives longer marks ("Gr" and "Ge" for Grün and Gelb).
QString ColourMark(int color);

// Draws onto `image`, the picture of `file` at its own size, the mark of the colour it shows;
// a picture that carries no mark (a shape, a chip, the emblem) is left as it is.
void DrawColourMark(QImage& image, const char* file);
