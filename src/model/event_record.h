#pragma once
// The record of one dated event (birth, baptism, death, burial of a person; start or end of a
// family) as filled from its line in the store. Persons and families hold theirs directly.
#include "gedcom/date_record.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <memory>

struct ReventData final {
    RdateRecord date;
    QString place;      // value of the event's PLAC line; empty when none
    qint32 source = -1; // store index of the event's first SOUR line; -1 when none
    qint32 calcNr = 0;  // 1 once filled

    // A file holds two or three of these a person: they are made in large blocks instead of one
    // heap allocation each (see object_blocks.h).
    static void *operator new(std::size_t size);
    static void operator delete(void *record, std::size_t size) noexcept;
};
// An event record has one owner (its person or family), so no shared count is kept per record.
using PeventData = std::unique_ptr<ReventData>;
