// ApplicationStyle: the desktop's style, with its file pictures read when shown.
#include "platform/ApplicationStyle.h"

#include "platform/FusionFrame.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>
#include <optional>
#include <qdrawutil.h>

namespace {

// An icon of a style that the style makes only when the icon is first asked for a picture or
// its sizes; until then it holds no pixels and has read no file.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : m_style(style), m_which(which), m_widget(const_cast<QWidget*>(widget)) {}

    // Into `rect` as it is: the caller has placed it by actualSize() already.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, Icon().pixmap(rect.size(), ratio, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    // QIcon asks an engine for a pixmap at its own pixels only at a ratio of 1, and for a
    // scaled one (`size` in device pixels) above it; each is passed on as it was asked.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    DeferredIconEngine(const DeferredIconEngine&) = default;

    const QIcon& Icon() {
        if (!m_icon) {
            m_icon = m_style ? m_style->standardIcon(m_which, nullptr, m_widget) : QIcon();
        }
        return *m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget;
    std::optional<QIcon> m_icon;
};

// Fusion's group box frame (platform/FusionFrame.h) is stretched between its 6-pixel corners,
// below the title's line.
constexpr int kFusionFrameCorner = 6;
constexpr int kFusionGroupBoxTopMargin = 3;

// Calls `draw()` once for each band of at most 64 device rows of `rect`, clipped to that band.
// Qt's raster engine splits a smooth-scaled picture of 96 rows or more between the threads of
// its global thread pool and waits for them, starting the threads for the first such picture:
// for a frame that is transparent but for its edges that costs more than it saves, and the
// board's frames would start the threads during its first paint. The bands cover each device
// pixel once, so the pixels are those of one call unclipped.
template <typename Draw> void DrawInBands(QPainter* painter, const QRect& rect, const Draw& draw) {
    constexpr int kBandRows = 64;
    const QTransform toDevice = painter->deviceTransform();
    const QRect device = toDevice.mapRect(QRectF(rect)).toAlignedRect();
    if (device.height() <= kBandRows || toDevice.type() > QTransform::TxScale) {
        draw();
        return;
    }
    const QTransform fromDevice = toDevice.inverted();
    for (int y = device.top(); y <= device.bottom(); y += kBandRows) {
        const QRectF band(device.left(), y, device.width(),
                          std::min(kBandRows, device.bottom() + 1 - y));
        painter->save();
        painter->setClipRect(fromDevice.mapRect(band), Qt::IntersectClip);
        draw();
        painter->restore();
    }
}

} // namespace

ApplicationStyle::ApplicationStyle(QStyle* base)
    : QProxyStyle(base),
      m_bFusionFrames(qstrcmp(baseStyle()->metaObject()->className(), "QFusionStyle") == 0) {}

QIcon ApplicationStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton || option != nullptr) {
        return QProxyStyle::standardIcon(which, option, widget);
    }
    return QIcon(new DeferredIconEngine(baseStyle(), which, widget));
}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox && DrawGroupBoxFrame(option, painter, widget)) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool ApplicationStyle::DrawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const {
    if (!m_bFusionFrames) {
        return false;
    }
    if (m_groupBoxFrame.isNull()) {
        const QImage built = BuiltFusionFrame();
        m_groupBoxFrame = QPixmap::fromImage(!built.isNull() ? built : ReadFusionFrame());
        if (m_groupBoxFrame.isNull()) { // not this Qt's picture: the base style draws its own
            m_bFusionFrames = false;
            return false;
        }
    }
    // The frame starts below the title's line, which a box without a title or check box lacks.
    int top = kFusionGroupBoxTopMargin;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (box == nullptr || box->isCheckable() || !box->title().isEmpty()) {
        top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                        option->fontMetrics.height());
    }
    const QRect frame = option->rect.adjusted(0, top, 0, 0);
    const QMargins corners(kFusionFrameCorner, kFusionFrameCorner, kFusionFrameCorner,
                           kFusionFrameCorner);
    DrawInBands(painter, frame,
                [&] { qDrawBorderPixmap(painter, frame, corners, m_groupBoxFrame); });
    return true;
}

void UseApplicationStyle() {
    QStyle* style = QApplication::style();
    if (qobject_cast<ApplicationStyle*>(style) != nullptr || !qApp->styleSheet().isEmpty()) {
        return;
    }
    QApplication::setStyle(new ApplicationStyle(style));
}
