/*
 * Builds the head of a person's entry on a chart's text page, and the name used inside sentences,
 * following the privacy rules for hidden persons.
 */
#include "site/chart_report.h"

#include "foundation/html_escape.h"
#include "model/individual.h"
#include "model/name_list.h"
#include "report/report_text.h"

QString TchartReport::nameInSentence(const Tindividual &person)
{
    return SuppressPerson(&person) ? ShowSuppressedName(&person, imFamily, QString())
                                   : HtmlEscape::text(PrincipalName(&person));
}

QString TchartReport::entryHead(const Tindividual &person, const QString &cls)
{
    auto *self = const_cast<Tindividual *>(&person);
    TnameList *list = names();
    // The reference is set before the privacy check, so even a hidden person becomes the names
    // list's reference; only a shown person is added as an entry.
    if (list)
        list->reportReference = self;
    if (SuppressPerson(&person))
        return ShowINDIsuppressed(&person);
    if (list)
        list->AddName(self); // the person's own entry in the names index
    QString name = ShowPrincipalName(&person, imFamily);
    if (cls == QLatin1String("p") && showParaLifespan())
        name += lifespanSuffix(&person);
    if (chartLink)
        name = chartLink(person, name, cls);
    name += IncludePhotoReference(&person);
    const QString life = ReportText::finishSentence(showLife(&person, false)) + showNOTE(&person);
    return life.trimmed().isEmpty() ? name : name + br() + life;
}
