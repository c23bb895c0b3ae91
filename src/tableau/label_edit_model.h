#pragma once
// The logic of the two label windows without a screen: what the text-and-link window and the
// legend-box window show for a label, and how what the user chose goes back into the label.
#include "tableau/draw_text.h"

#include <QString>
#include <QStringList>

class TUI;

// The fields of the label windows, as the controls hold them.
struct TlabelEditValues {
    QString text;
    QString fontName;
    QString fontSize;  // the size field's text
    QString colorName; // "Black" ... "Maroon"; empty when the colour is none of these
    bool bold = false, italic = false;
    TtextPosition alignment = tpLeft;
    QString hyperlink, tooltip;
    int linkWindow = 0; // 0 new window, 1 same window, 2 same frame
    int boxShape = 0;   // legend boxes: 0 tree node, 1 square, 2 not shown
};

namespace LabelEditing {

// The colour list: "Black", "Red", "Blue", "Green", "Maroon".
QStringList colorNames();
// The size list: 6 ... 14.
QStringList fontSizes();
// The link-window list in the language of `ui`.
QStringList linkWindows(const TUI &ui);

// The fields for `label`: its text, else its kept default text, else the catalogue's "newText".
// `colorNodeStyle` (the program-wide legend style) gives the box shape.
TlabelEditValues load(const TdrawFormatTxt &label, int colorNodeStyle, const TUI &ui);
// Puts the fields back: a label whose text is cleared keeps its former text as default text (the
// layout window can bring it back) and is hidden; a size that is no number gives 10, a colour
// that is none of the list black. The hyperlink is taken only when `controls` lets the user
// edit it. The program-wide twin is updated.
void store(TdrawFormatTxt &label, const TlabelEditValues &values, const TlabelEditorControls &controls);

} // namespace LabelEditing
