#pragma once
// GEDCOM records for small test families given as (family, husband, wife, children) rows.
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

struct Fam {
    const char *id, *husband, *wife; // "" for no partner
    std::vector<const char *> children;
};

// The records of the families, persons first; a person's child links follow the order of the
// rows (its first one names its father and mother). `reversed` writes every record list backwards.
inline QString familyRecords(const std::vector<Fam> &fams, bool reversed = false)
{
    QMap<QString, QStringList> personLines;
    auto person = [&](const char *id) -> QStringList & {
        QStringList &lines = personLines[QLatin1String(id)];
        if (lines.isEmpty())
            lines << QStringLiteral("0 @%1@ INDI").arg(QLatin1String(id)) << QStringLiteral("1 NAME %1 /X/").arg(QLatin1String(id));
        return lines;
    };
    QStringList famRecords;
    for (const Fam &f : fams) {
        QStringList lines{QStringLiteral("0 @%1@ FAM").arg(QLatin1String(f.id))};
        if (*f.husband) {
            lines << QStringLiteral("1 HUSB @%1@").arg(QLatin1String(f.husband));
            person(f.husband) << QStringLiteral("1 FAMS @%1@").arg(QLatin1String(f.id));
        }
        if (*f.wife) {
            lines << QStringLiteral("1 WIFE @%1@").arg(QLatin1String(f.wife));
            person(f.wife) << QStringLiteral("1 FAMS @%1@").arg(QLatin1String(f.id));
        }
        for (const char *c : f.children) {
            lines << QStringLiteral("1 CHIL @%1@").arg(QLatin1String(c));
            person(c) << QStringLiteral("1 FAMC @%1@").arg(QLatin1String(f.id));
        }
        famRecords << lines.join(QLatin1Char('\n'));
    }
    QStringList all;
    for (const QStringList &lines : personLines)
        all << lines.join(QLatin1Char('\n'));
    all << famRecords;
    if (reversed)
        std::reverse(all.begin(), all.end());
    return all.join(QLatin1Char('\n'));
}
