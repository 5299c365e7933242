// The widgets a dialog template turns into, and the few things every control class needs to
// know about them; private to the platform.
#pragma once

#include "platform/DialogTemplate.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>

// An icon control: shows one icon resource, centred and as large as the control allows,
// re-rendered whenever its size or the screen's pixel ratio changes.
class IconLabel : public QLabel {
    Q_OBJECT
public:
    explicit IconLabel(QWidget* parent);
    void setIconId(int iconId);
    int iconId() const { return m_nIconId; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void render();
    int m_nIconId = 0;
    int m_nShownIconId = 0; // the icon the pixmap was drawn from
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
int TypingLimit(const QWidget* edit);
// What a single-line box says, by a tooltip at the box, when it refuses a character that is
// not single-byte text.
void SetRefusalText(QWidget* edit, const QString& text);
