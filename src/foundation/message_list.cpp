#include "foundation/message_list.h"

#include <QRegularExpression>

namespace {

// True when `line` is `text` itself or `text` behind a run prefix "R<digits>: ". Containment is not
// enough: a short message must not wipe out a longer one that happens to contain it.
bool sameMessage(const QString &line, const QString &text)
{
    if (line == text)
        return true;
    if (line.size() <= text.size() || !line.endsWith(text) || !line.startsWith(QLatin1Char('R')))
        return false;
    static const QRegularExpression prefix(QStringLiteral("^R\\d+: $"));
    return prefix.match(line.left(line.size() - text.size())).hasMatch();
}

} // namespace

QString TmessageList::add(const QString &text, bool isError, int runNumber)
{
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        if (sameMessage(m_lines.at(i), text)) {
            m_lines.removeAt(i);
            break;
        }
    }
    const QString line = isError ? QStringLiteral("R%1: ").arg(runNumber) + text : text;
    m_lines.append(line);
    return line;
}

QString TmessageList::HTMLtext() const
{
    QString html = QStringLiteral(
        "<html>\n<head>\n<title></title>\n"
        "<style type=\"text/css\">\n"
        "a:link {color: blue; text-decoration: none}\n"
        "a:visited {color: blue; text-decoration: none}\n"
        "* {font-family: verdana; font-size: 10pt}\n"
        "</style>\n</head>\n<body>\n");
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i)
        html += m_lines.at(i) + QLatin1String("&nbsp;<br>&nbsp;<br>\n");
    html += QLatin1String("</BODY></HTML>");
    return html;
}
