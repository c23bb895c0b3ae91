#include "site/pedigree_site.h"

#include "site/chart_html.h"
#include "site/chart_pages.h"
#include "site/html_page.h"
#include "site/names_index.h"
#include "site/pedigree_pages.h"
#include "site/person_links.h"
#include "site/site_output.h"
#include "site/site_thumbnails.h"

#include "charts/pedigree_tableau.h"
#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "model/family.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "model/name_list.h"
#include "report/report_variants.h"
#include "settings/globals.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace PedigreeSite {

namespace {

const QString crlf = QStringLiteral("\r\n");

// What one writing of the site shares between its pages.
struct Writer {
    TtableauArea &chart;
    TchartPages &pages;
    const ReportContext &context;
    const TsiteRequest &request;
    TsiteFiles site;  // the names of the files inside the output folder
    TsiteFiles files; // the same names as links from the page being written
    QString current;  // the page being written
    TsiteOutput out;
    Privacy::Rules privacy;
    QString title;      // escaped
    QString plainTitle; // as the title label shows it

    QString ui(const char *key) const { return context.ui.getValue(QLatin1String(key)); }
    // Links from here on are made for the page `page`, which may sit in a folder of its own.
    void writing(const QString &page)
    {
        current = page;
        files = site.seenFrom(page);
    }
    TframeSetup setup() const { return chart.fFrameSetup; }
    int style() const { return chart.HyperlinkStyle; }

    // The text page exists: not integrated, texts not on another site, a real file name.
    bool textWritten() const
    {
        return setup() != fsIntegrate && !PersonLinks::textsElsewhere(style()) && !files.externalLinks() &&
               !files.text.isEmpty();
    }
    // The report frameset with the names index: the frames page points at it under exactly this
    // condition, so it never points at a file that is not written.
    bool indexWritten() const
    {
        return request.makeNameIndex && textWritten() && !files.report.isEmpty() && !files.names.isEmpty();
    }

    HtmlPage::Background chartBackground() const { return {chart.bgColor, chart.bgPicture, chart.watermarkPicture}; }
    HtmlPage::Background reportBackground() const
    {
        return {context.globals.reportBackground, context.globals.reportPicture, context.globals.reportWatermarkPict};
    }

    QString page(HtmlPage::Kind kind, const QString &pageTitle, const QString &css, const QString &bodyText) const
    {
        HtmlPage::Head h;
        h.kind = kind;
        h.title = pageTitle;
        h.style = css;
        h.date = request.date;
        h.styleSheet = SitePaths::linkFrom(current, QStringLiteral("KQ.css"));
        return HtmlPage::head(h) + bodyText + QStringLiteral("</html>");
    }

    QString framesetPage(const QString &pageTitle, bool rows, int split, const QString &firstName,
                         const QString &firstSrc, const QString &secondName, const QString &secondSrc) const
    {
        const QString frame = QStringLiteral("  <frame name=\"%1\" src=\"%2\">") + crlf;
        const QString body = QStringLiteral("<frameset ") + (rows ? QStringLiteral("rows") : QStringLiteral("cols")) +
                             QStringLiteral("=\"") + QString::number(split) + QStringLiteral("%,*\">") + crlf +
                             frame.arg(firstName, HtmlEscape::text(firstSrc)) +
                             frame.arg(secondName, HtmlEscape::text(secondSrc)) + QStringLiteral("  <noframes>") + crlf +
                             QStringLiteral("    <body>") + crlf +
                             QStringLiteral("     This page uses frames, but your browser doesn't support them.") +
                             crlf + QStringLiteral("    </body>") + crlf + QStringLiteral("  </noframes>") + crlf +
                             QStringLiteral("</frameset>") + crlf;
        return page(HtmlPage::Kind::frameset, pageTitle, QString(), body);
    }

    void framesFile()
    {
        if (setup() != fsFrames || files.frames.isEmpty()) {
            out.remove(site.frames);
            return;
        }
        writing(site.frames);
        QString second = QStringLiteral("txt"), source = files.text;
        if (indexWritten()) {
            second = QStringLiteral("bottom");
            source = files.report;
        } else if (style() == hsGeneWeb) {
            source = files.text + PersonLinks::webID(style(), chart.focusPerson()->ID);
        } else if (style() == hsHAZAdata) {
            source = PersonLinks::personLink(style(), files, setup(), chart.focusPerson()->ID);
        }
        out.write(site.frames, framesetPage(title, chart.FrameOrientation == 0, chart.FrameSplit, QStringLiteral("top"),
                                             files.chart, second, source));
    }

    QString nodeTooltip(const TtableauNode &node, TtooltipReport *integrated) const
    {
        const Tindividual *person = node.reference;
        if (!person)
            return QString();
        const bool hidden = Privacy::SuppressPerson(person, privacy);
        // The integrated page carries the person text in the tooltip; a hidden person never does.
        if (integrated && !hidden)
            return integrated->showINDIgeneral(person, false);
        QString tip = pages.tooltipNumber(node);
        if (!Privacy::publishedName(hidden, privacy))
            return tip;
        tip += QStringLiteral(": ") + TpedigreeReport(context).PrincipalName(person);
        if (person->birthYr() > 0 && (!hidden || privacy.RevealBirth()))
            tip += QStringLiteral(" [") + QString::number(person->birthYr()) + u']';
        return tip;
    }

    // What a chart type's page bodies are given while the page `current` is written.
    TchartPage page() const { return {context, request, files, privacy, title, textWritten(), outlineWritten()}; }

    bool outlineWritten() const
    {
        // A chart without an outline page (the trees) writes none, whatever the labels say.
        return chart.offersOutline() && chart.fOutline && chart.fOutline->reveal && !chart.fOutline->txt.isEmpty() &&
               !files.outline.isEmpty();
    }

    void chartFile()
    {
        if (files.chart.isEmpty())
            return;
        writing(site.chart);
        // The integrated page publishes the person texts in its tooltips: they hide whom the
        // privacy rules hide, as the text page does.
        std::unique_ptr<TtooltipReport> integrated;
        if (setup() == fsIntegrate)
            integrated = std::make_unique<TtooltipReport>(context, TtooltipReport::publishedFile);
        TchartHtml html(chart, files, privacy);
        html.title = plainTitle;
        html.withText = textWritten() || files.externalLinks() || PersonLinks::textsElsewhere(style()) ||
                        setup() == fsIntegrate;
        html.nodeTooltip = [this, &integrated](const TtableauNode &n) { return nodeTooltip(n, integrated.get()); };
        const QString css =
            HtmlPage::linkStyles(chart.hideLinkColor) + pages.chartStyle(html, page()) + pages.extraStyles(html);
        const QString body = pages.chartBody(html, page());
        out.write(site.chart, page(HtmlPage::Kind::normal, title, css, HtmlPage::body(chartBackground(), body)));
    }

    void outlineFile()
    {
        if (!outlineWritten()) {
            out.remove(site.outline);
            return;
        }
        writing(site.outline);
        TchartHtml html(chart, files, privacy);
        html.fontSize = 0;
        html.fontName = QStringLiteral("Arial");
        int maxX = 1, maxY = 1;
        for (const TtableauNode *n : chart.Nodes) {
            maxX = std::max(maxX, n->xP);
            maxY = std::max(maxY, n->yP);
        }
        const QSize screen = request.screen;
        double sx = 1 / std::max(1.0, maxX / (0.9 * screen.width()));
        double sy = 1 / std::max(1.0, maxY / (chart.FrameSplit * 0.01 * screen.height() * 0.8));
        if (std::lround(chart.fBoxW * sx) < 16)
            sx = 16.0 / chart.fBoxW;
        if (std::lround(chart.fBoxH * sy) < 3)
            sy = 3.0 / chart.fBoxH;
        if (sx / 2 > sy)
            sx = 2 * sy;
        html.scaleX = sx;
        html.scaleY = sy;
        const QString body = pages.outlineBody(html, page());
        const QString css =
            HtmlPage::linkStyles(chart.hideLinkColor) + pages.chartStyle(html, page()) + pages.extraStyles(html);
        out.write(site.outline,
                  page(HtmlPage::Kind::normal, title, css, HtmlPage::body(chartBackground(), body)));
    }

    // The row above the text and the names: the home link, the link to the chart, the title.
    QString homeRow(const QString &chartLink, const QString &rowTitle) const
    {
        return PedigreeSite::homeRow(chart, context.ui, chartLink, rowTitle);
    }

    void textFile(TchartReport &report)
    {
        if (!textWritten()) {
            out.remove(site.text);
            return;
        }
        writing(site.text);
        const Tglobals &g = context.globals;
        QString content = QStringLiteral("<table border=0pt cellpadding=0pt cellspacing=0pt width=\"100%\">\r\n"
                                         "<colgroup><col align=right valign=top><col align=left></colgroup>\r\n");
        content += homeRow(setup() == fsFrames && !files.frames.isEmpty() ? files.frames : files.chart, title);
        content += pages.textBody(files);
        content += QStringLiteral("</table>&nbsp;<br>") + report.References();
        QStringList trailer;
        if (!g.trailer.isEmpty())
            trailer << HtmlEscape::text(g.trailer);
        trailer << g.counterCode; // the user's own counter snippet, placed as written
        trailer.removeAll(QString());
        if (!trailer.isEmpty())
            content += QStringLiteral("<center><div style=\"font-size:8pt\">") +
                       trailer.join(QStringLiteral("&nbsp;<br>&nbsp;<br>")) + QStringLiteral("</div></center>");
        const QString css = HtmlPage::linkStyles(false) + HtmlPage::tableStyles(g.reportFontName, g.reportFontSize);
        out.write(site.text, page(HtmlPage::Kind::normal, title, css, HtmlPage::body(reportBackground(), content)));
    }

    void indexFiles(TchartReport &report)
    {
        if (!indexWritten()) {
            out.remove(site.report);
            out.remove(site.names);
            if (!files.names.isEmpty())
                out.remove(NamesIndex::gendexName(site.names));
            return;
        }
        writing(site.report);
        out.write(site.report, framesetPage(title, chart.FrameOrientation != 0, 20, QStringLiteral("idx"), files.names,
                                            QStringLiteral("txt"), files.text));
        writing(site.names); // the GENDEX file sits beside the names page, so its links are the same
        TnameList *names = report.names();
        QList<TindexEntry> entries;
        if (names) {
            if (request.persons)
                names->AssignHashNumbers(*request.persons, pages.indexNumbers());
            entries = NamesIndex::entries(*names, privacy);
        }
        const bool paragraph = context.globals.Paragraphstyle;
        QString lines = NamesIndex::lines(entries, files.text, style(), paragraph, report).join(crlf);
        if (paragraph)
            lines = QStringLiteral("<table>") + lines + QStringLiteral("</table>");
        const QString content = QStringLiteral("<table width=800>") + homeRow(QString(), QString()) +
                                QStringLiteral("<tr><td>&nbsp;<br>") + crlf + lines + crlf + QStringLiteral("</td></tr></table>") + crlf;
        const QString css = HtmlPage::linkStyles(false) + QStringLiteral("td {font-size:10pt; font-family:") +
                              HtmlPage::cssFontName(context.globals.reportFontName) + QStringLiteral("}") + crlf;
        out.write(site.names, page(HtmlPage::Kind::normal, HtmlEscape::text(ui("IndexOfNames")), css,
                                    HtmlPage::body(reportBackground(), content)));
        QStringList gendex{QStringLiteral(";;GENDEX for ") + files.text, QStringLiteral(";;Produced by Tellavine"),
                           QStringLiteral(";;") + (request.date + u' ' + request.time).trimmed(), QStringLiteral(";;")};
        gendex << NamesIndex::gendex(entries, files.text, style(), privacy);
        out.write(NamesIndex::gendexName(site.names), gendex.join(crlf));
    }

    // The folder of the text page's thumbnails, inside the output folder: "images/" beside the text
    // page, as its pictures link them. Empty when there is no text page name (its thumbnails have
    // no place then) or when the folder is refused (a link leading out of the output folder).
    QString imagesName()
    {
        if (site.text.isEmpty() || site.externalLinks())
            return QString();
        const QString textFolder = QFileInfo(site.text).path();
        const QString name = textFolder == u'.' ? QStringLiteral("images") : textFolder + QStringLiteral("/images");
        if (!picturesShown()) {
            // Looked at only to clear away thumbnails of an earlier run: a folder that is there.
            const QFileInfo folder(out.folder() + name);
            if (!folder.isDir() || folder.isSymLink())
                return QString();
        }
        return out.folderPathOf(name).isEmpty() ? QString() : name;
    }
    // The text page shows pictures beside the names.
    bool picturesShown() const { return textWritten() && (context.globals.includeItems & ReportItems::photos); }

    // The home and info labels shown on the chart without a link to follow.
    QStringList missingLinks() const
    {
        QStringList lines;
        const std::pair<const TdrawFormatTxt *, const char *> labels[] = {{chart.fHome.get(), "Home"},
                                                                           {chart.fInfo.get(), "Info"}};
        for (const auto &[label, word] : labels)
            if (label && label->enabled && label->reveal && !label->txt.isEmpty() && label->hyperlink().isEmpty())
                lines << TUI::Format1(ui(request.fromWindow ? "NoHyperlink" : "NoHyperlinkProject"),
                                      QStringLiteral("<b>") + QLatin1String(word) + QStringLiteral("</b>"));
        QStringList notices = lines.isEmpty() ? QStringList() : QStringList{lines.join(QStringLiteral("&nbsp;<br>"))};
        // A link the pages leave out (a script address, say): the label is shown without it.
        // The user's labels only: the chart's own (the timelines' tens of thousands of year
        // labels) carry no links.
        QList<const TdrawFormatTxt *> all{chart.fHome.get(), chart.fInfo.get()};
        for (const TdrawFormatTxt *label : chart.formatTxt)
            if (!label->internal && label != all[0] && label != all[1])
                all << label;
        for (const TdrawFormatTxt *label : all)
            if (label && label->reveal && !label->txt.isEmpty() && !label->hyperlink().isEmpty() &&
                !HtmlPage::linkAllowed(label->hyperlink()))
                notices << TUI::FormatN(ui("LabelLinkRefused"), {HtmlEscape::name(label->txt), HtmlEscape::name(label->hyperlink())});
        return notices;
    }

    void styleSheet()
    {
        out.writeOnce(QStringLiteral("KQ.css"),
                      QStringLiteral("/* This stylesheet will infuence nr & name of report sections */\r\n"
                                     "/* when Report layout:Paragraph style is checked */\r\n"
                                     "/* You can edit it by hand with e.g. Notepad */\r\n"
                                     "/* Of relevance is the definition of style elements for class \"p\" of*/\r\n"
                                     "/* HTML element <a>*/\r\n"
                                     "\r\n"
                                     "a.p {color:maroon; font-size:12pt} "));
    }
};

} // namespace

QString homeRow(const TtableauArea &chart, const TUI &ui, const QString &chartLink, const QString &rowTitle)
{
    const TdrawHome *home = chart.fHome.get();
    if (!home || !home->reveal || home->txt.isEmpty())
        return QString();
    const QString link = home->hyperlink();
    if (link.isEmpty() && chartLink.isEmpty() && rowTitle.isEmpty())
        return QString();
    QString s = QStringLiteral("<tr><td width=60 style=\"font-size:10pt\">");
    if (!link.isEmpty()) {
        const int w = home->linkWindow();
        s += HtmlPage::anchor({QString(), QString(), link,
                               w == 0 ? QStringLiteral("_blank") : w == 1 ? QStringLiteral("_top") : QStringLiteral("_self"),
                               home->tooltip(), QStringLiteral("<b>") + HtmlEscape::text(home->txt) + QStringLiteral("</b>")}) +
             QStringLiteral("<br>");
    }
    if (!chartLink.isEmpty())
        s += HtmlPage::anchor({QString(), QString(), chartLink, QStringLiteral("_top"), QString(),
                               QStringLiteral("<b>") + HtmlEscape::text(ui.getValue(QStringLiteral("Tableau"))) + QStringLiteral("</b>")});
    if (!rowTitle.isEmpty())
        s += QStringLiteral("</td><td width=\"*\"><br><center><span class=db>") + rowTitle +
             QStringLiteral("</span></center><br>&nbsp;");
    return s + QStringLiteral("</tr>") + crlf;
}

QString publishedTitle(const TtableauArea &chart, const ReportContext &context, const Privacy::Rules &privacy)
{
    QString title = chart.title ? chart.title->txt : QString();
    const Tindividual *proband = chart.focusPerson();
    if (!proband || Privacy::revealLevel(proband, privacy) > 0)
        return title;
    const QString stand = Privacy::suppressedNamePhrase(*proband, privacy);
    for (const QString &name : {TpedigreeReport(context).PrincipalName(proband), proband->GeneralName(),
                                chart.boxName(proband), proband->name.surname, proband->name.givenNames})
        if (!name.trimmed().isEmpty())
            title.replace(name, stand);
    return title;
}

TsiteResult write(TpedigreeTableau &chart, const ReportContext &context, const TsiteRequest &request)
{
    TpedigreePages pages(chart);
    return write(pages, context, request);
}

TsiteResult write(TchartPages &pages, const ReportContext &context, const TsiteRequest &request)
{
    TtableauArea &chart = pages.tableau();
    Writer w{chart, pages, context, request, request.files, request.files, QString(), TsiteOutput(request.folder, context.ui),
             Privacy::Rules::fromGlobals(context.globals, context.currentYear), QString(), QString()};
    w.out.protect(request.protectedFiles);
    // A refused name is reported once and then counts as a page not written, so that no page
    // links to it. A page name must say it is a page: any other name may be one of the user's files.
    for (QString *name : {&w.site.frames, &w.site.chart, &w.site.report, &w.site.text, &w.site.names, &w.site.outline})
        if (!name->contains(u'#') && !name->trimmed().isEmpty()) {
            SitePaths::Refusal refusal;
            if (!SitePaths::pageName(name->trimmed())) {
                w.out.refuse(*name, SitePaths::Refusal::notPage);
                name->clear();
            } else {
                *name = w.out.pathOf(*name).isEmpty() ? QString() : SitePaths::relativeName(*name, refusal); // "\" read as "/"
            }
        }
    w.files = w.site;
    w.plainTitle = publishedTitle(chart, context, w.privacy);
    w.title = HtmlEscape::text(w.plainTitle);
    if (chart.Nodes.isEmpty() || !chart.focusPerson())
        return {{}, {context.ui.getValue(QStringLiteral("NoProbandSite"))}, {}};
    const bool html = context.globals.doHTMLstyle;
    context.globals.doHTMLstyle = true;
    ReportContext textContext = context;
    // The thumbnails' folder is looked at also when the page shows no pictures now, so that those
    // of an earlier run are removed; it is made with its first thumbnail.
    std::optional<SiteThumbnails> thumbnails;
    if (const QString images = w.imagesName(); !images.isEmpty()) {
        const QString imagesPath = w.out.folder() + images + u'/';
        thumbnails.emplace(w.out, images, w.site.text,
                           SiteThumbnails::personPictures(context.store, context.globals.reportPhotoDir, imagesPath),
                           context.ui);
        if (w.picturesShown()) {
            textContext.imagesFolder = imagesPath;
            textContext.thumbnails = &*thumbnails;
        }
    }
    TchartReport &report = pages.makeReport(textContext);
    if (TnameList *names = report.names())
        names->Clear();
    if (!textContext.imagesFolder.isEmpty())
        report.fillphotoLists(context.globals.reportPhotoDir); // once: the pictures there and the copies made
    w.framesFile();
    w.chartFile();
    w.outlineFile();
    w.textFile(report);
    w.indexFiles(report);
    w.styleSheet();
    w.writing(w.site.chart); // a chart type's own files lie beside its chart page
    pages.writeExtraFiles(w.out, w.page());
    QStringList notices = w.missingLinks();
    if (thumbnails) {
        thumbnails->finish(true);
        notices << thumbnails->notices();
    }
    context.globals.doHTMLstyle = html;
    return {w.out.written(), w.out.errors(), notices};
}

} // namespace PedigreeSite
