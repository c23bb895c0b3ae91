// Notes and source citations of a report, in the text or as numbered endnotes, and the endnote
// sections at the end of a page.
#include "report/report.h"

#include "report/endnote_list.h"
#include "report/language_rules.h"

#include "foundation/html_escape.h"
#include "foundation/message_list.h"
#include "foundation/ui_text.h"
#include "gedcom/line_store.h"
#include "model/individual.h"
#include "settings/globals.h"

#include <QRegularExpression>

namespace {

// The cut length in characters for notesTreatment 1. For treatment 2 it is the length a note must
// exceed before it is cut.
constexpr int noteCut = 50;

// The arguments go in unescaped. The callers here pass only fixed words and numbers.
QString anchor(const QString &href, const QString &title, const QString &text)
{
    return QStringLiteral("<a href=\"") + href + QStringLiteral("\" title=\"") + title + QStringLiteral("\">") + text
           + QStringLiteral("</a>");
}

// The first NOTE (or shared note) line of a record; -1 when none.
int firstNoteLine(const Tgedcom &store, int record)
{
    const int note = store.locateTag(record, u"NOTE");
    const int shared = store.locateTag(record, u"SNOTE");
    // Takes whichever of NOTE and SNOTE comes first in the record. A NOTE at 120 with an SNOTE at
    // 115 gives 115. When there is no NOTE, the SNOTE result is returned as is, and callers treat
    // a value of 0 or below as none.
    return note > 0 && (shared <= 0 || note < shared) ? note : shared;
}

} // namespace

QString Treport::convertForHtml(const QString &text) const
{
    // Addresses are found in the text as written, so that mark-up or a full stop after one ("see
    // https://x.org/a.</p>") is not taken into it; the pieces and the address are escaped apart.
    static const QRegularExpression address(QStringLiteral("https?://[^\\s<>\"]+"));
    static const QString trailing = QStringLiteral(".,;:!?)]'");
    QString result;
    qsizetype last = 0;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString link = m.captured();
        while (!link.isEmpty() && trailing.contains(link.back()))
            link.chop(1);
        result += HtmlEscape::text(text.mid(last, m.capturedStart() - last));
        // The address appears only in the href. The visible text is always " link".
        result += QStringLiteral("<a href=\"") + HtmlEscape::text(link) + QStringLiteral("\" target=_new> link</a>");
        last = m.capturedStart() + link.size();
    }
    return result + HtmlEscape::text(text.mid(last));
}

QString Treport::noteText(int noteLine) const
{
    QString text = m_context.store.extractNOTErecord(noteLine);
    // Notes are translated with the current NOTE dictionary book, without a sex.
    if (const Tbook *book = globals().NOTEdictionaries.currentBook(); book && book->translate)
        text = book->Xlate(text);
    return text;
}

QString Treport::sourceText(int sourceRecord, bool lineBreaks, const QString &page) const
{
    QString text = m_context.store.selectiveSOURCErecord(sourceRecord, globals().SOURCEtags);
    if (!page.isEmpty()) {
        // The cited page follows the title ("Register of Delft, folio 38"); without a title shown it
        // closes the text.
        // An empty tag list shows every line, the title among them without a label.
        const QStringList &tags = globals().SOURCEtags;
        const QStringList titleTag = tags.isEmpty() ? QStringList{QStringLiteral("TITL=")}
                                                    : tags.filter(QRegularExpression(QStringLiteral("^TITL(=|$)"),
                                                                                     QRegularExpression::CaseInsensitiveOption));
        const QString title = titleTag.isEmpty() ? QString() : m_context.store.selectiveSOURCErecord(sourceRecord, titleTag);
        // When the title is not found in the selected text, the page is appended on a new line of
        // its own. The final replacement below turns that into "; " or a line break.
        const qsizetype at = title.isEmpty() ? -1 : text.indexOf(title);
        if (at >= 0)
            text.insert(at + title.size(), QStringLiteral(", ") + page);
        else
            text += (text.isEmpty() ? QString() : QStringLiteral("\r\n")) + page;
    }
    // The HTML conversion escapes the text before the line breaks become br() mark-up, which would
    // otherwise be escaped too.
    if (HTMLstyle())
        text = convertForHtml(text);
    // Inline, the selected lines ("Title: ...", "Published: ...") are kept apart by "; ", which
    // reads better than the run-on a plain blank gives.
    return text.replace(QLatin1String("\r\n"), lineBreaks ? br() : QStringLiteral("; ")).trimmed();
}

QString Treport::showNOTE(const Tindividual *person)
{
    if (!person || !(includeItems() & ReportItems::notes))
        return QString();
    const int line = firstNoteLine(m_context.store, person->GedcomIndex);
    if (line <= 0)
        return QString();
    QString text = noteText(line).trimmed();
    if (text.isEmpty())
        return QString();
    // Endnotes are used only in HTML and when a list is given. addEntry's zero-based result plus
    // one is the number that References() gives the "NOTE" anchor of the same entry.
    if (NOTEasEndnote() && HTMLstyle() && noteEndnotes()) {
        const int location = m_context.store.extractNOTElocation(line);
        const QString n = QString::number(noteEndnotes()->addEntry(location, person->ID, line) + 1);
        return QStringLiteral("<sup>") + anchor(QStringLiteral("#NOTE") + n, QStringLiteral("note:") + n, u'(' + n + u')')
               + QStringLiteral("</sup>");
    }
    const int treatment = notesTreatment();
    // With treatment 1, an 80-character note keeps its first 50 characters plus "...". With
    // treatment 2 it is cut after its first full stop. When it has none, it keeps its whole text
    // but still gains "...".
    if (text.size() > noteCut && (treatment == 1 || treatment == 2)) {
        if (treatment == 1) {
            text = text.left(noteCut);
        } else if (const qsizetype stop = text.indexOf(u'.'); stop >= 0) {
            text = text.left(stop + 1);
        }
        text += QStringLiteral("...");
        // The message links the person's ID so the cut note can be found.
        if (globals().NOTEtruncReport && m_context.messages)
            m_context.messages->add(QStringLiteral("<a href=\"") + HtmlEscape::text(person->ID) + QStringLiteral("\">")
                                        + HtmlEscape::text(person->ID) + QStringLiteral("</a> : ")
                                        + m_context.ui.getValue(QStringLiteral("NotesFieldTruncated")),
                                    false, m_context.runNumber);
    }
    const bool newLine = globals().NOTEonNewLine;
    if (HTMLstyle())
        text = convertForHtml(text);
    text.replace(QLatin1String("\r\n"), newLine ? br() : QStringLiteral(" - "));
    // The escaped NOTEphrase wraps the already converted note at its "%". Without a "%" the note
    // stands alone.
    const QString phrase = globals().NOTEphrase.contains(u'%')
                               ? m_context.rules.substitutePlaceholder(esc(globals().NOTEphrase), QStringLiteral("%"), text)
                               : text;
    return (newLine ? br() : QStringLiteral(" ")) + dark(phrase);
}

QString Treport::showSOURCE(int sourceLine)
{
    if (sourceLine < 0 || !(includeItems() & ReportItems::sources))
        return QString();
    const int record = m_context.store.extractSOURlocation(sourceLine);
    if (record < 0)
        return QString();
    // Unlike notes, source endnotes are not conditioned on HTML style here. The number is shown in
    // curly braces and links to the "SOURCE" anchor.
    if (SOURCEasEndnote() && sourceEndnotes()) {
        const QString n = QString::number(sourceEndnotes()->addEntry(record, QString(), sourceLine) + 1);
        return QStringLiteral("<sup>") + anchor(QStringLiteral("#SOURCE") + n, QStringLiteral("source:") + n, u'{' + n + u'}')
               + QStringLiteral("</sup>");
    }
    // The citation's PAGE, with its continuation lines, is fitted after the source title by
    // sourceText.
    const QString text = sourceText(record, false, m_context.store.getTagCONT(sourceLine, u"PAGE").trimmed());
    if (text.isEmpty())
        return QString();
    const QString phrase = esc(globals().SOURCEphrase);
    // The leading blank separates the citation from the sentence it follows.
    return u' ' + dark(phrase.contains(u'%') ? m_context.rules.substitutePlaceholder(phrase, QStringLiteral("%"), text) : text);
}

QString Treport::References() const
{
    const TendnoteList *notes = noteEndnotes();
    const TendnoteList *sources = sourceEndnotes();
    const bool anyNotes = notes && !notes->isEmpty();
    const bool anySources = sources && !sources->isEmpty();
    if (!anyNotes && !anySources)
        return QString();
    // Each section heading opens a table whose rows follow. The caller closes the table after the
    // last row.
    const auto heading = [](const QString &title) {
        return QStringLiteral("<table><tr><td colspan=2><font color=maroon>") + HtmlEscape::text(title)
               + QStringLiteral("</font>");
    };
    QString result = QStringLiteral("<HR>");
    if (anyNotes) {
        result += heading(globals().NOTEsection);
        for (int i = 0; i < notes->count(); ++i) {
            const TendnoteEntry &entry = notes->entry(i);
            const QString n = QString::number(i + 1);
            // The number i + 1 matches the "#NOTE" link that showNOTE returned for the same entry.
            result += QStringLiteral("<tr><td valign=top><a name=\"NOTE") + n + QStringLiteral("\">") + n + nbsp(2)
                      + QStringLiteral("</a><td>") + convertForHtml(noteText(entry.citingLine));
            if (!entry.referees.isEmpty()) {
                QStringList links;
                // Each referee ID becomes a link to an in-page anchor of that name.
                for (const QString &referee : entry.referees) {
                    const QString id = HtmlEscape::text(referee);
                    links << QStringLiteral("<a href=\"#") + id + QStringLiteral("\">") + id + QStringLiteral("</a>");
                }
                result += QStringLiteral(" [") + links.join(QStringLiteral(", ")) + u']';
            }
        }
        result += QStringLiteral("</table>");
    }
    if (anySources) {
        result += heading(globals().SOURCEsection);
        for (int i = 0; i < sources->count(); ++i) {
            const QString n = QString::number(i + 1);
            result += QStringLiteral("<tr><td valign=top><a name=\"SOURCE") + n + QStringLiteral("\">") + n + nbsp(2)
                      + QStringLiteral("</a><td>") + sourceText(sources->entry(i).gedcomIndex, true);
        }
        result += QStringLiteral("</table>");
    }
    return result;
}
