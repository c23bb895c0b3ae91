#pragma once
// Whether one date may lie before another, as the family end data asks it. A plain comparison of
// the earliest moment the first date allows with the latest moment the second allows; it answers
// yes whenever either date is unusable (not read correctly, or without a year).
#include "gedcom/date_record.h"

namespace DateOrder {

bool mayLieBefore(const RdateRecord &first, const RdateRecord &second);

} // namespace DateOrder
