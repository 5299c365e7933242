// Build step: decodes Fusion's group box frame picture of the Qt the game is built with, and
// writes it with the bytes it was decoded from as a source of the platform library
// (platform/FusionFrame.h). Where the build's Qt has no such picture, the source holds none,
// and the style reads the picture of whatever Qt it runs on.
//   quillion_decode_frame <output .cpp>
#include "platform/FusionFrame.h"

#include <QFile>
#include <QResource>
#include <QStyleFactory>
#include <cstdio>

namespace {

QByteArray Array(const char* name, const uchar* data, qsizetype size) {
    QByteArray text = QByteArray("const unsigned char ") + name + "[] = {";
    for (qsizetype i = 0; i < size; ++i) {
        text += (i % 16 == 0 ? "\n   " : "") + QByteArray(" 0x") +
                QByteArray::number(data[i], 16).rightJustified(2, '0') + ',';
    }
    return text + "\n};\n";
}

QByteArray Source() {
    QByteArray text =
        "// Written by quillion_decode_frame: Fusion's frame picture as the build's Qt "
        "has it.\n#include \"platform/FusionFrame.h\"\n\n";
    const QResource stored(QLatin1String{kFusionGroupBoxFrame});
    const QImage picture = ReadFusionFrame();
    if (!stored.isValid() || picture.isNull()) {
        return text + "const FusionFrameBuild kFusionFrameBuild{nullptr, 0, 0, nullptr, 0, 0};\n";
    }
    QByteArray pixels;
    for (int y = 0; y < picture.height(); ++y) {
        pixels.append(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width() * 4);
    }
    text += "namespace {\n";
    text += Array("kStored", stored.data(), stored.size());
    text += "alignas(4) " +
            Array("kPixels", reinterpret_cast<const uchar*>(pixels.constData()), pixels.size());
    text += "} // namespace\n\n";
    text += QStringLiteral(
                "const FusionFrameBuild kFusionFrameBuild{kStored, %1, %2, kPixels, %3, %4};\n")
                .arg(stored.size())
                .arg(int(stored.compressionAlgorithm()))
                .arg(picture.width())
                .arg(picture.height())
                .toLatin1();
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: quillion_decode_frame <output .cpp>\n", stderr);
        return 2;
    }
    // The picture is among Qt Widgets' resources, there once the library is loaded.
    (void)QStyleFactory::keys();
    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray source = Source();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(source) != source.size()) {
        std::fprintf(stderr, "quillion_decode_frame: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
