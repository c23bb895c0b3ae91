#pragma once
// The pieces of the timelines' chart page: its own styles (names without boxes, dotted and grey
// lines, the red year lines, marriage bands, corners), a person's name and the names of the
// partners on their rows, and every line of the chart. A diagonal line is a small transparent
// picture ("LBRO<h>.GIF" or "LORB<h>.GIF"); the names of the pictures used are collected here, so
// that they can be written once the page is. Every text from the GEDCOM is escaped.
#include "foundation/colors.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TchartHtml;
class TdrawConnection;
class TgenealogyTimelines;
class Tindividual;
class TtableauNode;

class TtimelinesHtml {
public:
    // `page`: the page written, as a name inside the output folder (the pictures lie in the
    // folder itself, so a page in a sub-folder links them with "../").
    TtimelinesHtml(const TgenealogyTimelines &chart, const TchartHtml &html, QString page);

    // "div" for the names (no box), "div.a" for the marriage bands, vertical and partner labels.
    QString divStyles(Colors::Color marriageColor) const;
    // The line tables: solid, grey, dotted, the red year lines, the trace marks and the corners.
    QString tableStyles() const;
    static QString extraStyles();

    // The name of a person at its point, linked to the person's text; "&nbsp;" without a name.
    QString nodeHTML(const TtableauNode &node) const;
    // The partners' names on their rows beside the node's bar: a partner in the tree linked to
    // the partner's text, any other grey.
    QString partnerLabelsHTML(const TtableauNode &node) const;
    // One connection; empty for a kind the page does not draw.
    QString connectionHTML(const TdrawConnection &c);
    // Every connection but the marriage bands.
    QString connectionsHTML();
    // The marriage bands, written first so that the lines lie over them.
    QString areasHTML();
    // The red year labels of the scale (the labels the chart makes for itself).
    QString yearLabelsHTML(const QString &date) const;

    // The pictures the connections written so far use, sorted, each once.
    const QStringList &gifImages() const { return m_gifImages; }

private:
    const TgenealogyTimelines &m_chart;
    const TchartHtml &m_html;
    QString m_page;
    QStringList m_gifImages;
    // The first node of each person, made when a partner in the tree is first labelled.
    mutable QHash<const Tindividual *, const TtableauNode *> m_firstNode;
    const TtableauNode *firstNodeOf(const Tindividual *person) const;
};
