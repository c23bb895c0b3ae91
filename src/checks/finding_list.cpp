/*
 * Gathers one check's rows in an error list kept in the report's folder; flush restarts tick-box
 * numbering before handing them over.
 */
#include "checks/finding_list.h"

#include "checks/check_report.h"

FindingList::FindingList(const TcheckReport &report, int check) : m_rows(report.folder()), m_check(check) {}

int FindingList::flush(TcheckReport &report, int limit, const QString &title)
{
    if (m_rows.isEmpty())
        return 0;
    m_serial = 0;
    return report.flush(true, m_rows, limit, title);
}
