// The option reader the chart and site commands share.
#include "app/cli/option_reader.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

TEST(OptionReader, ReadsValuesSwitchesAndPlainValuesAndRefusesTheRest)
{
    // Each row gives the arguments, whether read succeeds, the values --out and --json end with,
    // the plain values kept, and the problem text; problem defaults to empty so the passing row
    // can leave it out.
    const struct {
        const char *name;
        QStringList args;
        bool ok;
        QString out;
        bool json;
        QStringList values;
        const char *problem = "";
    } rows[] = {
        {"in any order", {"a.ged", "--out", "dir", "kind", "--json"}, true, "dir", true, {"a.ged", "kind"}},
        {"an option without its value", {"a.ged", "--out"}, false, {}, false, {"a.ged"}, "--out needs a value"},
        {"an empty value", {"--out", ""}, false, {}, false, {}, "--out needs a value"},
        {"an unknown option", {"--colour", "red"}, false, {}, false, {}, "unknown option \"--colour\""},
        {"a plain value too many", {"x", "y", "z"}, false, {}, false, {"x", "y"}, "unexpected argument \"z\""},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Fresh variables for every row, so that nothing a failed read set carries into the next
        // row.
        QString out, message;
        bool json = false;
        QStringList values;
        QTextStream err(&message);
        Cli::OptionReader options(QStringLiteral("demo"));
        options.flag("--json", json).value("--out", out);
        // The rows show 2 as the cap on plain values: "x" and "y" are kept and "z" is refused.
        EXPECT_EQ(options.read(r.args, 2, values, err), r.ok);
        EXPECT_EQ(out, r.out);
        EXPECT_EQ(json, r.json);
        // Plain values read before a failure stay in the list, as "a.ged" does when --out lacks
        // its value.
        EXPECT_EQ(values, r.values);
        // The message must be empty exactly when read succeeds; streaming it prints the text if a
        // row fails.
        EXPECT_EQ(message.isEmpty(), r.ok) << qPrintable(message);
        // The message says what is wrong, and where to read what is right.
        if (!r.ok)
            EXPECT_EQ(message, QStringLiteral("tellavine-cli demo: ") + QLatin1String(r.problem) +
                                   QStringLiteral("; see tellavine-cli demo --help\n"));
    }
}

} // namespace
