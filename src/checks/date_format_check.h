#pragma once
// Dates the date interpreter could not read: one row per such event of a person (birth, baptism,
// death, burial) or a family (start, end). The person, or both partners, are left out of the
// later date checks.
struct CheckContext;
class TlifeSpanList;
class TcheckReport;

namespace DateFormatCheck {

// With `checkDATEformats`; dates holding one of the `explicitDateFormats` texts are passed over
// when `suppressDATEformatExplicit` is set. Returns the rows that are not known errors.
int run(const CheckContext &p, TlifeSpanList &spans, TcheckReport &report);

} // namespace DateFormatCheck
