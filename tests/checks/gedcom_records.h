#pragma once
// Short-hand for the INDI and FAM records of check tests.
#include "app/program.h"

#include <QString>
#include <QStringList>

namespace GedcomRecords {

// Events as "TAG date" ("BIRT 1 JAN 1850", "DEAT"); a "+" line adds a level-2 line to the event
// before it ("+TYPE STILLBORN"). Links as "FAMS F1" or "FAMC F2".
inline QString events(const QStringList &list)
{
    QString s;
    for (const QString &e : list) {
        if (e.startsWith(QLatin1Char('+'))) {
            s += QLatin1String("\n2 ") + e.mid(1);
            continue;
        }
        const qsizetype blank = e.indexOf(QLatin1Char(' '));
        s += QLatin1String("\n1 ") + e.left(blank);
        if (blank > 0)
            s += QLatin1String("\n2 DATE ") + e.mid(blank + 1);
    }
    return s;
}

inline QString person(const QString &id, const QStringList &eventList, const QStringList &links = {},
                      const QString &name = QString())
{
    QString s = QLatin1String("0 @") + id + QLatin1String("@ INDI\n1 NAME ")
        + (name.isEmpty() ? QLatin1String("Ann ") + id + QLatin1String(" /Test/") : name) + events(eventList);
    for (const QString &l : links)
        s += QLatin1String("\n1 ") + l.section(QLatin1Char(' '), 0, 0) + QLatin1String(" @")
            + l.section(QLatin1Char(' '), 1) + QLatin1Char('@');
    return s;
}

// `husband` or `wife` empty: none.
inline QString family(const QString &id, const QString &husband, const QString &wife, const QStringList &children = {},
                      const QStringList &eventList = {})
{
    QString s = QLatin1String("0 @") + id + QLatin1String("@ FAM");
    if (!husband.isEmpty())
        s += QLatin1String("\n1 HUSB @") + husband + QLatin1Char('@');
    if (!wife.isEmpty())
        s += QLatin1String("\n1 WIFE @") + wife + QLatin1Char('@');
    for (const QString &c : children)
        s += QLatin1String("\n1 CHIL @") + c + QLatin1Char('@');
    return s + events(eventList);
}

// The tick-box names of the list titled by UI text `titleKey` in the last check run.
inline QStringList findings(const Program &p, const char *titleKey)
{
    const QString title = p.uiText(QLatin1String(titleKey));
    for (const CheckFindings &c : p.lastCheckRun.checks)
        if (c.title == title)
            return c.tickNames;
    return {};
}

} // namespace GedcomRecords
