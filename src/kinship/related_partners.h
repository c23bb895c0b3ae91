#pragma once
// Marks every family whose partners are blood relatives: they share an ancestor, or one descends
// from the other, at any depth and through fathers as well as mothers. Runs after every GEDCOM
// read. Families without two partners are unrelated.
class TindividualList;
class TfamilyList;

void EstablishPartnerRelations(TindividualList &persons, TfamilyList &families);
