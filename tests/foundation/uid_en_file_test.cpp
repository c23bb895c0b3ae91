// The shipped English UI texts: keys are looked up without regard to case across all sections, so
// a key written twice (even in different sections or letter case) hides one of its texts.
#include "foundation/text_file.h"

#include "test_paths.h"

#include <QHash>

#include <gtest/gtest.h>

TEST(EnglishUiTexts, EveryKeyIsDefinedOnce)
{
    const auto lines = TextFile::readLines(TestPaths::binary(QStringLiteral("languages/english/UID.EN")));
    ASSERT_TRUE(lines.ok()) << lines.error().toStdString();
    QHash<QString, int> firstLine;
    for (int i = 0; i < lines.value().size(); ++i) {
        const QString line = lines.value().at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//")) || line.startsWith(u'['))
            continue;
        const int eq = line.indexOf(u'=');
        ASSERT_GT(eq, 0) << "line " << i + 1 << " has no key: " << line.toStdString();
        const QString key = line.left(eq).trimmed().toLower();
        EXPECT_FALSE(firstLine.contains(key))
            << "key \"" << key.toStdString() << "\" on line " << i + 1 << " repeats line " << firstLine.value(key);
        firstLine.insert(key, i + 1);
    }
}
