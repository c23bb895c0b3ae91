// Benchmark of the duplicate persons: a generated file (100,000 persons by default) with duplicate
// records planted in it, each a copy of a person of the file (name, sex, birth and death) on its
// own or with copies of the person's parents. It prints how many of the planted duplicates the
// checks suggest (as `tellavine-cli duplicates` lists them) and the time to make the merge
// instructions of every suggested pair, in all and per pair, as a multiple of the whole open.
//
//   duplicates_bench [--persons N] [--planted K]
#include "gedcom_generator.h"

#include "app/duplicate_pages.h"
#include "checks/check_run.h"

#include "timed_open.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>

namespace {

// The lines of each record of `text` by its ID, and the records in file order.
struct Records {
    QHash<QString, QStringList> byId;
    QStringList order;
};

Records splitRecords(const QString &text)
{
    Records r;
    QString id;
    static const QRegularExpression head(QStringLiteral("^0 @([^@]+)@ "));
    for (const QString &line : text.split(QLatin1String("\r\n"))) {
        if (line.startsWith(u'0')) {
            const QRegularExpressionMatch m = head.match(line);
            id = m.hasMatch() ? m.captured(1) : QString();
            if (!id.isEmpty())
                r.order << id;
        }
        if (!id.isEmpty())
            r.byId[id] << line;
    }
    return r;
}

// The name, sex, birth and death lines of a person's record (with their level-2 lines).
QStringList identity(const QStringList &record)
{
    QStringList kept;
    bool taking = false;
    for (const QString &line : record.mid(1)) {
        if (line.startsWith(QLatin1String("1 "))) {
            taking = line.startsWith(QLatin1String("1 NAME")) || line.startsWith(QLatin1String("1 SEX"))
                || line.startsWith(QLatin1String("1 BIRT")) || line.startsWith(QLatin1String("1 DEAT"));
        } else if (!line.startsWith(QLatin1String("2 "))) {
            taking = false; // deeper lines (a source's page) stay out
        }
        if (taking && !line.startsWith(QLatin1String("2 SOUR")))
            kept << line;
    }
    return kept;
}

QString valueOf(const QStringList &record, const QString &tag)
{
    for (const QString &line : record)
        if (line.startsWith(tag))
            return line.mid(tag.size()).remove(u'@').trimmed();
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int persons = 100000, planted = 500;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--persons"))
            persons = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--planted"))
            planted = args[i + 1].toInt();
    }
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        GedcomGenerator::Options options;
        options.persons = persons;
        GedcomGenerator::write(buffer, options);
    }
    const Records records = splitRecords(QString::fromUtf8(bytes));
    // The persons with a birth and a death, spread over the file; every other one with its parents.
    QStringList candidates;
    for (const QString &id : records.order) {
        const QStringList &r = records.byId[id];
        if (r.first().endsWith(QLatin1String(" INDI")) && r.contains(QLatin1String("1 DEAT")) && r.contains(QLatin1String("1 BIRT")))
            candidates << id;
    }
    QStringList extra;
    QHash<QString, QString> originals; // planted copy (a person or a parent) -> the person it copies
    QHash<QString, int> plantedNumber; // planted copy -> the number of its planted group
    const int step = qMax(1, int(candidates.size() / qMax(1, planted)));
    for (int k = 0; k < planted && k * step < candidates.size(); ++k) {
        const QString id = candidates[k * step];
        const QString copy = QStringLiteral("D%1").arg(k + 1);
        originals.insert(copy, id);
        plantedNumber.insert(copy, k + 1);
        extra << QStringLiteral("0 @%1@ INDI").arg(copy) << identity(records.byId[id]);
        const QStringList birthFamily = records.byId.value(valueOf(records.byId[id], QStringLiteral("1 FAMC")));
        if (k % 2 == 1 && !birthFamily.isEmpty()) {
            extra << QStringLiteral("1 FAMC @DF%1@").arg(k + 1);
            QStringList family{QStringLiteral("0 @DF%1@ FAM").arg(k + 1)};
            for (const char *role : {"HUSB", "WIFE"}) {
                const QString parent = valueOf(birthFamily, QStringLiteral("1 %1 ").arg(QLatin1String(role)));
                if (parent.isEmpty())
                    continue;
                const QString parentCopy = QStringLiteral("DP%1%2").arg(k + 1).arg(QLatin1String(role));
                originals.insert(parentCopy, parent);
                plantedNumber.insert(parentCopy, k + 1);
                extra << QStringLiteral("0 @%1@ INDI").arg(parentCopy) << identity(records.byId[parent])
                      << QStringLiteral("1 FAMS @DF%1@").arg(k + 1);
                family << QStringLiteral("1 %1 @%2@").arg(QLatin1String(role), parentCopy);
            }
            extra << family << QStringLiteral("1 CHIL @%1@").arg(copy);
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("planted.ged"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        QByteArray body = bytes;
        body.chop(QByteArray("0 TRLR\r\n").size());
        out.write(body + extra.join(QLatin1String("\r\n")).toUtf8() + "\r\n0 TRLR\r\n");
    }

    TimedOpen opened(path);
    if (!opened.ok() || !opened.takeReportLanguage())
        return 1;
    Program &p = opened.program();
    const QList<DuplicateSuggestion> &pairs = p.lastCheckRun.duplicates;
    // A planted group counts as named when a suggestion pairs one of its copies with the person it
    // copies; a suggestion that pairs a copy with another person (a namesake born and dying in the
    // same years) or pairs two persons of the generated file counts apart.
    QSet<int> named;
    int right = 0, namesakes = 0, others = 0;
    for (const DuplicateSuggestion &s : pairs) {
        if (originals.value(s.first) == s.second || originals.value(s.second) == s.first) {
            ++right;
            named.insert(plantedNumber.value(originals.contains(s.first) ? s.first : s.second));
        } else if (originals.contains(s.first) || originals.contains(s.second)) {
            ++namesakes;
        } else {
            ++others;
        }
    }
    const int groups = int(QSet<int>(plantedNumber.begin(), plantedNumber.end()).size());
    QElapsedTimer t;
    t.start();
    qint64 characters = 0;
    int errors = 0;
    for (const DuplicateSuggestion &s : pairs) {
        const QString page = duplicateInstructionsPage(p, s.first, s.second);
        errors += page == QLatin1String("Error");
        characters += page.size();
    }
    const qint64 pagesNs = t.nsecsElapsed();
    const double open = double(qMax<qint64>(opened.openNs, 1));
    std::printf("%d persons, %d islands; %d planted duplicates (%d copied persons, alone or with their parents)\n",
                p.persons.count(), p.lastCheckRun.islands, groups, int(originals.size()));
    std::printf("suggested pairs %lld: %d pair a copy with its original (%d of the %d planted duplicates named), "
                "%d a copy with a namesake, %d two persons of the generated file\n",
                static_cast<long long>(pairs.size()), right, int(named.size()), groups, namesakes, others);
    std::printf("open %.1f ms; instructions of every suggested pair %.1f ms (%.3f x open), %.2f ms per pair, "
                "%lld characters%s\n",
                opened.openNs / 1e6, pagesNs / 1e6, pagesNs / open, pairs.isEmpty() ? 0.0 : pagesNs / 1e6 / double(pairs.size()),
                static_cast<long long>(characters), errors ? " (some pages read Error)" : "");
    return 0;
}
