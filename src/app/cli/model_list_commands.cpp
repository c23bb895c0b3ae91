// `tellavine-cli persons FILE [--project P] [--json]` and `tellavine-cli families FILE [--project P]
// [--json]`: every person or
// family of the file as `person --json` and `family --json` print them, in ID order, from one read.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace Cli {

int parseFileArguments(const QString &command, const QStringList &args, int wanted, QStringList &values,
                       bool &json, QTextStream &err); // person_command.cpp
QJsonObject personJson(Tindividual &person);          // person_command.cpp
QJsonObject familyJson(const Tfamily &family);        // family_command.cpp

namespace {

// Copies the list's pointers and sorts them by plain QString comparison of IDs, so "I10" sorts
// before "I2". stable_sort keeps the list's own order among equal IDs. The list itself is not
// reordered.
template <typename T>
std::vector<T *> inIDOrder(const TmodelList<T> &list)
{
    std::vector<T *> items(list.begin(), list.end());
    std::stable_sort(items.begin(), items.end(), [](const T *a, const T *b) { return a->ID < b->ID; });
    return items;
}

// Serves both list commands. `command` chooses the list, names the JSON key and prefixes the error
// messages.
int runList(const QString &command, const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // takeProjectOption gets this copy by non-const reference, and whatever it leaves is checked
    // by parseFileArguments for exactly FILE.
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(command, args, project, err))
        return exitUsage;
    QStringList values;
    bool json = false;
    if (const int status = parseFileArguments(command, args, 1, values, json, err); status != exitOk)
        return status;
    ModelSession session;
    QString error;
    if (!session.openWithProject(values[0], project, error, err)) {
        err << "tellavine-cli " << command << ": " << error << '\n';
        return exitBadInput;
    }
    // The program is held by non-const reference because personJson takes a non-const Tindividual.
    Program &p = session.program();
    QJsonArray items;
    // Any command other than "persons" takes the family branch. Only the two wrappers below call
    // this function, with "persons" or "families".
    if (command == QLatin1String("persons")) {
        for (Tindividual *person : inIDOrder(p.persons)) {
            if (json)
                items.append(personJson(*person));
            else
                out << person->ID << '\t' << person->name.sortName() << person->birthyrIndication() << '\n';
        }
    } else {
        for (const Tfamily *family : inIDOrder(p.families)) {
            if (json)
                items.append(familyJson(*family));
            else
                out << family->ID << '\t' << (family->husbandREF ? family->husbandREF->ID : QString()) << '\t'
                    << (family->wifeREF ? family->wifeREF->ID : QString()) << '\n';
        }
    }
    if (json)
        out << QString::fromUtf8(QJsonDocument(QJsonObject{{command, items}}).toJson(QJsonDocument::Indented));
    return exitOk;
}

int runPersons(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Passes the name that both selects the persons branch in runList and becomes the JSON key.
    return runList(QStringLiteral("persons"), args, out, err);
}

int runFamilies(const QStringList &args, QTextStream &out, QTextStream &err)
{
    // Passes the name that selects the family branch in runList and becomes the JSON key.
    return runList(QStringLiteral("families"), args, out, err);
}

} // namespace

Command personsCommand()
{
    return {QStringLiteral("persons"), QStringLiteral("print every person of a GEDCOM file"),
            QStringLiteral("Usage: tellavine-cli persons FILE [--project P] [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE once and prints every person in ID order: the ID,\n"
                           "the sort name and the birth year.\n"
                           "\n"
                           "Options:\n"
                           "  --json       print {\"persons\": [...]}, each item as person --json prints it\n"
                           "  --project P  apply the settings of the parameter file P before FILE is read"),
            runPersons};
}

Command familiesCommand()
{
    return {QStringLiteral("families"), QStringLiteral("print every family of a GEDCOM file"),
            QStringLiteral("Usage: tellavine-cli families FILE [--project P] [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE once and prints every family in ID order: the ID and\n"
                           "the partners' IDs.\n"
                           "\n"
                           "Options:\n"
                           "  --json       print {\"families\": [...]}, each item as family --json prints it\n"
                           "  --project P  apply the settings of the parameter file P before FILE is read"),
            runFamilies};
}

} // namespace Cli
