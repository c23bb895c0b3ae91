// `tellavine-cli date TEXT...`: interprets GEDCOM date texts as a GEDCOM file's dates are read, and
// prints one line per text, or with --json one array with an object per text.
#include "app/cli/cli.h"

#include "gedcom/date_interpretor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

namespace {

const char *usage =
    "Usage: tellavine-cli date [options] TEXT...\n\n"
    "Interprets each GEDCOM date text as the dates of a GEDCOM file are read and\n"
    "prints what it was read as, one line per text.\n\n"
    "Options:\n"
    "  --json                   print one JSON array with an object per text: text,\n"
    "                           error, original, qualifier, day, month, year, toDay,\n"
    "                           toMonth, toYear\n"
    "  --months NAME=MON,...    custom month names (for example \"MAERZ=MAR\")\n"
    "  --qualifiers WORD=Q,...  custom qualifier words (for example \"UM=ABT\")\n"
    "  --xlate FROM=TO,...      replacements tried on dates that cannot be read\n"
    "                           otherwise\n"
    "  --month-first            read numeric dates such as 3-9-1900 as month-day-year\n"
    "  --                       every later argument is a date text\n"
    "\n"
    "Lists are comma texts: an item holding blanks or commas is written in double\n"
    "quotes.";

QString monthCode(int month)
{
    return month >= 1 && month <= 12 ? TdateInterpretor::standardMonths().at(month - 1) : QString::number(month);
}

// A date in the standard GEDCOM form, leaving out what is unknown: "12 JAN 1850", "JAN 1850", "500 BC".
QString plainDate(int day, int month, int year)
{
    QStringList parts;
    if (day != 0)
        parts << QString::number(day);
    if (month != 0)
        parts << monthCode(month);
    if (year > 0)
        parts << QString::number(year);
    else if (year < 0)
        parts << QString::number(-year) + QStringLiteral(" BC");
    return parts.join(u' ');
}

QString describe(const RdateRecord &r)
{
    QStringList parts{DateRules::errorName(r.error)};
    if (!r.qualifier.isEmpty())
        parts << r.qualifier;
    const QString from = plainDate(r.day, r.month, r.year);
    if (!from.isEmpty())
        parts << from;
    if (r.toDay != 0 || r.toMonth != 0 || r.toYear != 0)
        parts << QStringLiteral("to") << plainDate(r.toDay, r.toMonth, r.toYear);
    return parts.join(u' ');
}

QJsonObject toJson(const QString &text, const RdateRecord &r)
{
    return QJsonObject{
        {QStringLiteral("text"), text},
        {QStringLiteral("error"), DateRules::errorName(r.error)},
        {QStringLiteral("original"), r.original},
        {QStringLiteral("qualifier"), r.qualifier},
        {QStringLiteral("day"), r.day},
        {QStringLiteral("month"), r.month},
        {QStringLiteral("year"), r.year},
        {QStringLiteral("toDay"), r.toDay},
        {QStringLiteral("toMonth"), r.toMonth},
        {QStringLiteral("toYear"), r.toYear},
    };
}

int runDate(const QStringList &args, QTextStream &out, QTextStream &err)
{
    TdateInterpretor interpretor;
    bool json = false;
    bool optionsEnded = false;
    QStringList texts;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (optionsEnded || !a.startsWith(QLatin1String("--"))) {
            texts << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--month-first")) {
            interpretor.DayBeforeMonth = false;
        } else {
            // --months, --qualifiers and --xlate take a value, as the next argument or after "=".
            const qsizetype eq = a.indexOf(u'=');
            const QString name = eq < 0 ? a : a.left(eq);
            StringList *list = name == QLatin1String("--months")       ? &interpretor.gedcomMonths
                               : name == QLatin1String("--qualifiers") ? &interpretor.gedcomQualifiers
                               : name == QLatin1String("--xlate")      ? &interpretor.XlateDates
                                                                       : nullptr;
            if (!list) {
                err << "tellavine-cli date: unknown option \"" << a << "\"; see tellavine-cli date --help\n";
                return exitUsage;
            }
            if (eq < 0 && i + 1 >= args.size()) {
                err << "tellavine-cli date: " << name << " needs a list; see tellavine-cli date --help\n";
                return exitUsage;
            }
            list->setCommaText(eq < 0 ? args[++i] : a.mid(eq + 1));
        }
    }
    if (texts.isEmpty()) {
        err << "tellavine-cli date: no date text given; see tellavine-cli date --help\n";
        return exitUsage;
    }
    interpretor.setUp();

    QJsonArray records;
    for (const QString &text : texts) {
        const RdateRecord r = interpretor.translate(text);
        if (json)
            records.append(toJson(text, r));
        else
            out << text << " => " << describe(r) << '\n';
    }
    if (json)
        out << QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Indented));
    return exitOk;
}

} // namespace

Command dateCommand()
{
    return {QStringLiteral("date"), QStringLiteral("interpret GEDCOM date texts"), QString::fromLatin1(usage), runDate};
}

} // namespace Cli
