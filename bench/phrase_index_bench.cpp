// Benchmark of the FAM situations. For each file it prints the time of the whole open and the time
// to choose the situation of every family (what the idle work does after an open) and to word the
// FOCUS phrase of every family for both sexes, each as a ratio to the open. The English conditional
// phrases are in force. Without files it generates a file of 100,000 persons.
//
//   phrase_index_bench [FILE...]
#include "gedcom_generator.h"

#include "model/family_list.h"
#include "report/fam_situation_list.h"

#include "timed_open.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void measure(const QString &path)
{
    TimedOpen opened(path);
    if (!opened.ok())
        return;
    Program &p = opened.program();
    if (!opened.takeReportLanguage())
        return;
    const double open = double(qMax<qint64>(opened.openNs, 1));
    QElapsedTimer t;
    t.start();
    int unmatched = 0;
    for (Tfamily *family : p.families)
        unmatched += p.famSituations.recalcPhraseIndex(family) < 0;
    const qint64 indices = t.nsecsElapsed();
    t.restart();
    qsizetype characters = 0;
    for (Tfamily *family : p.families)
        characters += p.famSituations.showCurrentPhrase(QStringLiteral("M"), *family, false).size()
                    + p.famSituations.showCurrentPhrase(QStringLiteral("F"), *family, false).size();
    const qint64 phrases = t.nsecsElapsed();
    std::printf("%-24s %8d families  open %9.1f ms  phrase indices %8.1f ms (%.3f x open)  "
                "FOCUS phrases %8.1f ms (%.3f x open)  unmatched %d, %lld characters\n",
                qPrintable(QFileInfo(path).fileName()), p.families.count(), open / 1e6, indices / 1e6,
                double(indices) / open, phrases / 1e6, double(phrases) / open, unmatched, qint64(characters));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    QTemporaryDir generated;
    if (files.isEmpty()) {
        for (int persons : {100000}) {
            const QString path = generated.filePath(QStringLiteral("generated-%1.ged").arg(persons));
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly))
                return 1;
            GedcomGenerator::Options options;
            options.persons = persons;
            GedcomGenerator::write(out, options);
            files << path;
        }
    }
    for (const QString &file : files)
        measure(file);
    return 0;
}
