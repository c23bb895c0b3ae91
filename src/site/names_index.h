#pragma once
// The names index of a chart's web site and its GENDEX file, from the names the text page
// mentioned: each name once (its own entry first), namesakes told apart by their life-span years,
// placeholder names ("NN") left out. A hidden person gives no dates or places, and no line at all
// when the privacy rules hide the name.
#include "report/privacy_rules.h"

#include <QList>
#include <QString>
#include <QStringList>

class Tindividual;
class TnameList;
class Treport;

struct TindexEntry {
    Tindividual *principal = nullptr; // the person named
    Tindividual *reference = nullptr; // whose entry names it
    int Pnr = 0, generation = 0;
    bool showYears = false;
};

namespace NamesIndex {

// The entries of the index in their order (the list's numbers must be assigned first).
QList<TindexEntry> entries(const TnameList &names, const Privacy::Rules &rules);
// The index lines: links into the text page, surname in bold. `report` gives the life-span years.
QStringList lines(const QList<TindexEntry> &entries, const QString &textFile, int hyperlinkStyle, bool paragraphStyle,
                  const Treport &report);
// The GENDEX lines after the header: textFile#ID|SURNAME|given /SURNAME/|birth|place|death|place|
QStringList gendex(const QList<TindexEntry> &entries, const QString &textFile, int hyperlinkStyle,
                   const Privacy::Rules &rules);
// The GENDEX file name beside the names file ("KQnamesPC.htm" gives "KQgendexPC.txt").
QString gendexName(const QString &namesFile);

} // namespace NamesIndex
