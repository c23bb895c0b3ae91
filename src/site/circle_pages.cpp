/*
 * Produces the circle charts' chart and outline pages as pictures. chartBody and outlineBody name
 * the pictures, stamped with the chart's run stamp, and write the HTML that shows them. The chart
 * page gets an image map with a rectangular hot spot in each segment, plus empty anchors for the
 * text page to jump to. writeFiles must run after the bodies, since it paints only the pictures
 * they named and then forgets the names. The two circle page classes differ only in their stems,
 * their hot-spot generation limit and their segment outline function.
 */
#include "site/circle_pages.h"

#include "site/background_picture.h"
#include "site/chart_html.h"
#include "site/html_page.h"
#include "site/person_links.h"
#include "site/site_files.h"
#include "site/site_output.h"

#include "charts/circle_drawing.h"
#include "charts/genealogy_circle.h"
#include "charts/pedigree_circle.h"
#include "foundation/html_escape.h"
#include "model/individual.h"

#include <QPainter>
#include <QSet>

#include <cmath>

namespace {
const QString crlf = QStringLiteral("\r\n");

// The folder a page lies in, inside the output folder ("" for the folder itself, else ending in "/").
QString folderOf(const QString &page)
{
    // "sub/page.htm" gives "sub/", and "page.htm" gives an empty folder.
    SitePaths::Refusal refusal;
    const QString name = SitePaths::relativeName(page, refusal);
    const int slash = name.lastIndexOf(u'/');
    return slash < 0 ? QString() : name.left(slash + 1);
}

QString pictureLine(const QString &name, const QString &extra)
{
    return QStringLiteral("<img style=\"position:absolute; left:0; top:0\" border=0 src=\"") + HtmlEscape::text(name) +
           QStringLiteral("\" alt=\"\"") + extra + u'>' + crlf;
}

QColor qcolor(Colors::Color c) { return QColor(Colors::red(c), Colors::green(c), Colors::blue(c)); }
} // namespace

QRect TcirclePictures::spotSquare(const TtableauNode &node) const
{
    if (!node.visible)
        return QRect();
    long cx = 0, cy = 0, e = 0;
    // The root sits at the centre, so its square is around the centre, with a half side of 70 % of
    // its outer radius.
    if (&node == m_chart.Nodes.at(0)) {
        cx = m_chart.xC;
        cy = m_chart.yC;
        e = std::lround(0.7 * node.Rout);
    } else {
        // A ring of no thickness has no segment and so no hot spot.
        if (node.Rout <= node.Rin)
            return QRect();
        // The middle of the segment lies at the mean radius and mean angle; y is subtracted
        // because screen y grows downward.
        const int d = (node.Rin + node.Rout) / 2;
        const double m = (node.aCenter + node.aOuter) / 2;
        cx = m_chart.xC + std::lround(d * std::cos(m));
        cy = m_chart.yC - std::lround(d * std::sin(m));
        // The half side is the smaller of 40 % of the ring's width and half the arc length at
        // radius d: Rin 100, Rout 200 and an angle span of 0.2 give d 150 and min(40, 15) = 15, a
        // 30-pixel square.
        e = std::min(std::lround(0.4 * (node.Rout - node.Rin)), std::labs(std::lround(d * (node.aCenter - node.aOuter) * 0.5)));
    }
    return QRect(QPoint(int(cx - e), int(cy - e)), QPoint(int(cx + e), int(cy + e)));
}

QString TcirclePictures::hotSpotCoordinates(const TtableauNode &node) const
{
    // A limit of 0 means none, and the generation limit never removes the root's spot.
    if (m_kind.lastHotSpotGeneration > 0 && node.GenNr > m_kind.lastHotSpotGeneration && &node != m_chart.Nodes.at(0))
        return QString();
    const QRect r = spotSquare(node);
    return r.isNull() ? QString()
                      : QStringLiteral("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

QString TcirclePictures::personAnchors() const
{
    // The text page's mentions of a person lead to the person's place on the chart: an empty
    // anchor named with the identifier at the segment, once per person.
    QString s;
    QSet<const Tindividual *> named;
    for (const TtableauNode *node : m_chart.Nodes) {
        // Each individual is named once, at its first node in node order, so the text page's links
        // lead to one place.
        if (!node->reference || named.contains(node->reference))
            continue;
        // A segment too narrow to draw still has its place on the ring.
        QRect r = spotSquare(*node);
        if (r.isNull())
            r = QRect(std::max(0, node->xP), std::max(0, node->yP), 1, 1);
        named.insert(node->reference);
        s += QStringLiteral("<a name=\"%1\" style=\"position:absolute;top:%2px;left:%3px\"></a>")
                 .arg(HtmlEscape::text(node->reference->ID))
                 .arg(r.top())
                 .arg(r.left()) +
             crlf;
    }
    return s;
}

QString TcirclePictures::hotSpots(const TchartHtml &html, const TchartPage &page) const
{
    const int style = m_chart.HyperlinkStyle;
    // The areas link where a box would: to the person's text, when there is one to link to.
    const bool linked =
        html.withText && !page.files.text.isEmpty() && (page.files.externalLinks() || style != hsNoLinks);
    const QString target = html.personTarget();
    QString s;
    for (const TtableauNode *node : m_chart.Nodes) {
        const Tindividual *person = node->reference;
        const QString coordinates = person ? hotSpotCoordinates(*node) : QString();
        if (coordinates.isEmpty())
            continue;
        s += QStringLiteral("<area shape=\"rect\" coords=\"") + coordinates + u'"';
        const QString link = linked ? PersonLinks::personLink(style, page.files, m_chart.fFrameSetup, person->ID) : QString();
        if (!link.isEmpty() && HtmlPage::linkAllowed(link)) {
            s += QStringLiteral(" href=\"") + HtmlEscape::text(link) + u'"';
            if (!target.isEmpty())
                s += QStringLiteral(" target=\"") + target + u'"';
        } else {
            // An area without a usable link still carries its tooltip.
            s += QStringLiteral(" nohref");
        }
        QString title = HtmlEscape::text(html.nodeTooltip ? html.nodeTooltip(*node) : QString());
        title.replace(QLatin1String("&quot;"), QLatin1String("&#34;"));
        s += QStringLiteral(" title=\"") + title + QStringLiteral("\">") + crlf;
    }
    return s;
}

QString TcirclePictures::chartBody(const TchartHtml &html, const TchartPage &page, const QString &rest)
{
    // Clearing first means a chart without nodes leaves no picture for writeFiles to paint.
    m_background.clear();
    if (m_chart.Nodes.isEmpty())
        return QString();
    const QString name = m_kind.backgroundStem + QString::number(m_chart.runStamp()) + QStringLiteral(".png");
    // The page refers to the bare name beside it, while the stored name carries the chart page's
    // folder so the file is written next to that page.
    m_background = folderOf(page.request.files.chart) + name;
    return pictureLine(name, QStringLiteral(" ismap usemap=\"#hotspots\"")) + QStringLiteral("<map name=\"hotspots\">") +
           crlf + hotSpots(html, page) + QStringLiteral("</map>") + crlf + personAnchors() + rest;
}

QString TcirclePictures::outlineBody(const TchartHtml &html, const TchartPage &page)
{
    m_outline.clear();
    if (m_chart.Nodes.isEmpty())
        return QString();
    // The picture lies beside the page and is named bare, so that the published site works
    // wherever it is put and shows no folder of the computer it was made on.
    const QString name = m_kind.outlineStem + QString::number(m_chart.runStamp()) + QStringLiteral(".PNG");
    m_outline = folderOf(page.request.files.outline) + name;
    // The outline picture is painted at the outline's horizontal scale, which writeFiles uses for
    // both axes.
    m_outlineScale = html.scaleX;
    return pictureLine(name, QString()) + QStringLiteral("<p style=\"font-size:12\"><b>") + page.title +
           QStringLiteral("</b>&nbsp;<br>&nbsp;<br>&nbsp;<br>") +
           HtmlPage::anchor({QString(), QString(), page.files.chart, QString(), QString(),
                             HtmlEscape::text(page.ui("Tableau"))}) +
           QStringLiteral("</p>") + crlf;
}

void TcirclePictures::writeFiles(TsiteOutput &out, const TchartPage &page)
{
    const TUI &ui = page.context.ui;
    const QColor background = qcolor(m_chart.bgColor);
    if (!m_background.isEmpty()) {
        // Older stamped pictures of the same stem in that folder are deleted before the new one is
        // written.
        BackgroundPicture::removeStamped(out, folderOf(m_background), m_kind.backgroundStem, QStringLiteral("png"));
        BackgroundPicture::writeInto(out, m_background, m_chart.paintSize, [&](QPainter &painter) {
            painter.fillRect(QRect(QPoint(0, 0), m_chart.paintSize), background);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // Names and colours as the pages publish them: whom the privacy rules hide stays hidden.
            const PublishedDrawing published(m_chart);
            for (const TtableauNode *node : m_chart.Nodes)
                m_chart.drawNode(painter, *node, QRect());
        }, ui);
    }
    if (!m_outline.isEmpty()) {
        BackgroundPicture::removeStamped(out, folderOf(m_outline), m_kind.outlineStem, QStringLiteral("png"));
        const double f = m_outlineScale;
        // Each side is at least one pixel, however small the scale.
        const QSize size(std::max(1, int(std::lround(m_chart.paintSize.width() * f))),
                         std::max(1, int(std::lround(m_chart.paintSize.height() * f))));
        BackgroundPicture::writeInto(out, m_outline, size, [&](QPainter &painter) {
            painter.fillRect(QRect(QPoint(0, 0), size), background);
            painter.setRenderHint(QPainter::Antialiasing);
            const PublishedDrawing published(m_chart);
            // The loop starts at 1, so the root node is left out of the outline.
            for (int i = 1; i < m_chart.Nodes.count(); ++i) {
                const TtableauNode &node = *m_chart.Nodes.at(i);
                if (!node.visible || node.Rout <= node.Rin)
                    continue;
                QPolygonF outline = m_kind.segmentOutline(node);
                for (QPointF &p : outline)
                    p = QPointF((m_chart.xC + p.x()) * f, (m_chart.yC - p.y()) * f);
                painter.setBrush(qcolor(m_chart.boxLook(node).fill));
                painter.setPen(QPen(qcolor(node.border)));
                painter.drawPolygon(outline);
            }
        }, ui);
    }
    // Forgetting the names means a later call without new bodies paints nothing.
    m_background.clear();
    m_outline.clear();
}

TpedigreeCirclePages::TpedigreeCirclePages(TpedigreeCircle &chart)
    : TcirclePagesOf(chart, {QStringLiteral("PedigreeCircle"), QStringLiteral("OutlinePedCircle"), 8,
                             &TpedigreeCircle::segmentOutline})
{
}

TgenealogyCirclePages::TgenealogyCirclePages(TgenealogyCircle &chart)
    : TcirclePagesOf(chart, {QStringLiteral("DescendantCircle"), QStringLiteral("OutlineGenCircle"), 0,
                             &TgenealogyCircle::segmentOutline})
{
}
