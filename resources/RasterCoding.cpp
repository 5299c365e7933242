// The build's rasters, packed and unpacked.
#include "resources/RasterCoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The operations: the top two bits of a byte, or the whole byte for the two literal forms.
constexpr uint8_t kIndex = 0x00; // 00iiiiii: the table's pixel i
constexpr uint8_t kDiff = 0x40;  // 01rrggbb: red, green and blue differ by -2..1, biased by 2
constexpr uint8_t kLuma = 0x80;  // 10gggggg rrrrbbbb: green by -32..31, red and blue by
                                 // -8..7 more than green
constexpr uint8_t kRun = 0xc0;   // 11nnnnnn: the pixel before, n + 1 times (1..62)
constexpr uint8_t kRgb = 0xfe;   // then red, green, blue; alpha as before
constexpr uint8_t kRgba = 0xff;  // then red, green, blue, alpha
constexpr uint8_t kOperation = 0xc0;
constexpr int kLongestRun = 62;
constexpr QRgb kFirstBefore = 0xff000000; // opaque black

// The table of recent pixels: where a pixel is kept (its hash's top six bits).
int Slot(QRgb pixel) {
    return int((pixel * 2654435761u) >> 26);
}

// `pixel` with `dr`, `dg` and `db` added to its red, green and blue, each wrapping round.
QRgb Changed(QRgb pixel, int dr, int dg, int db) {
    return qRgba((qRed(pixel) + dr) & 0xff, (qGreen(pixel) + dg) & 0xff, (qBlue(pixel) + db) & 0xff,
                 qAlpha(pixel));
}

void PackChange(QByteArray& out, QRgb pixel, QRgb before) {
    const auto difference = [](int now, int then) { return int(int8_t(uint8_t(now - then))); };
    const int dr = difference(qRed(pixel), qRed(before));
    const int dg = difference(qGreen(pixel), qGreen(before));
    const int db = difference(qBlue(pixel), qBlue(before));
    const int drg = dr - dg;
    const int dbg = db - dg;
    if (qAlpha(pixel) != qAlpha(before)) {
        const char literal[] = {char(kRgba), char(qRed(pixel)), char(qGreen(pixel)),
                                char(qBlue(pixel)), char(qAlpha(pixel))};
        out.append(literal, sizeof literal);
    } else if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
        out += char(kDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));
    } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
        out += char(kLuma | (dg + 32));
        out += char((drg + 8) << 4 | (dbg + 8));
    } else {
        const char literal[] = {char(kRgb), char(qRed(pixel)), char(qGreen(pixel)),
                                char(qBlue(pixel))};
        out.append(literal, sizeof literal);
    }
}

} // namespace

QByteArray PackRaster(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray out;
    std::array<QRgb, 64> seen{};
    QRgb before = kFirstBefore;
    int run = 0;
    const auto endRun = [&] {
        if (run > 0)
            out += char(kRun | (run - 1));
        run = 0;
    };
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (pixel == before) {
                if (++run == kLongestRun)
                    endRun();
                continue;
            }
            endRun();
            const int slot = Slot(pixel);
            if (seen[slot] == pixel) {
                out += char(kIndex | slot);
            } else {
                seen[slot] = pixel;
                PackChange(out, pixel, before);
            }
            before = pixel;
        }
    }
    endRun();
    return out;
}

QImage UnpackRaster(QByteArrayView packed, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    auto* out = reinterpret_cast<QRgb*>(image.bits()); // rows of 4-byte pixels lie end to end
    const qsizetype count = qsizetype(pixels.width()) * pixels.height();
    const auto* in = reinterpret_cast<const uint8_t*>(packed.data());
    const uint8_t* const end = in + packed.size();
    std::array<QRgb, 64> seen{};
    QRgb pixel = kFirstBefore;
    qsizetype done = 0;
    while (in < end && done < count) {
        const uint8_t op = *in++;
        if ((op & kOperation) == kRun && op < kRgb) {
            const int run = (op & 0x3f) + 1;
            if (run > count - done)
                return {};
            std::fill_n(out + done, run, pixel);
            done += run;
            continue;
        }
        if ((op & kOperation) == kIndex) {
            pixel = seen[op];
        } else if ((op & kOperation) == kDiff) {
            pixel = Changed(pixel, ((op >> 4) & 3) - 2, ((op >> 2) & 3) - 2, (op & 3) - 2);
        } else if ((op & kOperation) == kLuma) {
            if (in == end)
                return {};
            const int dg = (op & 0x3f) - 32;
            pixel = Changed(pixel, dg + (*in >> 4) - 8, dg, dg + (*in & 0x0f) - 8);
            ++in;
        } else {
            const int length = op == kRgb ? 3 : 4;
            if (end - in < length)
                return {};
            pixel = qRgba(in[0], in[1], in[2], op == kRgb ? qAlpha(pixel) : in[3]);
            in += length;
        }
        seen[Slot(pixel)] = pixel;
        out[done++] = pixel;
    }
    if (in != end || done != count)
        return {};
    return image;
}
