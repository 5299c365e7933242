// Fusion's frame picture as the build decoded it.
#include "platform/FusionFrame.h"

#include <QResource>
#include <cstring>

QImage BuiltFusionFrame() {
    const FusionFrameBuild& build = kFusionFrameBuild;
    const QResource stored(QLatin1String{kFusionGroupBoxFrame});
    if (build.pixels == nullptr || !stored.isValid() ||
        int(stored.compressionAlgorithm()) != build.compression ||
        stored.size() != build.storedSize ||
        std::memcmp(stored.data(), build.stored, size_t(build.storedSize)) != 0) {
        return {};
    }
    // The pixels stay in the program's data; the pixmap made from the picture copies them.
    return QImage(build.pixels, build.width, build.height, build.width * 4, QImage::Format_ARGB32);
}
