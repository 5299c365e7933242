// The application's style: the style Qt chose for the desktop (or the one the player named with
// -style), drawing exactly as it does, except that the pictures it keeps in files are read only
// when they are shown, and by their own format. Qt asks every image-format plugin about a
// picture whose format it is not told, which loads them all into the program; that alone cost
// more than painting the whole board.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

class ApplicationStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes `base` over, as QProxyStyle does.
    explicit ApplicationStyle(QStyle* base);

    // The menu bar's overflow button is made with every menu bar and shown only when the
    // menus do not fit: its icon reads its file once it is first drawn.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // False when the base style draws its group boxes without Qt's frame picture.
    bool DrawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;

    mutable bool m_bFusionFrames = false;
    mutable QPixmap m_groupBoxFrame;
};

// Makes the application's style an ApplicationStyle over the style it has, unless it is one
// already or a style sheet is in charge of the drawing.
void UseApplicationStyle();
