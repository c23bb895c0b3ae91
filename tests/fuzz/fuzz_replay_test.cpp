// Every input that ever broke a fuzz target, and every seed, goes through the targets' own entry
// functions on each test run, so a mended fault stays mended without a fuzzer at hand.
#include "fuzz_entries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString fuzzDir = QStringLiteral(TELLAVINE_FUZZ_DIR);

// The files below each folder, sorted, so the replay runs in the same order everywhere.
QStringList filesBelow(const QStringList &folders, const QStringList &patterns = {})
{
    QStringList files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

void replay(const QStringList &files, void (*entry)(const std::uint8_t *, std::size_t))
{
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        entry(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    }
}

} // namespace

TEST(FuzzReplay, GedcomInputsOpen)
{
    const QStringList files = filesBelow({fuzzDir + "/regressions/gedcom", fuzzDir + "/seeds/gedcom",
                                          QStringLiteral(TELLAVINE_DATA_DIR "/samples")});
    ASSERT_TRUE(files.contains(fuzzDir + "/regressions/gedcom/unclosed-xref-at-end.ged"));
    replay(files, FuzzEntries::openGedcom);
}

TEST(FuzzReplay, ParameterTextsOpen)
{
    const QStringList files = filesBelow({fuzzDir + "/regressions/parameters", fuzzDir + "/seeds/parameters",
                                          QStringLiteral(TELLAVINE_DATA_DIR "/languages")},
                                         {QStringLiteral("*.txt")});
    ASSERT_FALSE(files.isEmpty());
    replay(files, FuzzEntries::openParameterText);
}
