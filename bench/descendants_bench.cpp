// Building, laying out and writing the web site of the descendant charts: the descendant chart and
// the descendant timelines of a founder with 10,000 and 100,000 descendants in generated files
// (every descendant marries a spouse from outside the family; couples have three children; every
// person has a birth year, most a death year). For each it prints the build (construction, layout,
// lines, scale), the layout alone, and the writing of the whole site, as milliseconds and as
// nanoseconds per box, so that growth beyond linear shows as a growing figure per box.
//
//   descendants_bench [--descendants N ...]
#include "timed_open.h"

#include "app/site_writing.h"
#include "charts/tableau_set.h"
#include "model/individual.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// The founder D0 and `descendants` descendants D1..; descendant i's spouse is S<i>, their
// family F<i>. Generation by generation, three children a couple.
void writeDescendants(const QString &path, int descendants)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out << "0 HEAD\n1 CHAR UTF-8\n";
    struct Person {
        int parent; // the family number of the parents, -1 for the founder
        int born;
    };
    std::vector<Person> persons{{-1, 1650}};
    for (size_t i = 0; persons.size() <= size_t(descendants); ++i)
        for (int c = 0; c < 3 && persons.size() <= size_t(descendants); ++c)
            persons.push_back({int(i), persons[i].born + 24 + 3 * c});
    std::vector<bool> hasChildren(persons.size(), false);
    for (const Person &p : persons)
        if (p.parent >= 0)
            hasChildren[size_t(p.parent)] = true;
    for (size_t i = 0; i < persons.size(); ++i) {
        const bool male = i % 2 == 0;
        const int born = persons[i].born;
        out << "0 @D" << i << "@ INDI\n1 NAME Given" << i % 101 << " /Line" << (male ? i % 7 : 0) << "/\n1 SEX "
            << (male ? 'M' : 'F') << "\n1 BIRT\n2 DATE " << born << "\n2 PLAC Town " << i % 17 << '\n';
        if (born + 70 < 2026)
            out << "1 DEAT\n2 DATE " << born + 70 << '\n';
        if (persons[i].parent >= 0)
            out << "1 FAMC @F" << persons[i].parent << "@\n";
        if (hasChildren[i])
            out << "1 FAMS @F" << i << "@\n";
        if (hasChildren[i]) {
            out << "0 @S" << i << "@ INDI\n1 NAME Spouse" << i % 53 << " /Other" << i % 11 << "/\n1 SEX "
                << (male ? 'F' : 'M') << "\n1 BIRT\n2 DATE " << born + 2 << "\n1 FAMS @F" << i << "@\n";
        }
    }
    std::vector<std::vector<size_t>> children(persons.size());
    for (size_t i = 1; i < persons.size(); ++i)
        children[size_t(persons[i].parent)].push_back(i);
    for (size_t i = 0; i < persons.size(); ++i) {
        if (children[i].empty())
            continue;
        const bool male = i % 2 == 0;
        out << "0 @F" << i << "@ FAM\n1 " << (male ? "HUSB" : "WIFE") << " @D" << i << "@\n1 " << (male ? "WIFE" : "HUSB")
            << " @S" << i << "@\n1 MARR\n2 DATE " << persons[i].born + 22 << '\n';
        for (size_t c : children[i])
            out << "1 CHIL @D" << c << "@\n";
    }
    out << "0 TRLR\n";
}

void report(const char *what, qint64 ns, int boxes)
{
    std::printf("  %-36s %10.1f ms %10.1f ns per box\n", what, ns / 1e6, double(ns) / qMax(boxes, 1));
}

void measure(Program &p, const QString &typeName)
{
    TtableauArea *chart = findTableau(p.tableaux, typeName);
    if (!chart || chart->typeName() != typeName) {
        std::printf("%s: not in this build\n", qPrintable(typeName));
        return;
    }
    chart->parentSize = QSize(0, 0);
    chart->ImplementINDIchange(p.persons.Retrieve(QStringLiteral("D0")));
    QElapsedTimer t;
    t.start();
    chart->BuildTheTree();
    const qint64 build = t.nsecsElapsed();
    const int boxes = chart->Nodes.count();
    std::printf("%s: %d boxes, %d lines, %d x %d pixels%s\n", qPrintable(typeName), boxes, chart->connections.count(),
                chart->paintSize.width(), chart->paintSize.height(), chart->buildError ? " (build error)" : "");
    report("build (construct, lay out, lines)", build, boxes);
    if (boxes > 0 && typeName == QLatin1String("TgenealogyTableau")) {
        for (TtableauNode *n : chart->Nodes)
            n->xx = n->yy = 0;
        t.restart();
        TreeLayout::layoutTree(*chart->Nodes.at(0));
        TreeLayout::normalizeTree(*chart->Nodes.at(0));
        report("of which: lay out alone", t.nsecsElapsed(), boxes);
        chart->BuildTheTree();
    }
    QTemporaryDir out;
    t.restart();
    const TsiteResult result = SiteWriting::write(p, *chart, out.path(), SiteWriting::Caller::unattended);
    report(qPrintable(QStringLiteral("write the site (%1 files)").arg(result.written.size())), t.nsecsElapsed(), boxes);
    std::printf("    %s\n", qPrintable(result.written.join(QStringLiteral(", "))));
    for (const QString &error : result.errors)
        std::printf("    error: %s\n", qPrintable(error.left(200)));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // the charts measure their texts with fonts
    std::vector<int> sizes;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2)
        if (args[i] == QLatin1String("--descendants"))
            sizes.push_back(args[i + 1].toInt());
    if (sizes.empty())
        sizes = {10000, 100000};
    QTemporaryDir generated;
    for (int n : sizes) {
        const QString path = generated.filePath(QStringLiteral("descendants-%1.ged").arg(n));
        writeDescendants(path, n);
        TimedOpen opened(path);
        if (!opened.ok() || !opened.takeReportLanguage())
            continue;
        Program &p = opened.program();
        std::printf("== founder with %d descendants: %d persons, opened in %.1f s\n", n, p.persons.count(),
                    opened.openNs / 1e9);
        p.globals.makeNameIndex = true; // the whole site: the names index and GENDEX file too
        p.createTableaux();
        measure(p, QStringLiteral("TgenealogyTableau"));
        measure(p, QStringLiteral("TgenealogyTimelines"));
    }
    return 0;
}
