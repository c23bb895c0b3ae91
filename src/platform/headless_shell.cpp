/*
 * Turns each HTML message line into a single plain-text line and writes it to stderr, flushed at
 * once.
 */
#include "platform/headless_shell.h"

#include <QRegularExpression>

#include <cstdio>

QString plainMessageText(const QString &html)
{
    QString text = html;
    text.replace(QLatin1String("&nbsp;<br>"), QLatin1String(" "));
    // The rows of a table (a list of persons) stay apart on the one line.
    static const QRegularExpression rowEnd(QStringLiteral("</tr>\\s*(?=<tr>)"), QRegularExpression::CaseInsensitiveOption);
    // "<tr><td>A</td></tr> <tr><td>B</td></tr>" ends up as "A; B".
    text.replace(rowEnd, QStringLiteral("; "));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.remove(tag);
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // Decoded last so that "&amp;lt;" becomes "&lt;", not "<".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    // Folds the newlines and runs of blanks left by the removed tags into single spaces, and trims
    // both ends.
    return text.simplified();
}

void HeadlessShell::messageAdded(const QString &line, bool isError)
{
    const QByteArray text = plainMessageText(line).toUtf8();
    std::fprintf(stderr, "%s%s\n", isError ? "error: " : "", text.constData());
    std::fflush(stderr);
}
