#pragma once
// Dates after today: one row per such event of a person or a family; the person, or both partners,
// are left out of the later date checks.
#include <QDate>

struct CheckContext;
class TlifeSpanList;
class TcheckReport;
struct RdateRecord;

namespace FutureDateCheck {

// A date read without error that has a later year than `today`, or the same year and a later
// month, or the same month and a later day. Years before the common era are never in the future.
bool isAfter(const RdateRecord &date, const QDate &today);
// With `checkFUTUREdates`. Returns the rows that are not known errors.
int run(const CheckContext &p, TlifeSpanList &spans, TcheckReport &report, const QDate &today = QDate::currentDate());

} // namespace FutureDateCheck
