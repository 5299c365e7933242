// Drag and drop of plain text on QDrag, with drop targets answering as the game's tiles do.
#include "platform/OleDragDrop.h"

#include "platform/IconPixmaps.h"
#include "platform/Wnd.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

const QString kTextFormat = QStringLiteral("text/plain");
constexpr int kDragIconSide = 32;

Qt::DropActions ActionsOf(DROPEFFECT effects) {
    Qt::DropActions actions;
    if ((effects & DROPEFFECT_COPY) != 0) {
        actions |= Qt::CopyAction;
    }
    if ((effects & DROPEFFECT_MOVE) != 0) {
        actions |= Qt::MoveAction;
    }
    return actions;
}

// While the left button holds a drag (or a drag about to start), another button going down or
// up, or Escape, cancels it; so does losing the window before the drag starts. A left release
// ends it; the drag loop makes that the drop.
class DragGestureWatch : public QObject {
public:
    enum class Outcome { Pending, Started, Released, Cancelled };

    DragGestureWatch(QWidget* source, const QRect& startDragRect)
        : m_pSource(source),
          m_startRect(source->mapToGlobal(startDragRect.topLeft()), startDragRect.size()) {}

    // Waiting for the pointer to leave the start rectangle.
    Outcome Wait() {
        QEventLoop loop;
        m_pLoop = &loop;
        connect(m_pSource, &QObject::destroyed, &loop, &QEventLoop::quit);
        qApp->installEventFilter(this);
        loop.exec();
        qApp->removeEventFilter(this);
        m_pLoop = nullptr;
        return m_outcome == Outcome::Pending ? Outcome::Cancelled : m_outcome;
    }

    // Watching the drag itself. The drag loop filters the same events and takes any release as
    // the drop, so this watch goes in once that loop runs, to see the events before it does.
    void WatchDrag() {
        m_bDragging = true;
        QMetaObject::invokeMethod(
            this, [this] { qApp->installEventFilter(this); }, Qt::QueuedConnection);
    }
    ~DragGestureWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton && Cancel();
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
                return Cancel();
            }
            if (!m_bDragging) {
                End(Outcome::Released);
            }
            return false;
        case QEvent::MouseMove:
            if (!m_bDragging) {
                OnMoveWhileWaiting(*static_cast<QMouseEvent*>(event));
            }
            return false;
        case QEvent::KeyPress:
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && Cancel();
        case QEvent::WindowDeactivate:
            // A Wayland compositor takes the keyboard focus for the drag's own grab as the drag
            // starts (and answers Escape itself), so once the drag runs the window's
            // deactivation is no cancel.
            if (!m_bDragging && m_pSource && watched == m_pSource->window()) {
                Cancel();
            }
            return false;
        default:
            return false;
        }
    }

private:
    void OnMoveWhileWaiting(const QMouseEvent& move) {
        if (!move.buttons().testFlag(Qt::LeftButton)) {
            End(Outcome::Released); // the release went somewhere this watch never saw
        } else if (!m_startRect.contains(move.globalPosition().toPoint())) {
            End(Outcome::Started);
        }
    }
    // Always true: the event that cancels goes no further.
    bool Cancel() {
        if (m_bDragging) {
            QDrag::cancel();
        } else {
            End(Outcome::Cancelled);
        }
        return true;
    }
    void End(Outcome outcome) {
        if (m_outcome == Outcome::Pending) {
            m_outcome = outcome;
        }
        if (m_pLoop != nullptr) {
            m_pLoop->quit();
        }
    }

    QPointer<QWidget> m_pSource;
    QRect m_startRect; // global coordinates
    QEventLoop* m_pLoop = nullptr;
    Outcome m_outcome = Outcome::Pending;
    bool m_bDragging = false;
};

DROPEFFECT EffectOf(Qt::DropAction action) {
    switch (action) {
    case Qt::CopyAction:
        return DROPEFFECT_COPY;
    case Qt::MoveAction:
        return DROPEFFECT_MOVE;
    default:
        return DROPEFFECT_NONE;
    }
}

} // namespace

// ---- COleDataSource ----

void COleDataSource::CacheText(const QByteArray& text) {
    const qsizetype end = text.indexOf('\0');
    m_text = end < 0 ? text : text.left(end);
}

void COleDataSource::Empty() {
    m_text.reset();
}

QMimeData* COleDataSource::CreateMimeData() const {
    auto* data = new QMimeData;
    if (m_text) {
        data->setData(kTextFormat, *m_text);
    }
    return data;
}

DROPEFFECT COleDataSource::DoDragDrop(const CWnd& control, DROPEFFECT allowed, int pixmapIcon) {
    QWidget* source = control.GetSafeHwnd();
    if (source == nullptr || !m_text) {
        return DROPEFFECT_NONE;
    }
    QPointer<QWidget> alive = source;
    DragGestureWatch watch(source, source->rect());
    if (watch.Wait() != DragGestureWatch::Outcome::Started || !alive) {
        return DROPEFFECT_NONE;
    }
    watch.WatchDrag();
    auto* drag = new QDrag(source);
    drag->setMimeData(CreateMimeData());
    const QPixmap pixmap =
        IconPixmap(pixmapIcon, QSize(kDragIconSide, kDragIconSide), source->devicePixelRatioF());
    if (!pixmap.isNull()) {
        drag->setPixmap(pixmap);
        drag->setHotSpot(QPoint(kDragIconSide / 2, kDragIconSide / 2));
    }
    return EffectOf(drag->exec(ActionsOf(allowed), Qt::CopyAction));
}

// ---- COleDataObject ----

// The text ends at its first zero byte, as senders that write a zero-filled block of a fixed
// size (the game's own design does) mean it to.
std::optional<QByteArray> COleDataObject::GetText() const {
    if (m_pData == nullptr) {
        return std::nullopt;
    }
    QByteArray text;
    if (m_pData->hasFormat(kTextFormat)) {
        text = m_pData->data(kTextFormat);
    } else if (m_pData->hasText()) {
        // Other programs may offer only a text form with a character set.
        text = m_pData->text().toUtf8();
    } else {
        return std::nullopt;
    }
    const qsizetype end = text.indexOf('\0');
    return end < 0 ? text : text.left(end);
}

// ---- COleDropTarget ----

bool COleDropTarget::Register(CWnd* window) {
    QWidget* widget = window != nullptr ? window->GetSafeHwnd() : nullptr;
    if (widget == nullptr) {
        return false;
    }
    Revoke();
    m_pWindow = window;
    m_lastEffect = DROPEFFECT_NONE;
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    return true;
}

void COleDropTarget::Revoke() {
    if (m_pWindow != nullptr) {
        if (QWidget* widget = m_pWindow->GetSafeHwnd()) {
            widget->removeEventFilter(this);
            widget->setAcceptDrops(false);
        }
    }
    m_pWindow = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd* /*window*/, COleDataObject* /*data*/,
                                       QPoint /*point*/) {
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* /*window*/, COleDataObject* /*data*/,
                                      QPoint /*point*/) {
    return DROPEFFECT_NONE;
}

bool COleDropTarget::OnDrop(CWnd* /*window*/, COleDataObject* /*data*/, DROPEFFECT /*effect*/,
                            QPoint /*point*/) {
    return false;
}

void COleDropTarget::OnDragLeave(CWnd* /*window*/) {}

bool COleDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (m_pWindow == nullptr || watched != m_pWindow->GetSafeHwnd()) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::DragEnter: {
        // The enter is always taken, so that the leave arrives even where the drop is refused;
        // whether a drop is allowed is told by the move that follows every enter.
        auto* enter = static_cast<QDragEnterEvent*>(event);
        COleDataObject data(enter->mimeData());
        m_lastEffect = OnDragEnter(m_pWindow, &data, enter->position().toPoint());
        enter->setDropAction(m_lastEffect != DROPEFFECT_NONE ? Qt::CopyAction : Qt::IgnoreAction);
        enter->accept();
        return true;
    }
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        COleDataObject data(move->mimeData());
        m_lastEffect = OnDragOver(m_pWindow, &data, move->position().toPoint());
        if (m_lastEffect != DROPEFFECT_NONE) {
            move->setDropAction(Qt::CopyAction);
            move->accept();
        } else {
            move->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        m_lastEffect = DROPEFFECT_NONE;
        OnDragLeave(m_pWindow);
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // A drop where the target last said no is a leave, as the window system reports it.
        if (m_lastEffect == DROPEFFECT_NONE) {
            drop->ignore();
            OnDragLeave(m_pWindow);
            return true;
        }
        COleDataObject data(drop->mimeData());
        const DROPEFFECT effect = m_lastEffect;
        m_lastEffect = DROPEFFECT_NONE;
        OnDrop(m_pWindow, &data, effect, drop->position().toPoint());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
