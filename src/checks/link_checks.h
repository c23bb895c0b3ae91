#pragma once
// The link checks: the cross-references between persons and families (child links, family lists,
// children, partners, sexes, adoptions and birth families), each finding one row of its check's
// list. Every check repairs the model in memory so that what is built afterwards sees a consistent
// family structure; the GEDCOM file is never changed.
struct CheckContext;
class TcheckReport;
class TlifeSpanList;
class TremovedFamilies;

namespace LinkChecks {

// Runs checks 1 to 13 in order (each switched by its setting) and hands their lists to `report`.
// Persons whose data cannot be trusted are excluded from the date checks through `spans`; removed
// families go to `removed`. Returns the number of findings that are not known errors.
int run(const CheckContext &p, TcheckReport &report, TlifeSpanList &spans, TremovedFamilies &removed);

} // namespace LinkChecks
