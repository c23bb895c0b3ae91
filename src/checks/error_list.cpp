#include "checks/error_list.h"

#include "checks/byte_writer.h"
#include "checks/html_append.h"
#include "checks/page_body.h"
#include "foundation/html_escape.h"
#include "gedcom/line_store.h"
#include "model/family.h"
#include "model/individual.h"

#include <QDir>
#include <QTemporaryFile>

namespace {

// Rows beyond this many bytes of a check go to a temporary file. The abbreviated page takes at
// most a few dozen rows, nearly always from the first ones; others are read back from the file.
constexpr qsizetype keptInMemory = 256 * 1024;
// Rows for the file gather at the end of the list's memory until this many bytes have come, and go
// in one write.
constexpr qsizetype spoolPiece = 128 * 1024;

// Writes the bytes of `html` from `from` on to `file` and drops them from `html`; false when the
// write failed.
bool moveToFile(QByteArray &html, qsizetype from, QIODevice &file)
{
    const qsizetype n = html.size() - from;
    const bool written = file.write(html.constData() + from, n) == n;
    html.truncate(from);
    return written;
}

} // namespace

TerrorList::TerrorList(const QString &folder)
    : m_spoolName(folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("GedcomErrors.rows-XXXXXX")))
{
}
TerrorList::~TerrorList() = default;

void TerrorList::addRow(const QStringList &columns) { appendRow(nullptr, columns); }

void TerrorList::addRow(const TickBox &tick, const QStringList &columns) { appendRow(&tick, columns); }

void TerrorList::addUtf8Row(const TickBox &tick, QByteArrayView cells)
{
    writeRow(tick, [cells](ByteWriter &w) { w.put(cells); });
}

qsizetype TerrorList::beginRow()
{
    m_rows.push_back({size(), QString()});
    const qsizetype rowAt = m_html.size();
    m_html += "<tr>";
    return rowAt;
}

void TerrorList::putTickBox(ByteWriter &w, const TickBox &tick)
{
    // A tick box named `id` + "#" + `check`, in the row's first column. A check's first 99 rows
    // can be ticked; later rows only keep the column's width, so a page with thousands of findings
    // stays light.
    w.put("<td valign=\"top\">");
    if (tick.serial >= 99) {
        w.put("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
        return;
    }
    w.put("<input type=\"checkbox\" name=\"");
    HtmlAppend::escaped(w, tick.id);
    w.put('#');
    w.put(QByteArray::number(tick.check));
    w.put("\" value=\"OFF\">&nbsp;&nbsp;");
    m_rows.back().tickName = CheckHtml::tickBoxName(tick.id, tick.check);
}

void TerrorList::appendRow(const TickBox *tick, const QStringList &columns)
{
    static const QByteArrayView firstOpen("<td valign=\"top\">"), laterOpen("<td>");
    const qsizetype rowAt = beginRow();
    bool first = true;
    if (tick) {
        ByteWriter w(m_html);
        putTickBox(w, *tick);
        first = false;
    } else if (columns.isEmpty()) {
        m_html.append(laterOpen);
    }
    for (const QString &column : columns) {
        if (column.startsWith(QLatin1String("<td"))) {
            CheckPages::appendUtf8(m_html, column);
            continue;
        }
        m_html.append(first ? firstOpen : laterOpen);
        CheckPages::appendUtf8(m_html, column);
        first = false;
    }
    m_html += "</tr>\r\n";
    keepRow(rowAt);
}

void TerrorList::keepRow(qsizetype rowAt)
{
    // Without a folder there are no pages to make from the rows: only their tick boxes stay.
    if (m_spoolName.isEmpty()) {
        m_html.truncate(rowAt);
        return;
    }
    if (m_spool) {
        spoolRow(rowAt);
        return;
    }
    m_kept = m_html.size();
    if (m_kept >= keptInMemory) {
        // From now on rows go to the file; one that cannot be made keeps them in memory.
        auto spool = std::make_shared<QTemporaryFile>(m_spoolName);
        if (spool->open())
            m_spool = std::move(spool);
    }
}

void TerrorList::spoolRow(qsizetype rowAt)
{
    // The row waits behind the kept ones with the others for the file, until they fill a piece.
    m_spooled += m_html.size() - rowAt;
    if (m_html.size() - m_kept >= spoolPiece && !moveToFile(m_html, m_kept, *m_spool))
        m_spoolFailed = true;
}

void TerrorList::clear()
{
    m_html.clear();
    m_spool.reset();
    m_kept = 0;
    m_spooled = 0;
    m_spoolFailed = false;
    m_rows.clear();
}

void TerrorList::writeTo(PageBody &body)
{
    if (m_spool && !moveToFile(m_html, m_kept, *m_spool))
        m_spoolFailed = true;
    body.append(QByteArrayView(m_html));
    if (!m_spool)
        return;
    // The rows in the file stay there: the body takes them from it when the page is written.
    if (m_spoolFailed)
        body.fail();
    body.appendPart(m_spool, 0, m_spooled);
}

QByteArray TerrorList::row(int i) const
{
    const qsizetype start = m_rows[size_t(i)].start;
    const qsizetype end = size_t(i) + 1 < m_rows.size() ? m_rows[size_t(i) + 1].start : size();
    const qsizetype length = end - start - 2; // without CR LF
    if (start < m_kept)
        return m_html.mid(start, length);
    // Rows for the file that have not gone yet wait at the end of m_html (rows never straddle the two).
    const qsizetype inFile = m_spooled - (m_html.size() - m_kept);
    if (start - m_kept >= inFile)
        return m_html.mid(start - inFile, length);
    // A row in the file; later rows are still written at its end.
    if (!m_spool->flush() || !m_spool->seek(start - m_kept))
        return QByteArray();
    const QByteArray bytes = m_spool->read(length);
    m_spool->seek(inFile);
    return bytes;
}

QString TerrorList::header(const QString &title) const
{
    QString anchor = title;
    anchor.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QLatin1String("<a name=\"") + HtmlEscape::text(anchor) + QLatin1String("\">")
        + CheckHtml::bold(HtmlEscape::text(title) + QLatin1String(" (") + QString::number(count()) + QLatin1String("x)"))
        + QLatin1String("</a>\r\n<table border     =\"0\" cellpadding     =\"0\">");
}

namespace CheckHtml {

namespace {

// open + text + close in one allocation.
QString wrapped(QLatin1String open, QStringView text, QLatin1String close)
{
    QString out;
    out.reserve(open.size() + text.size() + close.size());
    out += open;
    out += text;
    out += close;
    return out;
}

QString link(QLatin1String prefix, const QString &id)
{
    const QString safe = HtmlEscape::text(id);
    QString out;
    out.reserve(prefix.size() + 2 * safe.size() + 6);
    out += prefix;
    out += safe;
    out += QLatin1String("\">");
    out += safe;
    out += QLatin1String("</A>");
    return out;
}

const QLatin1String personPrefix("<A HREF=\"INDI-");
const QLatin1String familyPrefix("<A HREF=\"FAM-");

} // namespace

QString note(const QString &text) { return wrapped(QLatin1String("<font color=\"maroon\">"), text, QLatin1String("</font>")); }
QString mark(const QString &text) { return wrapped(QLatin1String("<font color=\"red\">"), text, QLatin1String("</font>")); }
QString gray(const QString &text) { return wrapped(QLatin1String("<font color=\"gray\">"), text, QLatin1String("</font>")); }
QString bold(const QString &text) { return wrapped(QLatin1String("<b>"), text, QLatin1String("</b>")); }
QString cell(const QString &text) { return wrapped(QLatin1String("<td>"), text, QLatin1String("</td>")); }
QString row(const QString &text) { return wrapped(QLatin1String("<tr>"), text, QLatin1String("</tr>")); }
QString smallTable(const QString &text) { return wrapped(QLatin1String("<table>"), text, QLatin1String("</table>")); }

QString tickBoxName(const QString &id, int check)
{
    // The escaped ID as the box's attribute holds it, read back as the browser reads it. Escaping
    // keeps an "&" that already starts an entity, so the two need not be the ID itself.
    QString name = HtmlEscape::text(id);
    if (name.contains(QLatin1Char('&'))) {
        name.replace(QLatin1String("&lt;"), QLatin1String("<"));
        name.replace(QLatin1String("&gt;"), QLatin1String(">"));
        name.replace(QLatin1String("&quot;"), QLatin1String("\""));
        name.replace(QLatin1String("&amp;"), QLatin1String("&"));
    }
    name += QLatin1Char('#');
    name += QString::number(check);
    return name;
}

QString shortenName(const QString &name, int n)
{
    if (name.size() <= n)
        return name;
    const qsizetype excess = name.size() - n;
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < excess + 3)
        return name.left(n);
    return name.left(slash - excess - 3) + QLatin1String("...") + name.mid(slash);
}

QString personLink(const QString &id) { return link(personPrefix, id); }

QString personCell(const Tindividual &person, const Tgedcom &store)
{
    QString out;
    out.reserve(2 * person.ID.size() + 100);
    HtmlAppend::personCell(out, person, store);
    return out;
}

QString familyLink(const QString &id) { return link(familyPrefix, id); }

QString familyCell(const Tfamily &family)
{
    QString out;
    out.reserve(2 * family.ID.size() + 80);
    HtmlAppend::familyCell(out, family);
    return out;
}

} // namespace CheckHtml
