// Icons and bitmaps at the screen's device pixel ratio, cached by id and size so every screen
// gets crisp pictures and each is made once; the program's resources draw them.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

QPixmap IconPixmap(int iconId, QSize logicalSize, qreal devicePixelRatio);
QPixmap BitmapPixmap(const char* name, qreal devicePixelRatio); // at the bitmap's own size
QIcon WindowIcon(int iconId); // several sizes, for title bars and task bars
