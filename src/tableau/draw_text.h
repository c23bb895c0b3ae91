#pragma once
// Texts of a drawing: plain texts anchored at a point, and formatted labels (title, user labels,
// fixed link labels and the male/female legend boxes) with their typography, link and tooltip.
#include "tableau/draw_element.h"

#include <QString>

enum TtextPosition { tpLeft, tpCenter, tpRight };

// The pixel position of a label.
struct RlabelPosition {
    int xAbs = 0;
    int yAbs = 0;
    TtextPosition alignment = tpLeft;
};

enum TfontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// The typography of a formatted text; the default is the program-wide one.
struct RtextAttrib {
    QString fontName = QStringLiteral("Arial");
    int fontSize = 10; // points
    int fontStyle = 0; // TfontStyle bits
    Colors::Color fontColor = 0;
    bool vertical = false; // written vertically in HTML
    friend bool operator==(const RtextAttrib &, const RtextAttrib &) = default;
};

class TdrawPlainTxt : public TdrawElement {
public:
    TdrawPlainTxt(float x, float y, TtextPosition position_, const QString &text, TelementOwner *owner_)
        : TdrawElement(x, y, owner_), txt(text), position(position_)
    {
    }
    QString txt;
    QString defaultTxt; // shown by the editor while txt is empty
    TtextPosition position;

    // The text's box with 5 pixels aside and 3 above and below, in the owner's font.
    QRect extent() const override;
    // The element text, then ,"text=TEXT",position=N; quotes inside TEXT are doubled so that the
    // text reads back whole.
    QString SaveToString() const override;
    QString SavePositionToString() const;
    void LoadFromStringlist(const StringList &items) override;
    void copyPosition(const RlabelPosition &p);
    RlabelPosition exportPosition() const;
    void assign(const TdrawPlainTxt &source);
};

// Which controls of the label editor apply to a kind of label.
struct TlabelEditorControls {
    bool hyperlinkGroup = true;
    bool hyperlinkField = true;
    bool tooltipField = true;
    bool linkWindowList = true;
};

class TdrawFormatTxt;

// Opens the label editor on a label; the real editor is a window, tests use a stand-in.
class TlabelEditor {
public:
    enum Kind { ekText, ekBox };
    virtual ~TlabelEditor() = default;
    // True when the user changed the label.
    virtual bool edit(TdrawFormatTxt &label, Kind kind) = 0;
};
// Changes nothing.
class TstandInLabelEditor : public TlabelEditor {
public:
    bool edit(TdrawFormatTxt &, Kind) override { return false; }
};

// Links that some fixed labels take from outside: the user's home page, the maker's site, and the
// outline and text pages of the current tableau.
class TlabelLinks {
public:
    virtual ~TlabelLinks() = default;
    virtual QString homeURL() const = 0;
    virtual QString infoURL() const = 0;
    virtual QString outlineFile() const = 0;
    virtual QString textFile() const = 0;
};

class TdrawFormatTxt : public TdrawPlainTxt {
public:
    // Pixel position (x, y) rounded; xx, yy keep x and y.
    TdrawFormatTxt(float x, float y, TtextPosition position, const QString &text, TelementOwner *owner,
                   TdrawFormatTxt *globalRef = nullptr);

    RtextAttrib attributes;
    bool enabled = true; // a disabled label is not drawn on screen
    bool reveal = true;  // false hides the label everywhere
    bool internal = false; // made by the tableau for one build; never saved
    TdrawFormatTxt *globalRef; // the program-wide copy; not owned
    TlabelEditor *editor = nullptr; // not owned; none: editing does nothing
    const TlabelLinks *links = nullptr; // not owned

    virtual QString hyperlink() const { return fHyperlink; }
    virtual void setHyperlink(const QString &link) { fHyperlink = link; }
    // Tooltip, link window and box size are shared through the global copy when there is one.
    QString tooltip() const { return globalRef ? globalRef->fTooltip : fTooltip; }
    void setTooltip(const QString &t);
    int linkWindow() const { return globalRef ? globalRef->fLinkWindow : fLinkWindow; }
    void setLinkWindow(int w);
    bool nodeSize() const { return globalRef ? globalRef->fNodeSize : fNodeSize; }
    void setNodeSize(bool b);

    virtual bool edit();
    virtual TlabelEditorControls disableControls() const { return {}; }
    // Drawn when revealed and not empty (on screen also enabled).
    bool shownOnScreen() const { return enabled && reveal && !txt.isEmpty(); }
    void assign(const TdrawFormatTxt &source);
    // assign, keeping the own pixel position and alignment.
    void assignCommon(const TdrawFormatTxt &source);
    // Copies this label into its global copy.
    void onChange();
    // Empty for an internal label.
    QString SaveToString() const override;
    void LoadFromString(const QString &text) override;
    void LoadFromStringlist(const StringList &items) override;

    // "clBlack"-style name, else "$" and eight hex digits.
    static QString colorText(Colors::Color c);
    static QString styleLetters(int style);

protected:
    QString fHyperlink;
    QString fTooltip;
    int fLinkWindow = 0;
    bool fNodeSize = false;
};

// Legend box in the male or female colour.
class TdrawBoxedTxt : public TdrawFormatTxt {
public:
    using TdrawFormatTxt::TdrawFormatTxt;
    QRect extent() const override;
    bool edit() override;
    void assign(const TdrawBoxedTxt &source);
};
class TdrawNoHyperlinkTxt : public TdrawFormatTxt {
public:
    using TdrawFormatTxt::TdrawFormatTxt;
    TlabelEditorControls disableControls() const override { return {false, false, true, false}; }
};
class TdrawFixedURLtxt : public TdrawFormatTxt {
public:
    using TdrawFormatTxt::TdrawFormatTxt;
    TlabelEditorControls disableControls() const override { return {true, false, true, true}; }
};
class TdrawTitle : public TdrawNoHyperlinkTxt {
public:
    using TdrawNoHyperlinkTxt::TdrawNoHyperlinkTxt;
};
class TdrawHome : public TdrawFormatTxt {
public:
    using TdrawFormatTxt::TdrawFormatTxt;
    QString hyperlink() const override;
    void setHyperlink(const QString &link) override;
};
// Links to the program's own web site. The settings give it that address (the user cannot edit
// it); outside links, where given, take precedence.
class TdrawInfo : public TdrawFixedURLtxt {
public:
    using TdrawFixedURLtxt::TdrawFixedURLtxt;
    QString hyperlink() const override
    {
        const QString outside = links ? links->infoURL() : QString();
        return outside.isEmpty() ? fHyperlink : outside;
    }
};
class TdrawOutline : public TdrawFixedURLtxt {
public:
    using TdrawFixedURLtxt::TdrawFixedURLtxt;
    QString hyperlink() const override { return links ? links->outlineFile() : QString(); }
    void setHyperlink(const QString &) override {}
};
class TdrawTextual : public TdrawFixedURLtxt {
public:
    using TdrawFixedURLtxt::TdrawFixedURLtxt;
    QString hyperlink() const override { return links ? links->textFile() : QString(); }
    void setHyperlink(const QString &) override {}
};
class TdrawStart : public TdrawFixedURLtxt {
public:
    using TdrawFixedURLtxt::TdrawFixedURLtxt;
    QString hyperlink() const override { return QStringLiteral("#proband"); }
    void setHyperlink(const QString &) override {}
};
