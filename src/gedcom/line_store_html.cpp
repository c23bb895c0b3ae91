// HTML rendering of stored lines for the "Gedcom contents" window: indented by level, tags in grey,
// values in maroon, pointers to families and persons as links with the names they stand for.
#include "gedcom/line_store.h"

#include "gedcom/gedcom_line.h"
#include "gedcom/record_lookup.h"

#include "foundation/html_escape.h"

namespace {

// The non-breaking space entity is used both for padding and as the separator after the ID.
const QLatin1String kNbsp("&nbsp;");

// Zero or a negative count gives an empty string; nbsp(3) gives three entities.
QString nbsp(int n) { return n > 0 ? QString(kNbsp).repeated(n) : QString(); }

// Escapes the value; characters 1 to 8 show as a red "?", a NUL ends it.
QString valueHtml(QStringView value)
{
    // Everything from the first NUL onward is dropped before any escaping.
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value = value.left(nul);
    QString out;
    qsizetype from = 0;
    // Text between control characters is escaped one run at a time. For "a\x02b" the result is
    // "a", then a red "?", then "b".
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i].unicode() < 1 || value[i].unicode() > 8)
            continue;
        out += HtmlEscape::text(value.mid(from, i - from));
        out += QLatin1String("<font color=\"red\">?</font>");
        from = i + 1;
    }
    out += HtmlEscape::text(value.mid(from));
    return out;
}

// Levels 0 to 7 indent by level + 1 spaces, so level 3 gets four. Level 8 shows "?" and deeper
// levels show "? ", with no spaces.
QString indentation(int level)
{
    if (level <= 7)
        return nbsp(level + 1);
    return level == 8 ? QStringLiteral("?") : QStringLiteral("? ");
}

// A missing husband, wife or given name appears as "?".
QString orQuestion(const QString &s) { return s.isEmpty() ? QStringLiteral("?") : s; }

// The link for a pointer value, or the plain value when it points nowhere known.
QString pointerHtml(const GedcomRecordLookup &lookup, QStringView tag, const QString &value, const QString &plain)
{
    QString target, caption;
    // Family pointers are captioned with the husband's and wife's given names, joined by " x " for
    // FAMS and " + " for FAMC.
    if (tag == QLatin1String("FAMS") || tag == QLatin1String("FAMC")) {
        if (lookup.familyIndex(value) < 0)
            return plain;
        target = QLatin1String("FAM-") + value;
        const QString husband = lookup.husbandOf(value), wife = lookup.wifeOf(value);
        const QString joiner = tag == QLatin1String("FAMS") ? QStringLiteral(" x ") : QStringLiteral(" + ");
        caption = orQuestion(husband.isEmpty() ? QString() : lookup.givenNames(husband)) + joiner
                  + orQuestion(wife.isEmpty() ? QString() : lookup.givenNames(wife));
    } else if (tag == QLatin1String("HUSB") || tag == QLatin1String("WIFE") || tag == QLatin1String("CHIL")) {
        // A child is captioned by given names, while a husband or wife gets the full name.
        if (lookup.personIndex(value) < 0)
            return plain;
        target = QLatin1String("INDI-") + value;
        caption = tag == QLatin1String("CHIL") ? lookup.givenNames(value) : lookup.fullName(value);
    } else {
        return plain;
    }
    // `plain` is already escaped by valueHtml, so only the target is escaped here.
    QString html = QLatin1String("<A HREF=\"") + HtmlEscape::text(target) + QLatin1String("\">") + plain
                   + QLatin1String("</A>");
    if (!caption.isEmpty()) {
        // Values of up to five characters are padded to width six before the caption. "F12" gets
        // three spaces; longer values get none.
        if (value.size() <= 5)
            html += nbsp(6 - int(value.size()));
        html += QLatin1String(" <font color=\"maroon\">(") + HtmlEscape::text(caption) + QLatin1String(")</font>");
    }
    return html;
}

QString renderLine(const Tgedcom &store, const QString &stored)
{
    // An empty stored line, which separates records, renders as a blank line.
    if (stored.isEmpty())
        return QStringLiteral("&nbsp;<br>");
    Rgedcom_line parsed;
    GedcomLine::ParseLine(stored, parsed, GedcomLine::LineForm::Stored);
    // A negative parsed level is treated as 0.
    const int level = qMax(0, parsed.level);
    const QString value = valueHtml(parsed.line_value);
    // Continuation lines show no tag. Their value sits six spaces past the level indentation.
    if (parsed.tag == QLatin1String("CONT") || parsed.tag == QLatin1String("CONC"))
        return indentation(level) + nbsp(6) + value + QLatin1String("&nbsp;<br>");

    // The raw value is used for the lookup, and the escaped value is the fallback text.
    const QString shown = pointerHtml(store.recordLookup(), parsed.tag, parsed.line_value.toString(), value);
    QString html = indentation(level);
    html += QLatin1String("<font color=\"#666666\">") + HtmlEscape::text(parsed.tag) + QLatin1String("</font>");
    // Padding lines values up by bringing tag length plus level to 7; level 1 "BIRT" gets 2. A
    // result outside 1 to 4 adds nothing.
    const int pad = 7 - int(parsed.tag.size() + level);
    if (pad >= 1 && pad <= 4)
        html += nbsp(pad);
    if (level > 0)
        html += QLatin1Char(' ');
    html += HtmlEscape::text(parsed.xref_id) + kNbsp;
    // NAME values are left uncoloured, unlike every other value.
    if (parsed.tag == QLatin1String("NAME"))
        html += shown;
    else
        html += QLatin1String("<font color=\"maroon\">") + shown + QLatin1String("</font>");
    // Record lines, at level 0, are shown in bold.
    if (level == 0)
        html = QLatin1String("<b>") + html + QLatin1String("</b>");
    return html + QLatin1String("&nbsp;<br>");
}

} // namespace

QString Tgedcom::extractRecord(int index) const
{
    QString html;
    // Rendering runs from `index` until the next empty line or the end of the store.
    if (index < 0)
        return html;
    const int n = count();
    for (int i = index; i < n; ++i) {
        const StoreLineView line = view(i);
        if (line.isEmpty())
            break;
        html += renderLine(*this, line.toString());
    }
    return html;
}

QString Tgedcom::extractINDIrecord(const QString &id) const
{
    // An unknown ID gives an empty string.
    const int at = recordLookup().personIndex(id);
    return at < 0 ? QString() : extractRecord(at);
}

QString Tgedcom::extractFAMrecord(const QString &id) const
{
    const int at = recordLookup().familyIndex(id);
    return at < 0 ? QString() : extractRecord(at);
}

QString Tgedcom::extractHeader() const
{
    QString html;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        const StoreLineView line = view(i);
        // Every line before the first "0 INDI" is rendered, including the empty lines between
        // records.
        if (line.startsWith(QLatin1String("0 INDI")))
            break;
        html += renderLine(*this, line.toString());
    }
    return html;
}
