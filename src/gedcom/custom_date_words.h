#pragma once
// The custom month names and qualifier words of the date interpreter as the "Gedcom interpretation"
// window edits them: one multi-line text per code, holding the names that stand for that code.
#include "foundation/string_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace CustomDateWords {

// The codes that have a field: the twelve month codes, and the qualifiers in the window's order
// "ABT", "AFT", "BEF", "BET", "AND", "BC", "CAL", "EST" (AD has none).
const QStringList &monthCodes();
const QStringList &qualifierCodes();

// The names of the NAME=CODE lines of `list` whose code is `code` (compared without regard to
// case), one per line, in list order.
QString namesText(const StringList &list, const QString &code);

// Rebuilds `list` from one text per code: every non-empty line, trimmed and in capitals, + "=" + the
// code. Lines of the old list whose code has no text here are kept after them, so that entries
// the window cannot show are not lost.
void rebuild(StringList &list, const QList<std::pair<QString, QString>> &textPerCode);

} // namespace CustomDateWords
