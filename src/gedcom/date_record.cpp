/*
 * Implements the calendar checks the date reader applies to each day it reads, and the names
 * written for each reading outcome.
 */
#include "gedcom/date_record.h"

namespace DateRules {

bool isLeapYear(int year, bool julian)
{
    if (year % 4 != 0)
        return false;
    // The Gregorian exception for whole centuries applies from the calendar reform on.
    if (!julian && year >= 1582 && year % 100 == 0)
        return year % 400 == 0;
    return true;
}

bool validDay(int day, int month, int year, bool julian)
{
    if (day < 0 || month < 0 || month > 12)
        return false;
    switch (month) {
    case 0:
        return day == 0;
    case 2:
        // For 29 February 1700, the Julian calendar gives a leap year (limit 29), while the
        // Gregorian gives 1700 % 400 != 0, so the limit is 28.
        return day <= (isLeapYear(year, julian) ? 29 : 28);
    case 4:
    case 6:
    case 9:
    case 11:
        return day <= 30;
    default:
        return day <= 31;
    }
}

QString errorName(drError error)
{
    switch (error) {
    case dateCORRECT:
        return QStringLiteral("dateCORRECT");
    case dateY:
        return QStringLiteral("dateY");
    case dateN:
        return QStringLiteral("dateN");
    case dateERROR:
        break;
    }
    // dateERROR breaks out of the switch to reach this return, as does any value outside the four
    // named ones.
    return QStringLiteral("dateERROR");
}

} // namespace DateRules
