#pragma once
// The IDs of the links read from a file (FAMC, FAMS, CHIL), held only until the links are made.
// Each ID's characters are copied into large blocks here and the link holds a string over them
// (QString::fromRawData): reading a link costs no allocation and no lookup of its own. Making the
// links gives each link its record's own ID when the texts are equal (one copy for both) or a copy
// of its own (GedcomModel::BuildFamilyConnections and BuildPersonConnections); only after both, or
// once the persons and families that hold such strings are gone, may the blocks be released.
#include "gedcom/store_line_view.h"

#include <QString>

#include <memory>
#include <vector>

class LinkIdScratch {
public:
    // A string over a copy of `id` in the blocks; an empty ID gives the string toString() gives.
    QString hold(StoreLineView id);
    void release();

private:
    char16_t *room(qsizetype n);

    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    char16_t *m_free = nullptr;
    qsizetype m_left = 0; // characters free at m_free
};
