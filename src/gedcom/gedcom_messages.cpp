#include "gedcom/gedcom_messages.h"

#include "foundation/ui_text.h"

QString GedcomMessages::tooLargeText(const QString &path, qint64 limitBytes) const
{
    return TUI::FormatN(uiText(QStringLiteral("GedcomTooLarge")), {path, QString::number(limitBytes >> 20)});
}

QString RecordingGedcomMessages::uiText(const QString &key) const
{
    // Placeholder texts that show the key, so tests can see which text was used.
    return QLatin1Char('[') + key + QLatin1String(" %1 %2 %3]");
}
