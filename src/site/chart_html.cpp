/*
 * Turns a laid-out chart into absolutely positioned HTML: a style sheet, one div per person box,
 * one small bordered table per connection line, and divs for the fixed labels and the user labels.
 * Every chart coordinate is multiplied by scaleX or scaleY and rounded. The default table size is
 * half a box plus half its spacing, so most connection tables need no width or height of their
 * own. Person links are built from PersonLinks and the site's file names. The privacy rules decide
 * whether a box shows a name and a sex colour.
 */
#include "site/chart_html.h"

#include "site/html_page.h"
#include "site/person_links.h"

#include "foundation/html_escape.h"
#include "model/individual.h"
#include "tableau/tableau_node.h"

#include <QDate>

#include <cmath>

namespace {
// Lines of the generated page end in CR LF.
const QString crlf = QStringLiteral("\r\n");
const QString q = QStringLiteral("\"");
// Converts points to CSS pixels at 96 per inch: a 10 pt font gives round(10 * 96 / 72) = 13 px.
constexpr int screenDpi = 96;

int rnd(double v) { return int(std::lround(v)); }
QString px(int v) { return QString::number(v) + QStringLiteral("px"); }
} // namespace

TchartHtml::TchartHtml(const TtableauArea &tableau, const TsiteFiles &files, const Privacy::Rules &privacy)
    : fontSize(tableau.fFontsize), fontName(tableau.fFontname), m_t(tableau), m_files(files), m_privacy(privacy)
{
}

// This is half of one box plus its spacing: fBoxW 100, fHorizSpacing 40 and scaleX 1 give 70 px.
// The style sheet's table rule uses this value, and connectionHTML leaves out any width or height
// equal to it.
int TchartHtml::defaultTableWidth() const { return rnd(scaleX * (m_t.fHorizSpacing + m_t.fBoxW) / 2.0); }
int TchartHtml::defaultTableHeight() const { return rnd(scaleY * (m_t.fVertSpacing + m_t.fBoxH) / 2.0); }

QString TchartHtml::paragraphStyle() const
{
    return QStringLiteral("p      { font-family:\"") + HtmlPage::cssFontName(fontName) + QStringLiteral("\";font-size:") +
           QString::number(fontSize) + QStringLiteral("pt;position:absolute;text-align:Center}") + crlf;
}

QString TchartHtml::chartStyle() const
{
    const QString font = HtmlPage::cssFontName(fontName);
    QString s = paragraphStyle();
    // Divs are the person boxes. Their font size is the chart's point size converted to pixels,
    // and their size is the scaled box.
    s += QStringLiteral("div    { font-family:\"") + font + QStringLiteral("\";font-size:") +
         QString::number(rnd(fontSize * double(screenDpi) / 72.0)) + QStringLiteral("px;position:absolute;width:") +
         px(rnd(m_t.fBoxW * scaleX)) + QStringLiteral(";height:") + px(rnd(m_t.fBoxH * scaleY)) +
         QStringLiteral(";text-align:Center}") + crlf;
    // Each box class gets a one-pixel black border, solid or dashed, on the given background
    // colour.
    const auto box = [](const char *cls, bool solid, Colors::Color c) {
        return QLatin1String(cls) + QStringLiteral("{border:1px ") +
               (solid ? QStringLiteral("solid") : QStringLiteral("dashed")) + QStringLiteral(" black;background-color:") +
               Colors::htmlColor(c) + u'}' + crlf;
    };
    const Colors::Color male = m_t.sexColor(u'M'), female = m_t.sexColor(u'F');
    // Each sex has three classes: plain, d (dashed, for dual trace) and t (darker, for target).
    // Class p is for a box with no published sex.
    s += box("div.p  ", true, m_t.bgColor) + box("div.m  ", true, male) + box("div.md ", false, male) +
         box("div.mt ", true, Colors::darker(male)) + box("div.f  ", true, female) + box("div.fd ", false, female) +
         box("div.ft ", true, Colors::darker(female));
    const QString highlight = Colors::htmlColor(m_t.highlightColor());
    // A bare table draws its top, left and bottom edges, with the right edge at 0; this is the
    // bracket of a left-table connection. Class h keeps only the top edge and class v only the
    // left edge. The d variants draw in gray.
    s += QStringLiteral("table  { position: absolute;border:1px solid black;border-right:0pt;border-collapse:collapse;"
                        "padding:0;width:") +
         px(defaultTableWidth()) + QStringLiteral(";height:") + px(defaultTableHeight()) + u'}' + crlf;
    s += QStringLiteral("table.d{ border:1px solid gray;border-right:0pt;border-spacing:0}") + crlf;
    s += QStringLiteral("table.h{ border-left:0pt;border-bottom:0pt;}") + crlf;
    s += QStringLiteral("table.hd{border-left:0pt;border-bottom:0pt;border-top:1px solid gray;}") + crlf;
    s += QStringLiteral("table.v{ border-top:0pt;border-bottom:0pt}") + crlf;
    s += QStringLiteral("table.vd{border-top:0pt;border-bottom:0pt;border-left:1px solid gray}") + crlf;
    // This 13-pixel bar matches the 13-pixel pen of highlighted connections in the background
    // picture.
    s += QStringLiteral("table.markv {width:27px;height:27px;border-top:0;border-right:0;border-bottom:0;"
                        "border-left:13px solid ") +
         highlight + u'}' + crlf;
    s += QStringLiteral("table.markh {width:27px;height:27px;border-left:0;border-right:0;border-bottom:0;"
                        "border-top:13px solid ") +
         highlight + u'}' + crlf;
    return s;
}

QString TchartHtml::boxText(const QString &text, int spare) const
{
    // A zero or negative font size hides all box text.
    if (fontSize <= 0 || text.isEmpty())
        return QString();
    QString t = text;
    // Only text wider than the box less two pixels is shortened, and it is shortened to the box
    // width less `spare` (9 for name boxes).
    if (m_t.textWidth(t) > m_t.fBoxW - 2)
        t = m_t.shortenName(t, m_t.fBoxW - spare);
    t = HtmlEscape::text(t);
    // Spaces become &nbsp; after escaping, so a name never wraps inside its box and the entity is
    // not escaped a second time.
    return t.replace(u' ', QLatin1String("&nbsp;"));
}

QString TchartHtml::boxClass(const TtableauNode &node) const
{
    // The sex comes from the referenced person, and is kept only when the privacy rules publish
    // it; otherwise the box gets class p.
    QChar sex = node.reference ? node.reference->sex : QChar(u' ');
    if (!Privacy::publishedSex(node.suppress, m_privacy))
        sex = u' ';
    if (sex != u'M' && sex != u'F')
        return QStringLiteral("p");
    const QString s = sex == u'M' ? QStringLiteral("m") : QStringLiteral("f");
    // Dual trace is checked before target, so a box that is both gets the dashed class.
    if (node.dualTrace)
        return s + u'd';
    if (node.target)
        return s + u't';
    return s;
}

QString TchartHtml::personTarget() const
{
    // With frames, the person opens in the frame named txt; the new and same setups open a new
    // window or the same one. Integrated pages and any other setup give no target.
    switch (m_t.fFrameSetup) {
    case fsFrames:
        return QStringLiteral("txt");
    case fsNew:
        return QStringLiteral("_new");
    case fsSame:
        return QStringLiteral("_self");
    case fsIntegrate:
        break;
    }
    return QString();
}

QString TchartHtml::nodeHTML(const TtableauNode &node) const
{
    if (!node.visible)
        return QString();
    QString text;
    if (Privacy::publishedName(node.suppress, m_privacy)) {
        // A multi-line box (the proband with siblings) keeps its line breaks; each name is escaped.
        QStringList lines = node.txt.split(QStringLiteral("&nbsp;<br>"));
        for (QString &line : lines)
            line = boxText(line, 9);
        // Lines that boxText empties (empty text, or a font size of zero) are dropped, so no blank
        // line break remains.
        lines.removeAll(QString());
        text = lines.join(QStringLiteral("&nbsp;<br>"));
    }
    text = boxLink(node, text);
    // The height counts the <br> tags of the raw text even when names are hidden. The box is
    // centred on yP: with three lines, fBoxH 30 and yP 200 at scale 1, top is 200 - 45 = 155.
    const int lines = int(node.txt.count(QLatin1String("<br>"))) + 1;
    const int top = rnd((node.yP - m_t.fBoxH * lines / 2.0) * scaleY);
    const int left = rnd((node.xP - m_t.fBoxW / 2.0) * scaleX);
    QString height;
    // A single-line box takes the height from the div rule; a taller box sets its own height and a
    // line height of one box.
    if (lines > 1)
        height = QStringLiteral(";height:") + px(rnd(m_t.fBoxH * lines * scaleY)) + QStringLiteral(";line-height:") +
                 px(rnd(m_t.fBoxH * scaleY));
    return QStringLiteral("<div class=") + boxClass(node) + QStringLiteral(" style=\"top:") + px(top) +
           QStringLiteral(";left:") + px(left) + height + q + u'>' + text + QStringLiteral("</div>") + crlf;
}

QString TchartHtml::boxLink(const TtableauNode &node, const QString &text, bool named) const
{
    const QString id = node.reference ? node.reference->ID : QString();
    const int style = m_t.HyperlinkStyle;
    // No link is made when withText is off, when there is no text page, or when the chart's style
    // is no links and the site has no external links.
    if (!withText || m_files.text.isEmpty() || (!m_files.externalLinks() && style == hsNoLinks))
        return text;
    HtmlPage::Anchor a;
    // With `named`, the anchor also carries the person's id as its name, even when it gets no
    // href.
    if (named)
        a.name = id;
    if (!text.isEmpty()) {
        a.href = PersonLinks::personLink(style, m_files, m_t.fFrameSetup, id);
        a.target = personTarget();
        a.title = nodeTooltip ? nodeTooltip(node) : QString();
        a.text = text;
    }
    // A box without a name (a person the privacy rules hide, or boxes without text) still
    // holds the anchor that the text page's mentions of the person link to.
    return HtmlPage::anchor(a);
}

QString TchartHtml::connectionHTML(const TdrawConnection &c) const
{
    // Chart coordinates are scaled and rounded first. d is the upper end, e the vertical extent
    // and wd the signed width.
    const int x0 = rnd(c.xP * scaleX), y0 = rnd(c.yP * scaleY), x1 = rnd(c.xP1 * scaleX), y1 = rnd(c.yP1 * scaleY);
    const int d = std::min(y0, y1), e = std::abs(y1 - y0), wd = x1 - x0;
    const bool gray = c.color != 0;
    const QString widthPart = wd == defaultTableWidth() ? QString() : QStringLiteral("width:") + px(wd) + u';';
    // A height equal to the default is left to the style sheet; any other height is written as e +
    // 1 pixels.
    const QString heightPart = e == defaultTableHeight() ? QString() : QStringLiteral("height:") + px(e + 1) + u';';
    const QString end = QStringLiteral("left:") + px(x0) + QStringLiteral("\"><tr><td></table>") + crlf;
    const QString top = QStringLiteral("top:") + px(d) + u';';
    switch (c.connectType) {
    case ctHorLine: {
        // Horizontal lines also accept a one-pixel rounding difference from the default width.
        const QString w = std::abs(wd - defaultTableWidth()) <= 1 ? QString() : widthPart;
        return QStringLiteral("<table class=") + (gray ? QStringLiteral("hd") : QStringLiteral("h")) +
               QStringLiteral(" style=\"") + top + w + end;
    }
    case ctVertLine:
        return QStringLiteral("<table class=") + (gray ? QStringLiteral("vd") : QStringLiteral("v")) +
               QStringLiteral(" style=\"") + top + heightPart + end;
    case ctLeftTable: {
        // A left table whose width is at most half the scaled horizontal spacing (20 px for a
        // spacing of 40 at scale 1) gets no width of its own, so the default applies.
        const QString w = wd < rnd(m_t.fHorizSpacing * scaleX / 2) + 1 ? QString() : widthPart;
        return QStringLiteral("<table ") + (gray ? QStringLiteral("class=d ") : QString()) + QStringLiteral("style=\"") +
               top + w + heightPart + end;
    }
    case ctHighlight:
        // A vertical highlight (both ends at the same x) is a 13-pixel left border, shifted 6
        // pixels left and reaching 4 pixels past each end. A horizontal highlight is a top border,
        // placed the same way.
        if (x0 == x1)
            return QStringLiteral("<table class=markv style=\"top:") + px(d - 4) + QStringLiteral(";height:") +
                   px(e + 8) + QStringLiteral(";left:") + px(x0 - 6) + QStringLiteral("\"><tr><td></table>") + crlf;
        return QStringLiteral("<table class=markh style=\"top:") + px(d - 6) + QStringLiteral(";width:") + px(wd + 8) +
               QStringLiteral(";left:") + px(x0 - 4) + QStringLiteral("\"><tr><td></table>") + crlf;
    // Any other connection type produces no HTML.
    default:
        return QString();
    }
}

QString TchartHtml::connectionsHTML() const
{
    QString s;
    for (const TdrawConnection *c : m_t.connections)
        s += connectionHTML(*c);
    return s;
}

QString TchartHtml::labelHTML(const TdrawFormatTxt &label, const QString &link, const QString &date,
                              const QString &ownText) const
{
    const QString labelText = ownText.isEmpty() ? label.txt : ownText;
    if (!label.reveal || labelText.isEmpty())
        return QString();
    const RtextAttrib &a = label.attributes;
    const FontSpec font{a.fontName, a.fontSize, bool(a.fontStyle & fsBold), bool(a.fontStyle & fsItalic)};
    // The label's size comes from the text metrics times 1.33, close to the 96/72 ratio of pixels
    // to points. A vertical label swaps width and height.
    int h = int(m_t.metrics().height(labelText, font) * 1.33);
    int w = int(m_t.metrics().width(labelText, font) * 1.33);
    if (a.vertical)
        std::swap(w, h);
    const char *align = label.position == tpLeft ? "left;" : label.position == tpCenter ? "center;" : "right;";
    const QString fontFamily = HtmlPage::cssFontName(a.fontName);
    QString text = HtmlEscape::text(labelText);
    text.replace(u' ', QLatin1String("&nbsp;"));
    if (a.fontStyle & fsBold)
        text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
    if (a.fontStyle & fsItalic)
        text = QStringLiteral("<I>") + text + QStringLiteral("</I>");
    if (a.fontColor != 0)
        text = QStringLiteral("<font color=\"") + Colors::htmlColor(a.fontColor) + QStringLiteral("\">") + text +
               QStringLiteral("</font>");
    if (!link.isEmpty() && HtmlPage::linkAllowed(link)) {
        // A place on this same page ("#proband") scrolls the frame the page is in; any other
        // window would load the chart page again, over the frameset or beside it.
        const int window = link.startsWith(u'#') ? 2 : label.linkWindow();
        // Window 0 opens a new window, 1 the whole browser window, and any other value the same
        // frame.
        const QString target = window == 0   ? QStringLiteral(" target=_blank")
                               : window == 1 ? QStringLiteral(" target=_top")
                                             : QStringLiteral(" target=_self");
        QString tip = label.tooltip();
        // Only the first @DATE, in any letter case, is replaced by the date.
        const qsizetype at = tip.indexOf(QLatin1String("@DATE"), 0, Qt::CaseInsensitive);
        if (at >= 0)
            tip.replace(at, 5, date);
        const QString tipAttribute = tip.isEmpty() ? QString() : QStringLiteral(" title=\"") + HtmlEscape::text(tip) + q;
        text = QStringLiteral("<a") + target + QStringLiteral(" href=\"") + HtmlEscape::text(link) + q + tipAttribute + u'>' +
               text + QStringLiteral("</a>");
    }
    // The label stands where the screen and the picture draw it: (xP, yP) is the left end, the
    // middle or the right end of its text, and the text is aligned so within its block.
    int left = label.xP;
    // For example, a centred label 60 px wide at xP 300 starts at 300 - 31 = 269, and its block is
    // 62 px wide.
    if (label.position == tpCenter)
        left -= (w + 2) / 2;
    else if (label.position == tpRight)
        left -= w + 2;
    // The top is yP less half the height, so yP is the label's vertical middle.
    return QStringLiteral("<div ") + (a.vertical ? QStringLiteral("class=vert ") : QString()) +
           QStringLiteral("style=\"top:") + px(label.yP - h / 2) + QStringLiteral(";left:") + px(left) +
           QStringLiteral(";text-align:") + QLatin1String(align) + QStringLiteral("width:") + px(w + 2) +
           QStringLiteral(";height:") + px(h + 1) + QStringLiteral(";font-size:") + QString::number(a.fontSize) +
           QStringLiteral("pt;font-family:'") + fontFamily + QStringLiteral("'\">") + text + QStringLiteral("</div>") +
           crlf;
}

QString TchartHtml::fixedLabelsHTML(bool textPage, bool outlinePage, const QString &date) const
{
    QString s;
    // When this object's title is not empty, it replaces the text of the chart's title label.
    if (m_t.title)
        s += labelHTML(*m_t.title, QString(), date, title);
    if (m_t.fHome && m_t.fHome->enabled)
        s += labelHTML(*m_t.fHome, m_t.fHome->hyperlink(), date);
    if (m_t.fInfo && m_t.fInfo->enabled)
        s += labelHTML(*m_t.fInfo, m_t.fInfo->hyperlink(), date);
    // A text page name that contains "#" gives a label without a link.
    if (textPage && m_t.fTextual && m_t.fTextual->enabled)
        s += labelHTML(*m_t.fTextual, m_files.text.contains(u'#') ? QString() : m_files.text, date);
    if (outlinePage && m_t.fOutline && m_t.fOutline->enabled)
        s += labelHTML(*m_t.fOutline, m_files.outline, date);
    // The start label always links to the proband anchor on this same page.
    if (m_t.fStart && m_t.fStart->enabled)
        s += labelHTML(*m_t.fStart, QStringLiteral("#proband"), date);
    // The legend boxes in the male and female colours.
    const std::pair<const TdrawBoxedTxt *, const char *> legends[] = {{m_t.fMaleNode.get(), "m"},
                                                                       {m_t.fFemaleNode.get(), "f"}};
    for (const auto &[legend, cls] : legends) {
        // Legends appear only for colour node styles 0 and 1. Style 0 draws a full box with the
        // text; style 1 draws a square one box high with only the first letter.
        if (!legend || !legend->reveal || legend->txt.isEmpty() || m_t.colorNodeStyle > 1)
            continue;
        const int top = legend->yP - m_t.fBoxH / 2;
        if (m_t.colorNodeStyle == 0)
            s += QStringLiteral("<div class=") + QLatin1String(cls) + QStringLiteral(" style=\"top:") + px(top) +
                 QStringLiteral(";left:") + px(legend->xP - m_t.fBoxW / 2) + QStringLiteral("\">") +
                 HtmlEscape::text(legend->txt) + QStringLiteral("</div>") + crlf;
        else
            s += QStringLiteral("<div class=") + QLatin1String(cls) + QStringLiteral(" style=\"top:") + px(top) +
                 QStringLiteral(";left:") + px(legend->xP - m_t.fBoxH / 2) + QStringLiteral(";width:") +
                 px(m_t.fBoxH) + QStringLiteral("\">") + HtmlEscape::text(legend->txt.left(1)) +
                 QStringLiteral("</div>") + crlf;
    }
    return s;
}

QString TchartHtml::userLabelsHTML(const QString &date) const
{
    QString s;
    // Labels marked internal are skipped; every other user label links to its own hyperlink.
    for (const TdrawFormatTxt *label : m_t.formatTxt)
        if (!label->internal)
            s += labelHTML(*label, label->hyperlink(), date);
    return s;
}
