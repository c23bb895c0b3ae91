#pragma once
// The small text operations every report sentence goes through: choosing the male or female form
// of a phrase, resolving its optional "{...}" part, and capitalising, finishing and tidying a
// sentence.
#include <QString>

class TlanguageXlator;

namespace ReportText {

// The male form (before the first "/") or the female form (after it), trimmed. A phrase without
// "/" is a male form alone: its female form is empty.
QString genderForm(const QString &phrase, bool male);
// A phrase written without a female form ("born @" where "{he was }born @/{she was }born @" is meant).
bool lacksFemaleForm(const QString &phrase);
// The first part between `open` and `close`: kept without its delimiters when `keep`, otherwise
// removed and the texts either side joined with one blank through the language rules. An `open`
// without `close` runs to the end of the text.
QString resolveOptionalPart(const QString &text, QChar open, QChar close, bool keep, const TlanguageXlator &rules);
// First character in capitals; "Ij" becomes "IJ". A leading relation number "(2) " is passed over.
QString capitalise(const QString &text);
// Capitalised, without trailing control characters and blanks, ending with "." (unless empty).
QString finishSentence(const QString &text);
// No trailing blanks, no ", ," or ",,", and neither a leading nor a trailing comma.
QString cleanCommas(const QString &text);
// Every "  " made one blank.
QString singleBlanks(QString text);
// a + separator + b, or the non-empty one alone; a blank separator joins through the language rules.
QString joinTwo(const QString &a, const QString &separator, const QString &b, const TlanguageXlator &rules);

} // namespace ReportText
