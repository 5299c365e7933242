// Pictures a window is about to show, drawn on a thread of their own while the window is still
// being built, so that its first paint does not wait for them. A picture asked for before the
// worker has begun it is taken back and drawn where it is asked for; one it is drawing is waited
// for; so the pictures are the same either way, only ready sooner.
#pragma once

#include <QImage>
#include <QSize>

#include <optional>

// While one lives, the worker waits for more pictures; once the last is gone it ends as soon as
// it has drawn what it was given.
class PictureBatch {
public:
    PictureBatch();
    ~PictureBatch();
    PictureBatch(const PictureBatch&) = delete;
    PictureBatch& operator=(const PictureBatch&) = delete;
};

// Has the worker draw the art of `file` (a name from the resources' tables, which live as long
// as the program) at `pixels`, unless it has it already. Without a batch open it does nothing.
void PreparePicture(const char* file, QSize pixels);

// The picture prepared for `file` at `pixels`, waiting for it if the worker is drawing it;
// nothing when it was never prepared or the worker has not begun it (it then never will). Each
// is taken once.
std::optional<QImage> TakePreparedPicture(const char* file, QSize pixels);
