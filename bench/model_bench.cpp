// Person lookups by ID while the list is sorted by name, and the sorts themselves, for a large
// generated person list. Figures are ratios to a plain hash lookup measured in the same run.
#include "model/individual_list.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

// The person count comes from the first argument, or is 200,000 without one; QString::toInt gives
// 0 for text that is not a number.
int main(int argc, char **argv)
{
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    const QStringList surnames = {"Smith", "de Vries", "Jansen", "Müller", "Bakker", "van Dijk", "Ødegaard", "Brown"};
    QRandomGenerator random(42);
    TindividualList persons;
    QStringList ids;
    for (int i = 0; i < n; ++i) {
        // The random prefix below n * 10 scatters the IDs so they are not added in ascending
        // order; for example, prefix 4512 and index 7 give "I45127".
        auto *p = new Tindividual(QStringLiteral("I%1").arg(random.bounded(n * 10)) + QString::number(i));
        p->name.surname = surnames[random.bounded(surnames.size())];
        p->name.givenNames = QStringLiteral("Given") + QString::number(random.bounded(1000));
        // Birth years fall in 1700 to 1999, since bounded(300) returns 0 to 299.
        p->LestBirthYr = qint16(1700 + random.bounded(300));
        ids << p->ID;
        persons.add(p);
    }

    QElapsedTimer t;
    t.start();
    // The name sort is timed first, so the lookups below run on a list ordered by name rather than
    // by ID.
    persons.SortNAMEwise();
    const qint64 sortName = t.nsecsElapsed();
    persons.releaseOrder();

    // A plain QHash over the same IDs and pointers is the baseline that every printed ratio
    // divides by.
    QHash<QString, Tindividual *> baseline;
    for (Tindividual *p : persons)
        baseline.insert(p->ID, p);
    t.restart();
    // The hash adds each pointer and Retrieve subtracts one; when both find the same person for
    // every ID, the printed sum is 0, and printing it gives the loops a visible result.
    qintptr sum = 0;
    for (const QString &id : ids)
        sum += qintptr(baseline.value(id));
    const qint64 hashTime = t.nsecsElapsed();

    t.restart();
    for (const QString &id : ids)
        sum -= qintptr(persons.Retrieve(id));
    const qint64 retrieveTime = t.nsecsElapsed();

    t.restart();
    qint64 positions = 0;
    for (const QString &id : ids)
        positions += persons.RetrieveIndex(id);
    const qint64 retrieveIndexTime = t.nsecsElapsed();

    t.restart();
    // The ID sort is timed last, after all lookups, so it starts from the name order.
    persons.SortIDwise();
    const qint64 sortID = t.nsecsElapsed();

    std::printf("persons: %d (check %lld %lld)\n", n, static_cast<long long>(sum), static_cast<long long>(positions));
    std::printf("plain hash lookups of all IDs: %.1f ms (baseline 1.0)\n", hashTime / 1e6);
    std::printf("Retrieve of all IDs, sorted by name: %.1f ms (%.2f x baseline)\n", retrieveTime / 1e6,
                double(retrieveTime) / double(hashTime));
    std::printf("RetrieveIndex of all IDs, sorted by name: %.1f ms (%.2f x baseline)\n", retrieveIndexTime / 1e6,
                double(retrieveIndexTime) / double(hashTime));
    std::printf("SortNAMEwise: %.1f ms (%.1f x baseline)\n", sortName / 1e6, double(sortName) / double(hashTime));
    std::printf("SortIDwise: %.1f ms (%.1f x baseline)\n", sortID / 1e6, double(sortID) / double(hashTime));
    return 0;
}
