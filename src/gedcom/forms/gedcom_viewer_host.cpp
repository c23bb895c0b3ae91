/*
 * Keeps the focus and a history of visited IDs. changeINDI and changeFAM append "INDI-" or "FAM-"
 * plus the ID to the history. historyBack drops the newest entry and focuses the one before
 * without appending it again.
 */
#include "gedcom/forms/gedcom_viewer_host.h"

void StandInViewerHost::changeINDI(const QString &id) { setFocus(false, id, true); }

void StandInViewerHost::changeFAM(const QString &id) { setFocus(true, id, true); }

void StandInViewerHost::historyBack()
{
    if (history.size() < 2)
        return;
    history.removeLast();
    const QString target = history.last();
    const bool family = target.startsWith(QLatin1String("FAM-"));
    // For example, "FAM-F2" focuses family "F2".
    setFocus(family, target.mid(family ? 4 : 5), false);
}

void StandInViewerHost::setFocus(bool family, const QString &id, bool remember)
{
    m_onFamily = family;
    (family ? m_family : m_person) = id;
    if (remember)
        history << (family ? QLatin1String("FAM-") : QLatin1String("INDI-")) + id;
    if (onFocusChanged)
        onFocusChanged(family, id);
}
