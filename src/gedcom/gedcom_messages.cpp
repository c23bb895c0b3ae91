#include "gedcom/gedcom_messages.h"

QString RecordingGedcomMessages::uiText(const QString &key) const
{
    // Placeholder texts that show the key, so tests can see which text was used.
    return QLatin1Char('[') + key + QLatin1String(" %1 %2 %3]");
}
