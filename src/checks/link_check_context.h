#pragma once
// What the link checks share while they run: the program, the report, the spans (to exclude
// persons from the date checks), the removed families, and the current check number with its
// tick-box counter.
#include "checks/error_list.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct CheckContext;
class TcheckReport;
class Tfamily;
class Tindividual;
class TlifeSpanList;
class TremovedFamilies;

struct LinkCheckContext {
    const CheckContext &p;
    TcheckReport &report;
    TlifeSpanList &spans;
    TremovedFamilies &removed;
    int check = 0;
    int serial = 0;
    int found = 0; // findings not known, over all checks so far
    // The persons with two or more child links, in list order, as the persons' walk left them
    // (`severalChildLinksNoted`): checks 12 and 13 look at no others, and no check between gives a
    // person a second link.
    std::vector<Tindividual *> severalChildLinks = {};
    bool severalChildLinksNoted = false;

    // A new check: its number, and the tick boxes counted from 0.
    void start(int number);
    TickBox tick(const QString &id);
    QString text(const char *key) const;
    // Columns appended to a row's cells in UTF-8 (TerrorList::addUtf8Row), each opened with
    // "<td>" and left open as addRow does after a tick box: one-row tables "INDI" + person cell and
    // "FAM" + family cell, and `text` as a maroon note.
    void personTable(QByteArray &cells, const Tindividual &person) const;
    void personTable(ByteWriter &cells, const Tindividual &person) const;
    void familyTable(QByteArray &cells, const Tfamily &family) const;
    void familyTable(ByteWriter &cells, const Tfamily &family) const;
    // A row of `rows` opened by `tick`: the family's table and then the person's (the checks that
    // find thousands).
    void addFamilyAndPerson(TerrorList &rows, const TickBox &tick, const Tfamily &family, const Tindividual &person);
    static QByteArray noteColumn(const QString &text);
    QString personCell(const Tindividual &person) const;
    void exclude(const Tindividual *person);
    // severalChildLinks, looked up in all persons when the persons' walk did not note them.
    const std::vector<Tindividual *> &withSeveralChildLinks();
    // Hands a non-empty list to the report under the UI text `titleKey`, adding to `found`.
    void flush(TerrorList &rows, int limit, const char *titleKey);
};

namespace LinkChecks {

// Check 12: adoptions recorded as two one-parent families of a couple.
void adoptionsByCouples(LinkCheckContext &c);
// Check 13: one birth family per person; other links become adoptions.
void birthFamilies(LinkCheckContext &c);

} // namespace LinkChecks
