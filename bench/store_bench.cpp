// Benchmark of opening a GEDCOM file: reading it into the line store, the whole open as
// `tellavine-cli info` does it (read, build the persons and families, sort, link, event data, names,
// checks; no error pages), and the same open with the error pages written as the program and
// `tellavine-cli check` do. For generated files (100,000 persons unless --sizes says otherwise) it
// prints each as a multiple of the floor, a plain loop that only finds the line ends of the same file
// measured in the same run, and the peak memory of each as a multiple of the file size. Each
// measurement runs in a fresh child process so its peak memory is its own.
//
//   gedcom_store_bench [--charset utf8|ansel|ansi|ascii] [--dir DIR] [--sizes 100000,1000000]
//   gedcom_store_bench --generate PERSONS FILE [--charset ...]
#include "gedcom_generator.h"

#include "app/cli/model_session.h"
#include "gedcom/gedcom_file_loader.h"
#include "gedcom/gedcom_messages.h"
#include "gedcom/line_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// Peak resident memory of this process in bytes (VmHWM).
qint64 peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

// CPU time of this process in seconds: on a machine shared with other work it varies far less than the
// elapsed time, so the ratios are computed from it.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

class QuietMessages : public GedcomMessages {
public:
    QString uiText(const QString &key) const override { return key; }
    void message(const QString &) override {}
    void error(const QString &) override { ++errors; }
    int errors = 0;
};

// One measurement in this process: prints "seconds peakBytes lines".
int measure(const QString &mode, const QString &path)
{
    QElapsedTimer timer;
    qint64 lines = 0;
    const qint64 before = peakMemory();
    const double cpuStart = cpuSeconds();
    timer.start();
    if (mode == QLatin1String("floor")) {
        // The floor: the file read in large pieces and its line ends counted, nothing kept.
        std::FILE *f = std::fopen(QFile::encodeName(path).constData(), "rb");
        if (!f)
            return 1;
        std::vector<char> buffer(1 << 20);
        for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0;)
            for (const char *c = buffer.data(), *end = c + n; (c = static_cast<const char *>(std::memchr(c, '\n', size_t(end - c)))); ++c)
                ++lines;
        std::fclose(f);
    } else if (mode == QLatin1String("open") || mode == QLatin1String("pages")) {
        Cli::ModelSession session;
        // With pages: written into the session's private folder, as check writes them into its own.
        session.program().writeCheckPages = mode == QLatin1String("pages");
        QString error;
        if (!session.open(path, error))
            return 1;
        lines = session.program().persons.count();
    } else {
        Tgedcom store;
        QuietMessages messages;
        if (!GedcomFileLoader::readIntoStore(path, store, messages))
            return 1;
        lines = store.count();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuStart;
    std::printf("%.3f %.3f %lld %lld %lld\n", seconds, cpu, static_cast<long long>(peakMemory()),
                static_cast<long long>(before), static_cast<long long>(lines));
    return 0;
}

struct Figures {
    double seconds = 0, cpu = 0;
    qint64 peak = 0, baseline = 0, lines = 0;
};

Figures runChild(const QString &mode, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), mode, path});
    child.waitForFinished(-1);
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    Figures f;
    if (parts.size() == 5) {
        f.seconds = parts[0].toDouble();
        f.cpu = parts[1].toDouble();
        f.peak = parts[2].toLongLong();
        f.baseline = parts[3].toLongLong();
        f.lines = parts[4].toLongLong();
    }
    return f;
}

// The fastest of `runs` measurements: on a shared machine the slower ones measure the other work.
// The run with the least CPU time gives the figures; `seconds` is the shortest elapsed time of all
// runs, which can be shorter than the CPU time where the open uses a second core.
Figures bestOf(int runs, const QString &mode, const QString &path)
{
    Figures best = runChild(mode, path);
    double seconds = best.seconds;
    for (int i = 1; i < runs; ++i) {
        const Figures f = runChild(mode, path);
        if (f.cpu < best.cpu)
            best = f;
        seconds = qMin(seconds, f.seconds);
    }
    best.seconds = seconds;
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--measure"))
        return measure(args[1], args[2]);

    GedcomGenerator::Options options;
    QString dir = QDir::tempPath() + QLatin1String("/tellavine-bench");
    QList<int> sizes = {100000};
    QString generateTo;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == QLatin1String("--charset") && GedcomGenerator::charSetFromName(value, options.charSet)) {
            ++i;
        } else if (a == QLatin1String("--dir")) {
            dir = value;
            ++i;
        } else if (a == QLatin1String("--sizes")) {
            sizes.clear();
            for (const QString &s : value.split(QLatin1Char(',')))
                sizes << s.toInt();
            ++i;
        } else if (a == QLatin1String("--generate") && i + 2 < args.size()) {
            options.persons = value.toInt();
            generateTo = args[i + 2];
            i += 2;
        } else {
            std::fprintf(stderr, "usage: gedcom_store_bench [--charset utf8|ansel|ansi|ascii] [--dir DIR] "
                                 "[--sizes N,N,...] | --generate PERSONS FILE [--charset ...]\n");
            return 2;
        }
    }
    auto generate = [&](const QString &path) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        GedcomGenerator::write(f, options);
        return true;
    };
    if (!generateTo.isEmpty())
        return generate(generateTo) ? 0 : 1;

    QDir().mkpath(dir);
    QTextStream out(stdout);
    out << "persons    file MB   floor s           store s           store/floor  store peak/file  open s            open/floor  "
           "(elapsed)  open peak/file  pages s           pages/floor  pages peak/file  measured in\n"
           "                     (CPU seconds; elapsed seconds in brackets)\n";
    for (int persons : sizes) {
        options.persons = persons;
        const QString path = QStringLiteral("%1/bench-%2-%3.ged").arg(dir).arg(persons).arg(int(options.charSet));
        if (!QFileInfo::exists(path) && !generate(path)) {
            out << "cannot write " << path << '\n';
            return 1;
        }
        const double size = double(QFileInfo(path).size());
        runChild(QStringLiteral("floor"), path); // warm the page cache
        const Figures floor = bestOf(5, QStringLiteral("floor"), path);
        const Figures store = bestOf(3, QStringLiteral("store"), path);
        QElapsedTimer measuring;
        measuring.start();
        const Figures open = bestOf(3, QStringLiteral("open"), path);
        const Figures pages = bestOf(3, QStringLiteral("pages"), path);
        auto secs = [](const Figures &f) {
            return (QString::number(f.cpu, 'f', 3) + QLatin1String(" (") + QString::number(f.seconds, 'f', 3)
                    + QLatin1Char(')')).leftJustified(17);
        };
        auto ratio = [](double a, double b, int width) { return QString::number(a / qMax(b, 1e-6), 'f', 2).leftJustified(width); };
        out << QString::number(persons).leftJustified(10) << ' '
            << QString::number(size / 1e6, 'f', 1).leftJustified(9) << ' ' << secs(floor) << ' ' << secs(store) << ' '
            << ratio(store.cpu, floor.cpu, 12) << ' ' << ratio(double(store.peak), size, 16) << ' ' << secs(open) << ' '
            << ratio(open.cpu, floor.cpu, 11) << ' '
            << (QLatin1Char('(') + QString::number(open.seconds / qMax(floor.seconds, 1e-6), 'f', 2) + QLatin1Char(')')).leftJustified(10)
            << ' ' << ratio(double(open.peak), size, 15) << ' ' << secs(pages) << ' ' << ratio(pages.cpu, floor.cpu, 12) << ' '
            << ratio(double(pages.peak), size, 16) << ' ' << QString::number(measuring.elapsed() / 1000) << " s\n";
        out.flush();
    }
    out << "Each figure is the fastest of several runs (floor 5, store, open and pages 3).\n"
           "floor = reading the file in large pieces and finding its line ends only; store = reading into\n"
           "the line store; open = the whole open as tellavine-cli info does it (read, build, sort, link,\n"
           "event data, names, checks, no error pages); pages = the same open writing the error pages as\n"
           "the program and tellavine-cli check do; peak = peak resident memory of the whole process, Qt\n"
           "included; measured in = elapsed time of the open and pages runs of that size.\n"
           "open/floor divides CPU seconds; the figure in brackets divides elapsed seconds (the open\n"
           "fills the persons' event data on a second core while it sorts, links and builds names).\n";
    return 0;
}
