#pragma once
// Field references in family phrases: "@MARR.DATE.YEAR", "@DIV.SUMM", "@MARR.PLAC". Filling replaces
// each by the field's value; a reference without a value is removed together with the brackets that
// touch it, so "[since @MARR.DATE.YEAR]" vanishes whole when the marriage has no date.
#include <QString>

#include <functional>

namespace FieldReferences {

// The value of one reference (the text after "@", e.g. "MARR.DATE.YEAR"); false when it has none.
using Resolver = std::function<bool(const QString &reference, QString &value)>;

// Fills every reference from left to right. The text is scanned forward only: a value holding "@"
// is not read again, and an "@" not followed by a tag name stays as it is.
QString fill(const QString &phrase, const Resolver &resolve);
// Removes every reference (the phrase without details).
QString removeAll(const QString &phrase);

// Removes the reference spanning [at, end) by the bracket rule; `resume` is where the scan goes on.
QString removeReference(const QString &text, qsizetype at, qsizetype end, qsizetype &resume);

} // namespace FieldReferences
