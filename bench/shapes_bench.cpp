// Shapes that grow faster than the file when handled carelessly, each measured against an
// ordinary generated file of the same size: one man with thousands of families, thousands of
// unconnected namesakes with year-only dates, and a single line of many generations (its open, its
// descendant and ancestor charts as JSON and the search by tree size "?"). Each command runs as
// tellavine-cli (the one next to this program) in a child process; the figure is its CPU time
// (user and system, which vary far less than elapsed time on a busy machine), the least of
// several runs, divided by the same command's on the ordinary file.
//
//   shapes_bench [--dir DIR] [--runs N] [--families 2500,10000,20000] [--namesakes 20000]
//                [--generations 50000]
#include "gedcom_generator.h"
#include "shape_files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Run {
    double cpu = -1; // seconds; -1 when the command failed
    long peakKb = 0;
};

// Runs tellavine-cli with `args`, its output thrown away.
Run runCli(const QString &cli, const QStringList &args)
{
    std::vector<QByteArray> bytes{QFile::encodeName(cli)};
    for (const QString &a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
        return {};
    Run run;
    run.peakKb = usage.ru_maxrss;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

Run best(int runs, const QString &cli, const QStringList &args)
{
    Run b = runCli(cli, args);
    for (int i = 1; i < runs && b.cpu >= 0; ++i) {
        const Run r = runCli(cli, args);
        if (r.cpu < 0)
            return r;
        if (r.cpu < b.cpu)
            b = r;
    }
    return b;
}

// A generated file of about `bytes` bytes (UTF-8), written once into `dir` and reused.
QString ordinaryFile(const QString &dir, qint64 bytes)
{
    static double perPerson = 0;
    if (perPerson == 0) {
        QBuffer probe;
        probe.open(QIODevice::WriteOnly);
        GedcomGenerator::Options o;
        o.persons = 4000;
        perPerson = double(GedcomGenerator::write(probe, o)) / o.persons;
    }
    GedcomGenerator::Options o;
    o.persons = qMax(10, int(double(bytes) / perPerson));
    const QString path = QStringLiteral("%1/ordinary-%2.ged").arg(dir).arg(o.persons);
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            GedcomGenerator::write(f, o);
    }
    return path;
}

QString shapeFile(const QString &dir, const QString &name, const std::function<void(const QString &)> &write)
{
    const QString path = dir + QLatin1Char('/') + name + QLatin1String(".ged");
    if (!QFileInfo::exists(path))
        write(path);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString dir = QDir::tempPath() + QLatin1String("/tellavine-shapes");
    int runs = 3;
    QList<int> families = {2500, 10000, 20000};
    QList<int> namesakes = {20000};
    QList<int> generations = {50000};
    const auto numbers = [](const QString &text) {
        QList<int> list;
        for (const QString &s : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
            list << s.toInt();
        return list;
    };
    for (int i = 0; i + 1 < args.size(); i += 2) {
        const QString &a = args[i], &value = args[i + 1];
        if (a == QLatin1String("--dir"))
            dir = value;
        else if (a == QLatin1String("--runs"))
            runs = qMax(1, value.toInt());
        else if (a == QLatin1String("--families"))
            families = numbers(value);
        else if (a == QLatin1String("--namesakes"))
            namesakes = numbers(value);
        else if (a == QLatin1String("--generations"))
            generations = numbers(value);
        else {
            std::fprintf(stderr, "usage: shapes_bench [--dir DIR] [--runs N] [--families N,..] [--namesakes N,..] "
                                 "[--generations N,..]\n");
            return 2;
        }
    }
    if (args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: see the top of bench/shapes_bench.cpp\n");
        return 2;
    }
    QDir().mkpath(dir);
    const QString cli = QCoreApplication::applicationDirPath() + QLatin1String("/tellavine-cli");
    QTextStream out(stdout);
    out << "shape                          file MB  command               shape s   ordinary s  multiple  peak MB\n";
    const auto row = [&](const QString &shape, const QString &path, const QString &command, const QStringList &shapeArgs,
                         const QStringList &ordinaryArgs) {
        const Run s = best(runs, cli, shapeArgs);
        const Run o = best(runs, cli, ordinaryArgs);
        out << shape.leftJustified(30) << ' ' << QString::number(QFileInfo(path).size() / 1e6, 'f', 1).leftJustified(8) << ' '
            << command.leftJustified(21) << ' ';
        if (s.cpu < 0 || o.cpu < 0)
            out << "failed\n";
        else
            out << QString::number(s.cpu, 'f', 2).leftJustified(9) << ' ' << QString::number(o.cpu, 'f', 2).leftJustified(11)
                << ' ' << QString::number(s.cpu / qMax(o.cpu, 1e-3), 'f', 2).leftJustified(9) << ' '
                << QString::number(s.peakKb / 1024.0, 'f', 0) << '\n';
        out.flush();
    };
    const auto infoRow = [&](const QString &shape, const QString &path) {
        const QString ordinary = ordinaryFile(dir, QFileInfo(path).size());
        row(shape, path, QStringLiteral("info"), {QStringLiteral("info"), path, QStringLiteral("--json")},
            {QStringLiteral("info"), ordinary, QStringLiteral("--json")});
    };
    for (int n : families)
        infoRow(QStringLiteral("one man, %1 families").arg(n),
                shapeFile(dir, QStringLiteral("families-%1").arg(n), [n](const QString &p) { ShapeFiles::writeManyFamilies(p, n); }));
    for (int n : namesakes)
        infoRow(QStringLiteral("%1 namesakes").arg(n),
                shapeFile(dir, QStringLiteral("namesakes-%1").arg(n), [n](const QString &p) { ShapeFiles::writeNamesakes(p, n); }));
    for (int n : generations) {
        const QString path =
            shapeFile(dir, QStringLiteral("line-%1").arg(n), [n](const QString &p) { ShapeFiles::writeLine(p, n); });
        const QString shape = QStringLiteral("a line of %1 generations").arg(n);
        const QString ordinary = ordinaryFile(dir, QFileInfo(path).size());
        infoRow(shape, path);
        // The charts of the whole line against the open of the ordinary file: an ordinary file has
        // no chart of that many boxes to compare with.
        const QStringList ordinaryInfo = {QStringLiteral("info"), ordinary, QStringLiteral("--json")};
        row(shape, path, QStringLiteral("chart descendants"),
            {QStringLiteral("chart"), QStringLiteral("descendants"), path, QStringLiteral("--focus"), QStringLiteral("L0"),
             QStringLiteral("--json")},
            ordinaryInfo);
        row(shape, path, QStringLiteral("chart ancestors"),
            {QStringLiteral("chart"), QStringLiteral("ancestors"), path, QStringLiteral("--focus"),
             QStringLiteral("L%1").arg(n - 1), QStringLiteral("--json")},
            ordinaryInfo);
        row(shape, path, QStringLiteral("search ?"), {QStringLiteral("search"), path, QStringLiteral("?"), QStringLiteral("--json")},
            {QStringLiteral("search"), ordinary, QStringLiteral("?"), QStringLiteral("--json")});
    }
    out << "CPU seconds of tellavine-cli, the least of " << runs << " runs; multiple = shape / ordinary file of the same size\n"
           "(the same command, except the charts, which are set against the ordinary file's info); peak = the\n"
           "shape command's peak resident memory.\n";
    return 0;
}
