/*
 * Hands the rows of each check to the two page bodies and builds the page head with its table of
 * run facts. A TcheckReport is filled by one flush per check; each flush empties the check's list
 * and records its findings, so rows never reach a page twice. With an empty folder, flush keeps
 * only the findings and writes no page text. pageHead and checkCode read the settings and texts of
 * the CheckContext.
 */
#include "checks/check_report.h"

#include "checks/known_errors.h"

#include "checks/check_context.h"
#include "foundation/version.h"
#include "foundation/html_escape.h"

#include <QDateTime>
#include <QFileInfo>
#include <QDir>

namespace {

const QLatin1String crlf("\r\n");
const QLatin1String nbsp4("&nbsp;&nbsp;&nbsp;&nbsp;");

// The fragment of the link to a check on the full page: the title with each space turned into an
// underscore, e.g. "Date errors" gives "Date_errors".
QString anchorOf(const QString &title)
{
    QString a = title;
    return a.replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace

TcheckReport::TcheckReport(const TknownErrorsList &known, bool limitAbbreviated, const QString &moreText,
                           const QString &folder)
    : full(QDir(folder).filePath(fullPageName())),
      abbreviated(QDir(folder).filePath(abbreviatedPageName())),
      m_known(known),
      m_limit(limitAbbreviated),
      m_moreText(moreText),
      m_folder(folder)
{
}

int TcheckReport::flush(bool always, TerrorList &list, int limit, const QString &title)
{
    using CheckPages::appendUtf8;
    const int n = list.count();
    int known = 0;
    int shown = n;
    // E.g. with limit 50: 30 rows are all shown, 80 rows show 40 and 200 rows show 50.
    if (n >= limit)
        shown = qMin(limit, n / 2);
    CheckFindings findings{title, 0, {}};
    // A report without a folder makes no pages: only what the findings say is kept.
    if (m_folder.isEmpty()) {
        for (int i = 0; i < n; ++i) {
            const QString &name = list.tickName(i);
            // Rows without a tick name are neither listed nor known, but they still count as
            // findings.
            if (name.isEmpty())
                continue;
            findings.tickNames.append(name);
            known += m_known.contains(name) ? 1 : 0;
        }
        list.clear();
        findings.count = n - known;
        checks.append(findings);
        return n - known;
    }
    const QString header = list.header(title);
    full.append(header);
    full.append(QByteArrayView("\r\n"));
    list.writeTo(full);
    // The full page gets every row, known ones included.
    full.append(QByteArrayView("</table>\r\n&nbsp;<br>"));
    // The abbreviated page: the heading, then the first rows not known, one a line.
    QByteArray taken;
    appendUtf8(taken, header);
    int takenRows = 0;
    for (int i = 0; i < n; ++i) {
        const QString &name = list.tickName(i);
        if (!name.isEmpty())
            findings.tickNames.append(name);
        if (!name.isEmpty() && m_known.contains(name)) {
            ++known;
        } else if (takenRows < shown || !m_limit) {
            taken += "\r\n";
            taken.append(list.row(i));
            ++takenRows;
        }
    }
    // With always true and nothing taken, the check leaves no trace on the abbreviated page, not
    // even its heading.
    if (takenRows > 0 || !always) {
        QString tail = QStringLiteral("</table>\r\n");
        // Rows cut by the limit get a link to the check on the full page; otherwise just a blank
        // line follows.
        if (takenRows + known < n)
            tail += QLatin1String("<A HREF=\"") + TcheckReport::fullPageName() + QLatin1Char('#')
                + HtmlEscape::text(anchorOf(title)) + QLatin1String("\">") + TUI::Format1(m_moreText, HtmlEscape::text(title))
                + QLatin1String("</A>&nbsp;<br>&nbsp;<br>") + crlf;
        else
            tail += QLatin1String("&nbsp;<br>") + crlf;
        appendUtf8(taken, tail);
        abbreviated.append(taken);
    }
    list.clear();
    findings.count = n - known;
    checks.append(findings);
    return n - known;
}

namespace CheckPages {

QString checkCode(const CheckContext &p)
{
    const Tglobals &g = p.globals;
    const auto yn = [&p](bool on) { return p.uiText(on ? QStringLiteral("Y") : QStringLiteral("N")); };
    const auto group = [&yn](std::initializer_list<bool> flags) {
        QStringList parts;
        for (bool f : flags)
            parts.append(yn(f));
        // Each group's answers are joined by hyphens and followed by four non-breaking spaces,
        // e.g. "Y-N-Y" and the spaces for three switches, using the catalogue's texts for "Y" and
        // "N".
        return parts.join(QLatin1Char('-')) + nbsp4;
    };
    // The position of each switch is its meaning in the code, so the order here must stay.
    return group({g.checkFAMC, g.checkFAMS, g.checkSEX, g.checkCHIL, g.checkHUSBWIFE, g.checkHUSBWIFEsex, g.checkADOP,
                  g.checkForLoops, g.checkLooseEnds})
        + group({g.checkDATEformats})
        + group({g.checkFUTUREdates, g.checkBIRT, g.checkBAPT, g.checkDEAT, g.checkMARR, g.checkMARRoverlp1,
                 g.checkBIRTage, g.checkBIRTdeath, g.checkAI})
        + group({g.checkMARRorder, g.checkMARRoverlp2, g.checkCHILorder, g.check9months, g.checkBAPTpract,
                 g.checkFAMSsimilar, g.checkMissingWifes, g.checkDoubleEvents});
}

QString pageHead(const CheckContext &p, const QString &pageName)
{
    const auto value = [](const QString &v) { return CheckHtml::note(CheckHtml::bold(HtmlEscape::text(v))); };
    const auto fact = [&p, &value](const char *key, const QString &v) {
        return CheckHtml::row(CheckHtml::cell(p.uiText(QLatin1String(key)) + QLatin1String(" : ")) + CheckHtml::cell(v));
    };
    const QFileInfo gedcom(p.model.gedcom.filename);
    QString h = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">\r\n"
        "<html><head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
        "<title>Gedcom verification</title>\r\n<style type=\"text/css\">\r\n"
        "table { border: 0pt; }\r\ntd { padding-left: 10pt; }\r\n"
        "a:link { color: blue; text-decoration: none; }\r\na:visited { color: purple; text-decoration: none; }\r\n"
        "body, td, p { font-family: Verdana; font-size: 10pt; }\r\n</style>\r\n</head>\r\n<body>\r\n");
    h += CheckHtml::note(p.uiText(QStringLiteral("GedcomErrorsHead"))) + QLatin1String("&nbsp;<br>\r\n<table>");
    h += fact("Path", value(gedcom.absolutePath() + QLatin1Char('/')));
    h += fact("Gedcom", value(gedcom.fileName()));
    h += fact("ThisFile", value(pageName));
    h += fact("Date", value(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    // The check code goes in without escaping, since it carries &nbsp; entities that escaping
    // would spell out as text.
    h += fact("Checks", CheckHtml::note(CheckHtml::bold(checkCode(p))));
    h += fact("Version", value(ProgramVersion::current()));
    h += QLatin1String("</table>&nbsp;<br>") + p.uiText(QStringLiteral("CtrlPforPrint")) + QLatin1String("&nbsp;<br>")
        + p.uiText(QStringLiteral("TryHyperlinks")) + QLatin1String("&nbsp;<br>&nbsp;<br>\r\n");
    return h;
}

} // namespace CheckPages
