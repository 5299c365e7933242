// The control classes of the game's dialogs, each bound to a control the template created.
#pragma once

#include "platform/Wnd.h"

#include <QPixmap>
#include <QStringList>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;

// Static text or icon control. An icon control knows the resource id of the icon it shows,
// and its accessible name always says what that icon shows.
class CStatic : public CWnd {
    Q_OBJECT
public:
    void SetIcon(int iconId);
    // The icon, spoken by screen readers as `spokenName` rather than as what it shows.
    void SetIcon(int iconId, const QString& spokenName);
    int GetIcon() const; // 0 when no icon is shown
    // Shows the text as it stands from now on: an ampersand in it is no mnemonic, as for a
    // template label with SS_NOPREFIX. For texts such as names that the player typed.
    void ShowPlainText();
    // A text label that draws its text smaller, as far as it must, to show it whole on one
    // line of its rectangle, now and after every SetWindowText.
    void SetShrinkToFit(bool shrink);
};

// Push button, radio button or group box.
class CButton : public CWnd {
    Q_OBJECT
public:
    void SetCheck(bool checked);
};

// Single- or multi-line edit box.
class CEdit : public CWnd {
    Q_OBJECT
public:
    void SetSel(int start, int end); // end -1: to the end of the text
    void ReplaceSel(const QString& text);
    void ScrollCaret();
    // The box's text is kept as UTF-8 in `maxBytes` bytes; `refusalText` is what it says when
    // it refuses a character that would not fit.
    void SetByteLimit(int maxBytes, const QString& refusalText);
    // The height in pixels a multi-line box needs to show its whole text at its width without
    // scrolling, with room for one line more (a box counts a line as shown only with room to
    // spare below it); its own height for any other box.
    int HeightForWholeText() const;
};

class CListBox : public CWnd {
    Q_OBJECT
public:
    int GetCount() const;
    int AddString(const QString& text); // returns the new line's index
    int DeleteString(int index);        // returns the remaining count, -1 for a bad index
    QString GetText(int index) const;
};

// A strip of equally sized images cut from one bitmap.
class CImageList {
public:
    bool Create(int cx, int cy); // the images' size in device-independent pixels
    // Cuts the bitmap resource into images of the list's size, left to right; returns the index
    // of the first image added, -1 on failure.
    int Add(const char* bitmapName);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    QPixmap GetImage(int index) const; // at the screen's device pixel ratio

private:
    friend class CListCtrl; // shows the images at their size

    int m_cx = 0;
    int m_cy = 0;
    std::vector<QPixmap> m_images;
};

inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr int LVSCW_AUTOSIZE = -1; // a column width: as wide as the column's texts need

// List view in report mode: rows of sub-item texts, the first sub-item with an optional image.
class CListCtrl : public CWnd {
    Q_OBJECT
public:
    void SetImageList(const CImageList* images); // small images; not owned
    int InsertColumn(int column, const QString& heading, int format, int widthPixels);
    int GetColumnWidth(int column) const;             // pixels; 0 for no such column
    bool SetColumnWidth(int column, int widthPixels); // pixels, or LVSCW_AUTOSIZE
    int InsertItem(int row, const QString& text);     // returns the row index
    bool SetItem(int row, int subItem, const QString& text, int image = -1);
    bool DeleteAllItems();
    int GetItemCount() const;
    QString GetItemText(int row, int subItem) const;
    int GetItemImage(int row) const; // -1 without an image
    // What a screen reader reads for the row, instead of its cells one by one.
    void SetItemAccessibleText(int row, const QString& text);

private:
    const CImageList* m_pImages = nullptr;
};

// Push button whose three faces (up, down, disabled) are bitmaps named by its caption with
// the suffixes U, D and X.
class CBitmapButton : public CButton {
    Q_OBJECT
public:
    // Attaches to control `id` of `parent` and loads the faces named by the control's caption.
    bool AutoLoad(int id, QWidget* parent);
    void SizeToContent(); // the button takes the size of its up face
};

// One-part status bar docked at the bottom of its parent's client area.
class CStatusBarCtrl : public CWnd {
    Q_OBJECT
public:
    ~CStatusBarCtrl() override;
    bool Create(QWidget* parent, int id);
    // Shows the text and, unless SpeakTexts(false), has screen readers speak it.
    bool SetText(const QString& text, int part = 0);
    // For a window that tells screen readers itself what is new, once per move.
    void SpeakTexts(bool speak) { m_bSpeaksTexts = speak; }
    // Has screen readers speak a text without showing it, once the event loop has control
    // again; AnnounceNow at once.
    void Announce(const QString& text);
    void AnnounceNow(const QString& text);
    QString GetText(int part = 0) const; // for tests; the game never reads it back

private:
    bool m_bSpeaksTexts = true;
};
