/*
 * Gives the ancestor and descendant charts their shared title, labels and repeat handling during a
 * build.
 */
#include "charts/tree_chart.h"

#include "foundation/ui_text.h"
#include "model/individual.h"

TtreeChart::TtreeChart(QString typeName, QString captionKey, QString titleKey, const TextMetrics &metrics)
    : TtableauArea(std::move(typeName), std::move(captionKey), metrics), m_titleKey(std::move(titleKey))
{
}

QString TtreeChart::DefaultTitle() const
{
    if (!m_focus)
        return QString();
    // Fills the catalogue text's %1 with the base class's title.
    return TUI::Format1(uiText(m_titleKey), TtableauArea::DefaultTitle());
}

void TtreeChart::assignLabels()
{
    fOutline->enabled = true;
    fStart->enabled = true;
    fTextual->enabled = true;
}

void TtreeChart::ImplementLanguageChange()
{
    TtableauArea::ImplementLanguageChange();
    // A title cleared by a language change without a text of its own names the proband again.
    if (m_focus && title->txt.isEmpty())
        title->txt = DefaultTitle();
}

bool TtreeChart::meet(TtableauNode &node, qint16 stamp) const
{
    Tindividual *person = node.reference;
    // lastUsed holds the stamp of the build that last met the person, so an equal stamp marks a
    // second meeting.
    node.dualTrace = person->lastUsed == stamp;
    person->lastUsed = stamp;
    if (node.dualTrace) {
        node.border = Colors::rgb(255, 0, 0);
        return false;
    }
    // Zero or less means no limit: e.g. with 3, generations 0 to 2 expand and 3 does not.
    return NrOfGenerations <= 0 || node.GenNr < NrOfGenerations;
}
