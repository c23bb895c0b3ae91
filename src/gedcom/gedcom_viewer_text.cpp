/*
 * Builds the record viewer's texts from the line store, each call taking a store index. A record
 * runs from its start index up to the first empty stored line. That rule lives in
 * forEachRecordLine, which lineEntries and recordText share; pageHtml instead takes the record
 * from store.extractRecord. The edit functions each read one line: editCaption and currentValue
 * show it, and editedLine returns the replacement line, which the caller stores.
 */
#include "gedcom/gedcom_viewer_text.h"

#include "gedcom/gedcom_line.h"
#include "gedcom/line_store.h"
#include "gedcom/store_text.h"

namespace GedcomViewerText {

namespace {

// Calls `visit(index, line)` for each line of the record starting at `index`.
template <typename Visit>
void forEachRecordLine(const Tgedcom &store, int index, Visit visit)
{
    // A negative index is clamped to 0, the header record.
    for (int i = qMax(0, index); i < store.count(); ++i) {
        const StoreLineView line = store.view(i);
        // An empty stored line separates records, so an `index` that points at one yields no lines
        // at all.
        if (line.isEmpty())
            break;
        visit(i, line);
    }
}

} // namespace

QString pageHtml(const Tgedcom &store, int index)
{
    return QStringLiteral("<HTML><HEAD><TITLE></TITLE><STYLE type=\"text/css\">"
                          "a:link, a:visited { color: blue; text-decoration: none } "
                          "* { font-family: verdana; font-size: 10pt }</STYLE></HEAD><BODY>"
                          "&nbsp;<br>")
           + store.extractRecord(index) + QStringLiteral("</BODY></HTML>");
}

QList<LineEntry> lineEntries(const Tgedcom &store, int index)
{
    // contains() is a substring test on this comma-joined list, so any tag found inside it counts
    // as structural, such as "FAM" inside "FAMS".
    static const QString structural = QStringLiteral("INDI,FAM,FAMS,FAMC,HUSB,WIFE,CHIL");
    QList<LineEntry> entries;
    forEachRecordLine(store, index, [&](int i, StoreLineView line) {
        // Clamped so the blank count stays non-negative; level 2 with tag NAME gives the caption "
        // NAME".
        const int level = qMax(0, GedcomLine::storedLevel(line));
        const QString tag = GedcomLine::storedTag(line).toString();
        // Lines with an empty tag are never editable, whatever the list says.
        entries.append({i, QString(2 * level, QLatin1Char(' ')) + tag, !tag.isEmpty() && !structural.contains(tag)});
    });
    return entries;
}

QString editCaption(const Tgedcom &store, int index)
{
    const StoreLineView line = store.view(index);
    // The level is shown unclamped, as storedLevel returns it.
    return QString::number(GedcomLine::storedLevel(line)) + QLatin1Char(' ') + GedcomLine::storedTag(line).toString();
}

QString currentValue(const Tgedcom &store, int index)
{
    Rgedcom_line parsed;
    const QString text = store.line(index);
    // The value is parsed from the line in its stored form, not the file form.
    GedcomLine::ParseLine(text, parsed, GedcomLine::LineForm::Stored);
    return parsed.line_value.toString();
}

QString editedLine(const Tgedcom &store, int index, const QString &value)
{
    const StoreLineView line = store.view(index);
    // A pointer typed as the file writes it ("@N2@") is stored as the bare identifier, as the
    // reader stores pointers, when it names a record of the file.
    QString stored = value;
    const QString trimmed = value.trimmed();
    // Needs more than two characters, so "@@" is not taken as a pointer. "@N2@" becomes "N2" only
    // when the store knows N2 as a record; otherwise the typed text is kept whole.
    if (trimmed.size() > 2 && trimmed.startsWith(QLatin1Char('@')) && trimmed.endsWith(QLatin1Char('@'))) {
        const QString id = trimmed.mid(1, trimmed.size() - 2);
        if (!id.contains(QLatin1Char('@')) && !id.contains(QLatin1Char(' ')) && store.recordLookup().isRecordId(id))
            stored = id;
    }
    // The level stays in its stored form (one character), so deep lines keep their place.
    return line.left(1).toString() + QLatin1Char(' ') + GedcomLine::storedTag(line).toString() + QLatin1Char(' ') + stored;
}

QString recordText(const Tgedcom &store, int index)
{
    QString text;
    forEachRecordLine(store, index, [&](int i, StoreLineView line) {
        const int level = qMax(0, GedcomLine::storedLevel(line));
        // Each line gets level+1 leading blanks, so level 0 lines start with one blank.
        text += QString(level + 1, QLatin1Char(' ')) + GedcomLine::storedTag(line).toString() + QLatin1Char(' ')
                + store.getTagValue(i) + QLatin1Char('\n');
    });
    return text;
}

} // namespace GedcomViewerText
