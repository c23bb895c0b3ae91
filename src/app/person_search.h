#pragma once
// What the search window finds for a query: persons by name (with a second spelling for "ae",
// "oe", "ue"), persons and families by ID, persons by the size of their tree ("?": the number of
// distinct persons in it), and persons whose parents are blood relatives ("&"). Also the
// favourites the window starts with.
#include <QList>
#include <QString>

class TindividualList;
class TfamilyList;
struct Tfavourite;

namespace PersonSearch {

enum class Kind { name, id, treeSize, relatedParents };

struct Result {
    QString id;
    QString text;
    bool family = false; // the ID names a family (ID search only)
};

struct Outcome {
    QString query; // lower case
    Kind kind = Kind::name;
    QList<Result> results;
};

// "name", "id", "treeSize", "relatedParents".
QString kindName(Kind kind);
Kind kindOf(const QString &query);
// Runs the query. `ancestorTrees` chooses the tree the "?" search measures: the ancestors (when
// the current tableau is an ancestor chart) or the descendants.
Outcome run(const QString &query, const TindividualList &persons, const TfamilyList &families, bool ancestorTrees);
// The favourite persons that exist, in the order of the list, shown by their sort names.
QList<Result> favourites(const QList<Tfavourite> &list, const TindividualList &persons);
// A text for matching: accents removed and lower case; characters outside Latin-1 only lowered.
QString fold(const QString &text);

} // namespace PersonSearch
