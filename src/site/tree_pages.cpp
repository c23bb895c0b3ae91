/*
 * Puts a tree's lines and colours into one JPEG picture placed behind the HTML boxes. chartBody
 * names the picture after the chart page and writes the img element; writeFile then paints and
 * writes the picture and forgets the name. writeFile therefore does nothing unless chartBody has
 * run for a chart with nodes.
 */
#include "site/tree_pages.h"

#include "site/background_picture.h"
#include "site/site_files.h"

#include "charts/ancestor_tree.h"
#include "charts/descendant_tree.h"
#include "foundation/html_escape.h"

#include <QPainter>

namespace {
const QString crlf = QStringLiteral("\r\n");
} // namespace

QString TtreePicture::chartBody(const TchartPage &page, const QString &boxes)
{
    m_picture.clear();
    if (m_chart.Nodes.isEmpty())
        return QString();
    SitePaths::Refusal refusal;
    const QString chart = SitePaths::relativeName(page.request.files.chart, refusal);
    // "sub/tree.htm" gives "sub/tree.jpg"; in "sub.d/tree" the dot lies before the slash, so
    // ".jpg" is just appended.
    const int dot = chart.lastIndexOf(u'.'), slash = chart.lastIndexOf(u'/');
    m_picture = (dot > slash ? chart.left(dot) : chart) + QStringLiteral(".jpg");
    // The picture lies beside its page, so the link is its file part alone.
    const QString name = m_picture.mid(slash + 1);
    // The lines and colours are in the picture; the boxes lie over it as HTML.
    return QStringLiteral("<img style=\"position:absolute; left:0; top:0\" border=0 src=\"") + HtmlEscape::text(name) +
           QStringLiteral("\" alt=\"\">") + crlf + boxes;
}

void TtreePicture::writeFile(TsiteOutput &out, const TchartPage &page)
{
    if (m_picture.isEmpty())
        return;
    // The background is painted first, then every connection over it, at the chart's full paint
    // size.
    BackgroundPicture::writeInto(out, m_picture, m_chart.paintSize, [&](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        m_chart.eraseBackground(painter); // the background and the tree colours
        for (const TdrawConnection *c : m_chart.connections)
            m_chart.drawConnection(painter, *c);
    }, page.context.ui);
    // Clearing the name means a second call writes nothing until the next chartBody.
    m_picture.clear();
}

TancestorTreePages::TancestorTreePages(TancestorTree &chart) : TtreePagesOf(chart) {}

TdescendantTreePages::TdescendantTreePages(TdescendantTree &chart) : TtreePagesOf(chart) {}
