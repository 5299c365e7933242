// Fusion's frame picture read as the style would, by the PNG library itself.
#include "platform/FusionFrame.h"

#include <QResource>
#include <png.h>

// Qt's reader would first list and open every image-format plugin to learn which formats it
// has, even when told the format: a few files and a directory more for a picture Qt knows is
// PNG.
QImage ReadFusionFrame() {
    // Read from the resource itself: a QFile would first look for a file engine to open it.
    const QByteArray bytes = QResource(QLatin1String{kFusionGroupBoxFrame}).uncompressedData();
    if (bytes.isEmpty()) {
        return {};
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.constData(), bytes.size()) == 0) {
        return {};
    }
    // QImage's ARGB32 is a native 32-bit 0xAARRGGBB, with its alpha not premultiplied.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (image.isNull() ||
        png_image_finish_read(&png, nullptr, image.bits(), image.bytesPerLine(), nullptr) == 0) {
        png_image_free(&png);
        return {};
    }
    return image;
}
