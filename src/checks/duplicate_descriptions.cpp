/*
 * Builds the HTML snippets that name persons and families on the duplicate merge page: coloured
 * text, life years, and descriptions whose escaped IDs become links starting INDI- or FAM-.
 */
#include "checks/duplicate_descriptions.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "model/family.h"
#include "model/individual.h"

namespace DuplicateDescriptions {

namespace {

QString idPart(const QString &kind, const QString &id)
{
    // Escaped once, then used both as the link target and as its visible text.
    const QString escaped = HtmlEscape::text(id);
    return QLatin1String(" (gedcom ID = <A HREF=\"") + kind + escaped + QLatin1String("\">") + escaped
        + QLatin1String("</A>)");
}

} // namespace

QString maroon(const QString &html) { return QLatin1String("<font color=maroon>") + html + QLatin1String("</font>"); }
QString red(const QString &html) { return QLatin1String("<font color=red>") + html + QLatin1String("</font>"); }
QString gray(const QString &html) { return QLatin1String("<font color=gray>") + html + QLatin1String("</font>"); }

QString lifeYears(const Tindividual &person, const TUI &ui)
{
    // A zero year counts as unknown: birth 1800 and death 0 give "[1800-]".
    const int birth = person.birthYr();
    const int death = person.deathYr();
    if (birth && death)
        return QStringLiteral("[%1-%2]").arg(birth).arg(death);
    if (birth)
        return QStringLiteral("[%1-]").arg(birth);
    if (death)
        return QStringLiteral("[+%1]").arg(death);
    return QLatin1Char('[') + ui.getValue(QStringLiteral("noDates")) + QLatin1Char(']');
}

QString shortDescription(const Tindividual *person, const TUI &ui)
{
    // A missing person shows as NN, still followed by a blank, so text joined after it stays
    // apart.
    if (!person)
        return maroon(QStringLiteral("NN")) + QLatin1Char(' ');
    return maroon(HtmlEscape::text(person->GeneralName()) + QLatin1Char(' ') + lifeYears(*person, ui)) + QLatin1Char(' ');
}

QString personDescription(const Tindividual &person, const TUI &ui)
{
    return shortDescription(&person, ui) + idPart(QStringLiteral("INDI-"), person.ID);
}

QString familyDescription(const Tindividual *husband, const Tindividual *wife, const QString &id, const TUI &ui)
{
    QString text;
    if (husband)
        text = shortDescription(husband, ui);
    if (wife)
        text += (husband ? QLatin1String(" &amp; ") : QLatin1String("")) + shortDescription(wife, ui);
    if (!husband && !wife)
        text = shortDescription(nullptr, ui);
    // An empty ID, as for a family still to be made, leaves out the link.
    if (!id.isEmpty())
        text += idPart(QStringLiteral("FAM-"), id);
    return text;
}

QString familyDescription(const Tfamily &family, const TUI &ui)
{
    return familyDescription(family.husbandREF, family.wifeREF, family.ID, ui);
}

} // namespace DuplicateDescriptions
