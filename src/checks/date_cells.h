#pragma once
// The cells the date checks build their rows from: dates with a maroon label before them, and
// intervals in years or months.
#include "gedcom/date_record.h"

#include <QString>

struct CheckContext;
class Tindividual;
class Tfamily;
struct ReventData;

namespace DateCells {

// The date's text as written, escaped; "?" without one.
QString dateText(const ReventData *event);
// A maroon label cell (UI text `labelKey`, or the key itself when it is "FAMS" or "?") followed
// by a cell with `text` as it stands.
QString labelled(const CheckContext &p, const QString &labelKey, const QString &text);
// The same with the date of `event`.
QString labelledDate(const CheckContext &p, const char *labelKey, const ReventData *event);
// "Born" with the birth date, else "Baptised" with the baptism date, else "?" twice.
QString bornCell(const CheckContext &p, const Tindividual &person);
// "Died" with the death date, else "Buried" with the burial date, else "?" twice.
QString diedCell(const CheckContext &p, const Tindividual &person);
// `years` in maroon with the word "years" when above 0 or below -2, otherwise "???" in maroon.
QString yearsCell(const CheckContext &p, qint64 years);
// `months` in maroon with the word "months".
QString monthsCell(const CheckContext &p, qint64 months);
// The year of an event's date; 0 without one.
int yearOf(const ReventData *event);
// The date record of an event; nullptr without one.
const RdateRecord *dateOf(const ReventData *event);

} // namespace DateCells
