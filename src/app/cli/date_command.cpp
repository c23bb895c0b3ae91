// `tellavine-cli date TEXT...`: interprets GEDCOM date texts as a GEDCOM file's dates are read, and
// prints one line per text, or with --json one array with an object per text.
#include "app/cli/cli.h"
#include "app/cli/report_settings.h"
#include "app/cli/scratch_program.h"

#include "gedcom/date_interpretor.h"
#include "report/date_presentation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

namespace {

// Printed verbatim by `date --help`; fromLatin1 in dateCommand reads it as Latin-1, so it holds
// only such characters.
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
    "  --present                also print each date as a report writes it (\"present\"\n"
    "                           in JSON), with the English report language\n"
    "  --project P              apply the settings of the parameter file P: its date\n"
    "                           interpretation and its report language\n"
    "  --                       every later argument is a date text\n"
    "\n"
    "Lists are comma texts: an item holding blanks or commas is written in double\n"
    "quotes.";

// Months 1 to 12 index the standard list at month-1; any other value is printed as a number, so 13
// gives "13".
QString monthCode(int month)
{
    return month >= 1 && month <= 12 ? TdateInterpretor::standardMonths().at(month - 1) : QString::number(month);
}

// A date in the standard GEDCOM form, leaving out what is unknown: "12 JAN 1850", "JAN 1850", "500 BC".
QString plainDate(int day, int month, int year)
{
    // A zero day or month and a year of 0 are left out. A negative year is printed as its size
    // plus " BC", so -500 gives "500 BC". All parts zero gives an empty string.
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

// Builds the text line: the error name always comes first, then the qualifier if any. Next comes
// the start date if any part is known. "to" and the end date follow only when one of the three end
// fields is non-zero.
QString describe(const RdateRecord &r)
{
    QStringList parts{DateRules::errorName(r.error)};
    if (!r.qualifier().isEmpty())
        parts << r.qualifier();
    const QString from = plainDate(r.day, r.month, r.year);
    if (!from.isEmpty())
        parts << from;
    if (r.toDay != 0 || r.toMonth != 0 || r.toYear != 0)
        parts << QStringLiteral("to") << plainDate(r.toDay, r.toMonth, r.toYear);
    return parts.join(u' ');
}

// Every field is written even when unknown (0 or empty text), so each object has the same keys for
// scripts.
QJsonObject toJson(const QString &text, const RdateRecord &r)
{
    return QJsonObject{
        {QStringLiteral("text"), text},
        {QStringLiteral("error"), DateRules::errorName(r.error)},
        {QStringLiteral("original"), r.original},
        {QStringLiteral("qualifier"), r.qualifier()},
        {QStringLiteral("day"), r.day},
        {QStringLiteral("month"), r.month},
        {QStringLiteral("year"), r.year},
        {QStringLiteral("toDay"), r.toDay},
        {QStringLiteral("toMonth"), r.toMonth},
        {QStringLiteral("toYear"), r.toYear},
    };
}

// Settings come in three layers: built-in, then the project's, then the options, which override
// both. Every text is translated with the result. The status is exitOk even when a text cannot be
// read; that shows only in each result's error.
int runDate(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    bool present = false;
    // --present is taken out before takeProjectOption sees the list. The scan stops at "--" so
    // that a later date text "--present" is kept. `i--` re-examines the element that moved into
    // the removed slot.
    for (int i = 0; i < args.size() && args[i] != QLatin1String("--"); ++i) {
        if (args[i] == QLatin1String("--present")) {
            present = true;
            args.removeAt(i--);
        }
    }
    if (!takeProjectOption(QStringLiteral("date"), args, project, err))
        return exitUsage;
    // The scratch program receives the project's settings, or the defaults with no project. It
    // supplies both the interpretation copied below and the presenter's language.
    ScratchProgram program;
    QString error;
    if (!applyReportSettings(*program, project, error, err)) {
        err << "tellavine-cli date: " << error << '\n';
        return exitBadInput;
    }
    // The project's date interpretation, or the built-in one; options below change it further.
    TdateInterpretor interpretor;
    // Without a project the interpretor stays default-constructed. Only these four settings are
    // taken from the project.
    if (!project.isEmpty()) {
        interpretor.gedcomMonths = program->dateInterpretor.gedcomMonths;
        interpretor.gedcomQualifiers = program->dateInterpretor.gedcomQualifiers;
        interpretor.XlateDates = program->dateInterpretor.XlateDates;
        interpretor.DayBeforeMonth = program->dateInterpretor.DayBeforeMonth;
    }
    // Built from the program's settings only, so --months and the other options do not change how
    // a date is presented.
    const TdateXlator presenter(program->globals, program->languageRules);
    bool json = false;
    bool optionsEnded = false;
    QStringList texts;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Any argument not starting with "--" is a text, including "-5" or "-". After a bare "--",
        // every argument is a text.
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
            // Only the separate-argument form can lack a value; "--xlate=" gives an empty list.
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
    // Called after all options have changed the lists and before any translation, so translate
    // sees the final settings.
    interpretor.setUp();

    QJsonArray records;
    for (const QString &text : texts) {
        // Each text is translated on its own; one bad text does not stop the others.
        const RdateRecord r = interpretor.translate(text);
        if (json) {
            QJsonObject o = toJson(text, r);
            if (present)
                o.insert(QStringLiteral("present"), presenter.show(r));
            records.append(o);
        } else {
            out << text << " => " << describe(r);
            if (present)
                out << " => " << presenter.show(r);
            out << '\n';
        }
    }
    // The array is printed once after the loop, so the JSON output is one document even for
    // several texts.
    if (json)
        out << QString::fromUtf8(QJsonDocument(records).toJson(QJsonDocument::Indented));
    return exitOk;
}

} // namespace

// The usage text is converted on each call from the Latin-1 constant above.
Command dateCommand()
{
    return {QStringLiteral("date"), QStringLiteral("interpret GEDCOM date texts"), QString::fromLatin1(usage), runDate};
}

} // namespace Cli
