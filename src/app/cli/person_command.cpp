// `tellavine-cli person FILE ID [--project P] [--json]`: one person as the model holds it after
// reading the file.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

// The positional arguments of a command that takes `wanted` of them and --json. Returns exitOk, or
// exitUsage after telling why.
int parseFileArguments(const QString &command, const QStringList &args, int wanted, QStringList &values,
                       bool &json, QTextStream &err)
{
    // Both outputs are reset first, so nothing the caller left in them survives into the result.
    json = false;
    values.clear();
    // --json may stand anywhere. Every other "--" argument is rejected, so options such as
    // --project must already have been removed from args.
    for (const QString &a : args) {
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a.startsWith(QLatin1String("--")) || values.size() == wanted) {
            err << "tellavine-cli " << command << ": unexpected argument \"" << a << "\"; see tellavine-cli "
                << command << " --help\n";
            return exitUsage;
        } else {
            values << a;
        }
    }
    // Too few values is reported only after the whole list has been read, so an unexpected
    // argument takes precedence over missing ones.
    if (values.size() < wanted) {
        err << "tellavine-cli " << command << ": missing arguments; see tellavine-cli " << command << " --help\n";
        return exitUsage;
    }
    return exitOk;
}

// An ID as given on the command line, without "@".
QString bareID(QString id)
{
    // Trimming happens first, and only one "@" comes off each end: " @I1@ " becomes "I1", while
    // "@@I1@@" becomes "@I1@".
    id = id.trimmed();
    if (id.startsWith(u'@'))
        id.remove(0, 1);
    if (id.endsWith(u'@'))
        id.chop(1);
    return id;
}

namespace {
// Returns an empty string for a missing parent, so JSON and text show "" instead of failing.
QString idOf(const Tindividual *person) { return person ? person->ID : QString(); }
} // namespace

// The JSON object `person --json` prints, also used by `persons --json`.
QJsonObject personJson(Tindividual &person)
{
    QJsonArray childOf;
    // One object per FAMC link, holding the family ID and the linkage type as stored.
    for (const Tchild *link : person.FAMClist)
        childOf.append(QJsonObject{{QStringLiteral("family"), link->familyID}, {QStringLiteral("type"), link->linkageType}});
    QJsonArray families;
    for (int i = 0; i < person.FAMSlist.count(); ++i)
        families.append(person.FAMSlist.at(i));
    // A blank sex (' ') becomes an empty string; any other sex character is kept as a
    // one-character string.
    const QString sex = person.sex == QLatin1Char(' ') ? QString() : QString(person.sex);
    // The birth and death years are converted to int so QJsonObject stores them as numbers.
    return QJsonObject{{QStringLiteral("id"), person.ID},
                       {QStringLiteral("sex"), sex},
                       {QStringLiteral("sortName"), person.name.sortName()},
                       {QStringLiteral("indexName"), person.indexName()},
                       {QStringLiteral("givenNames"), person.name.givenNames},
                       {QStringLiteral("prefixes"), person.name.prefixes()},
                       {QStringLiteral("surname"), person.name.surname},
                       {QStringLiteral("suffix"), person.name.name3()},
                       {QStringLiteral("birthYear"), int(person.birthYr())},
                       {QStringLiteral("deathYear"), int(person.deathYr())},
                       {QStringLiteral("father"), idOf(person.father)},
                       {QStringLiteral("mother"), idOf(person.mother)},
                       {QStringLiteral("childOf"), childOf},
                       {QStringLiteral("families"), families}};
}

namespace {

int runPerson(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("person"), args, project, err))
        return exitUsage;
    QStringList values;
    bool json = false;
    if (const int status = parseFileArguments(QStringLiteral("person"), args, 2, values, json, err); status != exitOk)
        return status;
    ModelSession session;
    QString error;
    if (!session.openWithProject(values[0], project, error, err)) {
        err << "tellavine-cli person: " << error << '\n';
        return exitBadInput;
    }
    const QString id = bareID(values[1]);
    Tindividual *person = session.program().persons.Retrieve(id);
    if (!person) {
        err << "tellavine-cli person: " << values[0] << ": no person with ID " << id << '\n';
        return exitBadInput;
    }
    // The JSON object is built for the text output too, so the plain text prints exactly the same
    // sex string as the JSON "sex" field (empty for blank).
    const QJsonObject o = personJson(*person);
    const QString sex = o.value(QStringLiteral("sex")).toString();
    if (json) {
        out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        return exitOk;
    }
    // Plain-text form: the general name on the heading line, then sex, years, sort name, parents,
    // one line per child link and one line per partner family.
    out << "Person " << person->ID << ": " << person->GeneralName() << '\n'
        << "  sex " << sex << ", born " << person->birthYr() << ", died " << person->deathYr() << '\n'
        << "  sort name: " << person->name.sortName() << '\n'
        << "  father: " << idOf(person->father) << ", mother: " << idOf(person->mother) << '\n';
    for (const Tchild *link : person->FAMClist)
        out << "  child of " << link->familyID << " (" << link->linkageType << ")\n";
    // The partner families are printed in FAMSlist order, in the same order as the JSON "families"
    // array.
    for (int i = 0; i < person->FAMSlist.count(); ++i)
        out << "  partner in " << person->FAMSlist.at(i) << '\n';
    return exitOk;
}

} // namespace

Command personCommand()
{
    return {QStringLiteral("person"), QStringLiteral("print one person of a GEDCOM file as the model holds it"),
            QStringLiteral("Usage: tellavine-cli person FILE ID [--project P] [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does and prints the person ID (written\n"
                           "with or without \"@\"): sex, names, birth and death years, parents, child links\n"
                           "and families.\n"
                           "\n"
                           "Options:\n"
                           "  --json       print one JSON object\n"
                           "  --project P  apply the settings of the parameter file P before FILE is read\n"
                           "\n"
                           "An ID that FILE does not hold ends with exit status 1."),
            runPerson};
}

} // namespace Cli
