// The option reader the chart and site commands share.
#include "app/cli/option_reader.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

TEST(OptionReader, ReadsValuesSwitchesAndPlainValuesAndRefusesTheRest)
{
    const struct {
        const char *name;
        QStringList args;
        bool ok;
        QString out;
        bool json;
        QStringList values;
    } rows[] = {
        {"in any order", {"a.ged", "--out", "dir", "kind", "--json"}, true, "dir", true, {"a.ged", "kind"}},
        {"an option without its value", {"a.ged", "--out"}, false, {}, false, {"a.ged"}},
        {"an empty value", {"--out", ""}, false, {}, false, {}},
        {"an unknown option", {"--colour", "red"}, false, {}, false, {}},
        {"a plain value too many", {"x", "y", "z"}, false, {}, false, {"x", "y"}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QString out, message;
        bool json = false;
        QStringList values;
        QTextStream err(&message);
        Cli::OptionReader options(QStringLiteral("demo"));
        options.flag("--json", json).value("--out", out);
        EXPECT_EQ(options.read(r.args, 2, values, err), r.ok);
        EXPECT_EQ(out, r.out);
        EXPECT_EQ(json, r.json);
        EXPECT_EQ(values, r.values);
        EXPECT_EQ(message.isEmpty(), r.ok) << qPrintable(message);
        if (!r.ok) {
            EXPECT_TRUE(message.startsWith(QLatin1String("tellavine-cli demo: unexpected or incomplete argument")));
        }
    }
}

} // namespace
