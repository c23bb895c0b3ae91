#pragma once
// The pieces of a chart page that every chart type shares: the style rules, a person's box, the
// connecting lines drawn as bordered tables, and the labels, all at absolute pixel positions.
// Every text that comes from the GEDCOM or the settings is escaped here.
#include "site/site_files.h"

#include "report/privacy_rules.h"
#include "tableau/tableau_area.h"

#include <QString>

class Tindividual;

class TchartHtml {
public:
    TchartHtml(const TtableauArea &tableau, const TsiteFiles &files, const Privacy::Rules &privacy);

    double scaleX = 1, scaleY = 1;
    int fontSize = 10;       // 0 on the outline page: boxes without text
    QString fontName;        // the box font
    bool withText = true;    // false: the text page is not written, boxes link nowhere
    QString title;           // the title label's text as the page may show it (plain text)
    // The tooltip of a box (the ancestor number and name); set by the chart type.
    std::function<QString(const TtableauNode &)> nodeTooltip;

    // p, div and the box classes, then the line tables.
    QString chartStyle() const;
    // The p rule alone: placed paragraphs in the box font (the proband bookmark among them).
    QString paragraphStyle() const;
    // One box; empty for an invisible node.
    QString nodeHTML(const TtableauNode &node) const;
    // A box's shown text (already escaped) as the box holds it: an anchor named with the person's
    // identifier (unless `named` is false: a second mention of the person), linking to the
    // person's text when there is one; `text` as it is when boxes link nowhere.
    QString boxLink(const TtableauNode &node, const QString &text, bool named = true) const;
    // One line as a table; empty for the kinds a page cannot draw.
    QString connectionHTML(const TdrawConnection &c) const;
    QString connectionsHTML() const;
    // A label at its place; empty when hidden or without text. `link` overrides its hyperlink.
    // `text` replaces the label's own text when given.
    QString labelHTML(const TdrawFormatTxt &label, const QString &link, const QString &date,
                      const QString &text = QString()) const;
    // The title, home, info, text, outline and start labels and the legend boxes.
    QString fixedLabelsHTML(bool textPage, bool outlinePage, const QString &date) const;
    QString userLabelsHTML(const QString &date) const;

    int defaultTableWidth() const;
    int defaultTableHeight() const;
    // The box class of a node: "f", "m", "fd", "md", "ft", "mt" or "p".
    QString boxClass(const TtableauNode &node) const;
    // The text of a box for a page: escaped, shortened to fit, blanks as "&nbsp;".
    QString boxText(const QString &text, int spare) const;
    // The target frame of person links.
    QString personTarget() const;

private:
    const TtableauArea &m_t;
    const TsiteFiles &m_files;
    Privacy::Rules m_privacy;
};
