// `tellavine-cli kinship FILE ID ID [ID...] [--project P] [--json]`: the coefficient of relationship
// of every pair of the given persons over the whole file's ancestry; for one ID, how closely the
// person's parents are related and the person's pedigree loss.
#include "app/cli/cli.h"
#include "app/cli/model_session.h"
#include "app/cli/report_settings.h"

#include "kinship/kinship_coefficient.h"
#include "model/individual_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace Cli {

QString bareID(QString id); // person_command.cpp

namespace {

// A fraction as text with every digit it carries (17 significant digits, trailing zeros dropped).
QString fraction(double value)
{
    // Precision 17 with 'g' gives enough digits to turn a double back into the same value. For
    // example, 0.125 prints as "0.125" and 1.0/3 prints as "0.33333333333333331".
    return QString::number(value, 'g', 17);
}

QString percent(double value)
{
    // Scales the fraction to a percentage with two decimals. For example, 0.125 becomes "12.50%"
    // and 1.0/3 becomes "33.33%".
    return QString::number(100 * value, 'f', 2) + QLatin1Char('%');
}

// Works in two modes. One ID gives the person's own figures, and two or more IDs give one
// coefficient per pair, all from a single read of FILE.
int runKinship(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    QString project;
    if (!takeProjectOption(QStringLiteral("kinship"), args, project, err))
        return exitUsage;
    bool json = false;
    QStringList values;
    // The arguments are parsed here rather than by parseFileArguments because the number of IDs is
    // open. After takeProjectOption, --json is the only option accepted; any other "--" word is a
    // usage error, and everything else counts as positional.
    for (const QString &a : args) {
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            err << "tellavine-cli kinship: unexpected argument \"" << a << "\"; see tellavine-cli kinship --help\n";
            return exitUsage;
        } else {
            values << a;
        }
    }
    // FILE and at least one ID are needed. With exactly one ID, the single-person branch below is
    // taken.
    if (values.size() < 2) {
        err << "tellavine-cli kinship: missing arguments; see tellavine-cli kinship --help\n";
        return exitUsage;
    }
    ModelSession session;
    QString error;
    if (!session.openWithProject(values[0], project, error, err)) {
        err << "tellavine-cli kinship: " << error << '\n';
        return exitBadInput;
    }
    // A file whose persons are their own ancestors has no generation depths: the charts are off
    // until the loops are removed, and so are the figures.
    if (session.program().gedcom.loopsDetected == Tgedcom::ldLOOPSdetected) {
        // The reason shown is the program's own UI text for the disabled charts. The command
        // returns exitBadInput, and nothing is computed.
        err << "tellavine-cli kinship: " << values[0] << ": " << session.program().uiText(QStringLiteral("TableausDisabled")) << '\n';
        return exitBadInput;
    }
    const TindividualList &persons = session.program().persons;
    QList<const Tindividual *> chosen;
    // Every ID is resolved before any figure is computed, so one unknown ID ends the command with
    // nothing written to out. Repeated IDs are kept, so the same person given twice forms a pair
    // with itself, which the help text gives as r = 1.
    for (qsizetype i = 1; i < values.size(); ++i) {
        const QString id = bareID(values[i]);
        const Tindividual *person = persons.Retrieve(id);
        if (!person) {
            err << "tellavine-cli kinship: " << values[0] << ": no person with ID " << id << '\n';
            return exitBadInput;
        }
        chosen << person;
    }

    // One KinshipCoefficient built over the whole person list answers every query below.
    KinshipCoefficient kinship(persons);
    if (chosen.size() == 1) {
        const Tindividual *person = chosen.front();
        // The parents' coefficient and the pedigree loss are both computed for the one person.
        // They are printed as fractions and as percentages.
        const double related = kinship.parentsRelated(person);
        const double loss = kinship.pedigreeLoss(person);
        if (json) {
            // Inbreeding is half of the parents' coefficient. For example, parents who are first
            // cousins, with r = 0.125, give 0.0625.
            out << QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("person"), person->ID},
                                                               {QStringLiteral("parentsRelated"), related},
                                                               {QStringLiteral("inbreeding"), related / 2},
                                                               {QStringLiteral("pedigreeLoss"), loss}})
                                         .toJson(QJsonDocument::Indented));
        } else {
            out << person->ID << ": parents related " << fraction(related) << " (" << percent(related) << "), inbreeding "
                << fraction(related / 2) << ", pedigree loss " << fraction(loss) << " (" << percent(loss) << ")\n";
        }
        return exitOk;
    }
    QJsonArray pairs;
    // Each unordered pair is visited once, in the order the IDs were given. For A B C this gives
    // A–B, A–C, B–C: n(n−1)/2 lines or objects.
    for (qsizetype i = 0; i < chosen.size(); ++i)
        for (qsizetype j = i + 1; j < chosen.size(); ++j) {
            const double r = kinship.relationship(chosen[i], chosen[j]);
            // In JSON mode the pairs are collected and printed as one object after the loop. In
            // text mode each pair is printed as soon as it is computed.
            if (json)
                pairs.append(QJsonObject{{QStringLiteral("a"), chosen[i]->ID}, {QStringLiteral("b"), chosen[j]->ID}, {QStringLiteral("r"), r}});
            else
                out << chosen[i]->ID << ' ' << chosen[j]->ID << ' ' << fraction(r) << " (" << percent(r) << ")\n";
        }
    if (json)
        out << QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("pairs"), pairs}}).toJson(QJsonDocument::Indented));
    return exitOk;
}

} // namespace

Command kinshipCommand()
{
    return {QStringLiteral("kinship"), QStringLiteral("print how closely persons are related by blood"),
            QStringLiteral("Usage: tellavine-cli kinship FILE ID ID [ID...] [--project P] [--json]\n"
                           "       tellavine-cli kinship FILE ID [--project P] [--json]\n"
                           "\n"
                           "Reads the GEDCOM file FILE as the program does and prints the coefficient of\n"
                           "relationship r of every pair of the persons ID (written with or without \"@\"),\n"
                           "over the whole ancestry the file holds, through fathers and mothers: r of a\n"
                           "person with itself is 1; otherwise each parent of the lower of the two (the one\n"
                           "with more generations of ancestors) passes on half of its own r with the other.\n"
                           "Siblings have 0.5, first cousins 0.125.\n"
                           "\n"
                           "With one ID: r of the person's father and mother (\"parents related\"), the\n"
                           "person's inbreeding coefficient (half of that) and pedigree loss (for every\n"
                           "ancestor reached through more than one child, 2^-(d+1) for every such child d\n"
                           "generations above the person but the nearest).\n"
                           "\n"
                           "Options:\n"
                           "  --json       print one JSON object: {\"pairs\": [{\"a\", \"b\", \"r\"}]}, or for one\n"
                           "               ID {\"person\", \"parentsRelated\", \"inbreeding\", \"pedigreeLoss\"};\n"
                           "               every value with all its digits, the coefficients as\n"
                           "               fractions from 0 to 1\n"
                           "  --project P  apply the settings of the parameter file P before FILE is read\n"
                           "\n"
                           "An ID that FILE does not hold ends with exit status 1, and so does a file whose\n"
                           "persons are their own ancestors (loops), as it does for the charts."),
            runKinship};
}

} // namespace Cli
