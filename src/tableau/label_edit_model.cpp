/*
 * Converts between a TdrawFormatTxt label and the flat TlabelEditValues the label windows hold.
 * load reads text, font, colour, style, alignment and link settings out of the label; store writes
 * the edited values back, hides an emptied label and calls the label's onChange. The list
 * functions give the choices the windows offer, and load only accepts a colour whose name is in
 * colorNames.
 */
#include "tableau/label_edit_model.h"

#include "foundation/colors.h"
#include "foundation/ui_text.h"

namespace LabelEditing {

QStringList colorNames()
{
    return {QStringLiteral("Black"), QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Green"),
            QStringLiteral("Maroon")};
}

QStringList fontSizes()
{
    QStringList sizes;
    // Nine entries, "6" through "14" inclusive.
    for (int s = 6; s <= 14; ++s)
        sizes << QString::number(s);
    return sizes;
}

QStringList linkWindows(const TUI &ui)
{
    return {ui.getValue(QStringLiteral("NewWindow")), ui.getValue(QStringLiteral("SameWindow")),
            ui.getValue(QStringLiteral("SameFrame"))};
}

TlabelEditValues load(const TdrawFormatTxt &label, int colorNodeStyle, const TUI &ui)
{
    TlabelEditValues v;
    // Chosen in that order, so a label whose text was cleared shows its kept default text rather
    // than the catalogue's placeholder.
    v.text = !label.txt.isEmpty() ? label.txt : !label.defaultTxt.isEmpty() ? label.defaultTxt : ui.getValue(QStringLiteral("newText"));
    v.fontName = label.attributes.fontName;
    v.fontSize = QString::number(label.attributes.fontSize);
    QString name = Colors::standardName(label.attributes.fontColor);
    // Standard names carry a "cl" prefix, e.g. "clRed" becomes "Red"; store adds the prefix back
    // before looking the colour up.
    if (name.startsWith(QLatin1String("cl")))
        name = name.mid(2);
    v.colorName = colorNames().contains(name) ? name : QString();
    v.bold = label.attributes.fontStyle & fsBold;
    v.italic = label.attributes.fontStyle & fsItalic;
    v.alignment = label.position;
    v.hyperlink = label.hyperlink();
    v.tooltip = label.tooltip();
    v.linkWindow = label.linkWindow();
    // Any style other than 0 or 1 maps to 2.
    v.boxShape = colorNodeStyle == 0 || colorNodeStyle == 1 ? colorNodeStyle : 2;
    return v;
}

void store(TdrawFormatTxt &label, const TlabelEditValues &values, const TlabelEditorControls &controls)
{
    // Only a clearing edit saves the old text; clearing a label that is already empty leaves its
    // earlier default text untouched.
    if (!label.txt.isEmpty() && values.text.isEmpty())
        label.defaultTxt = label.txt;
    label.txt = values.text;
    RtextAttrib &a = label.attributes;
    if (!values.fontName.trimmed().isEmpty())
        a.fontName = values.fontName.trimmed();
    bool isNumber = false;
    const int size = values.fontSize.trimmed().toInt(&isNumber);
    // " 12 " gives 12 after trimming; "abc", "0" or "-3" all give 10.
    a.fontSize = isNumber && size > 0 ? size : 10;
    // Only the bold and italic bits are replaced; any other style bit, such as underline, is kept.
    a.fontStyle = (a.fontStyle & ~(fsBold | fsItalic)) | (values.bold ? fsBold : 0) | (values.italic ? fsItalic : 0);
    a.fontColor = Colors::fromStandardName(QString(QStringLiteral("cl") + values.colorName)).value_or(Colors::rgb(0, 0, 0));
    label.position = values.alignment;
    if (controls.hyperlinkGroup && controls.hyperlinkField)
        label.setHyperlink(values.hyperlink.trimmed());
    if (controls.hyperlinkGroup && controls.tooltipField)
        label.setTooltip(values.tooltip);
    if (controls.hyperlinkGroup && controls.linkWindowList)
        label.setLinkWindow(qBound(0, values.linkWindow, 2));
    label.reveal = !label.txt.isEmpty();
    label.onChange();
}

} // namespace LabelEditing
