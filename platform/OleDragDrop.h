// Drag and drop of plain text between the game's tiles and any other program.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <optional>

class CWnd;
class QMimeData;
class QWidget;

using DROPEFFECT = unsigned;
inline constexpr DROPEFFECT DROPEFFECT_NONE = 0;
inline constexpr DROPEFFECT DROPEFFECT_COPY = 1;
inline constexpr DROPEFFECT DROPEFFECT_MOVE = 2;

// What a drag carries, as offered by its source.
class COleDataSource {
public:
    // Caches the text that receivers see as text/plain (the bytes up to the first zero).
    void CacheText(const QByteArray& text);
    // Once the pointer leaves the control `source` with the left button held, runs the drag
    // from it until that button is released; `pixmapIcon` is the icon id shown under the
    // pointer. Returns the effect the drop target chose: none when the drag never started, or
    // was cancelled by Escape or by another mouse button going down or up.
    DROPEFFECT DoDragDrop(const CWnd& source, DROPEFFECT allowed, int pixmapIcon);
    void Empty();
    // The payload as it will travel; ownership passes to the caller.
    QMimeData* CreateMimeData() const;

private:
    std::optional<QByteArray> m_text;
};

// What a drop target is offered; wraps data from this or any other program.
class COleDataObject {
public:
    explicit COleDataObject(const QMimeData* data) : m_pData(data) {}
    std::optional<QByteArray> GetText() const; // nullopt without text

private:
    const QMimeData* m_pData;
};

// A window's drop target: Register makes the window accept drags and routes them here.
class COleDropTarget : public QObject {
    Q_OBJECT
public:
    bool Register(CWnd* window);

    virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, QPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, QPoint point);
    virtual bool OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, QPoint point);
    virtual void OnDragLeave(CWnd* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Revoke();

    CWnd* m_pWindow = nullptr;
    DROPEFFECT m_lastEffect = DROPEFFECT_NONE;
};
