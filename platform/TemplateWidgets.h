// The widgets a dialog template turns into, and the few things every control class needs to
// know about them; private to the platform.
#pragma once

#include "platform/DialogTemplate.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>

class QPainter;

// An icon control: shows one icon resource, centred and as large as the control allows,
// re-rendered whenever its size or the screen's pixel ratio changes.
class IconLabel : public QLabel {
    Q_OBJECT
public:
    explicit IconLabel(QWidget* parent);
    // Spoken as `spokenName`, or without one as what the icon shows.
    void setIconId(int iconId, const QString& spokenName = QString());
    int iconId() const { return m_nIconId; }
    // A picture that takes clicks is something to press, and a screen reader offers it so.
    void setPressable(bool pressable) { m_bPressable = pressable; }
    bool isPressable() const { return m_bPressable; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void render();
    int m_nIconId = 0;
    int m_nShownIconId = 0; // the icon the pixmap was drawn from
    bool m_bPressable = false;
};

// An owner-drawn button whose faces are the bitmaps named by its caption plus U (up), D
// (pressed) and X (disabled). It draws nothing until its faces are loaded.
class BitmapFaceButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit BitmapFaceButton(QWidget* parent);
    bool loadFaces(); // false when the up face is missing
    bool facesLoaded() const { return m_bLoaded; }
    QString faceName() const;
    QSize faceSize() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bLoaded = false;
};

// Icon controls offer screen readers their bound member's actions; announcers (below) speak.
void InstallAccessibleControls();
// A control without room on the screen that screen readers hear whenever Announce gives it a
// text: a notification shown anew.
QWidget* CreateAnnouncer(QWidget* parent);
void Announce(QWidget* announcer, const QString& text);
// Speaks the text before anything else happens: before a window opens that would take the
// screen reader's attention.
void AnnounceNow(QWidget* announcer, const QString& text);

// The ring a focused icon control or bitmap button draws over its picture, once the keys have
// moved the focus in its window.
bool ShowsFocusRing(const QWidget& widget);
void DrawFocusRing(QPainter& painter, const QWidget& widget);

// The object name a control of this id goes by, "ctl<id>", for finding it among its siblings.
QString ControlObjectName(int id);

// Creates the widget of one template item as a child of `parent`, with its id, text, style
// and accessible name; placement is the caller's. The text is shown translated in
// `textContext` (a bitmap button's text names its bitmaps and stays as it is).
QWidget* CreateTemplateWidget(const DlgItemTemplate& item, QWidget* parent,
                              const char* textContext);

// A template's text (caption, control, menu) in the player's language; the texts are marked
// for translation in the context of the window class that shows them.
QString TemplateText(const char* context, const char* text);

// The text a control shows or holds, as the game reads and writes it (labels keep their '&').
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);
// From now on a static text shows its text as it stands, an ampersand included (what
// SS_NOPREFIX gives a template's label).
void SetPlainTextLabel(QWidget* label);
// A label's display text: '&' marks a mnemonic and is dropped, "&&" shows one '&'.
QString StripMnemonics(const QString& text);

// Limits what the user can type or paste into an edit box to `maxChars`; text the program
// sets is kept whole, and a longer text can still be shortened.
void SetTypingLimit(QWidget* edit, int maxChars);
// A label that shrinks its type to show its whole text on one line (CStatic::SetShrinkToFit).
void SetShrinkToFit(QWidget* control, bool shrink);
// A single-line box whose text is kept as UTF-8 in `maxBytes` bytes: a character that would
// not fit is refused, and the box says `refusalText` by a tooltip at the box.
void SetByteLimit(QWidget* edit, int maxBytes, const QString& refusalText);
