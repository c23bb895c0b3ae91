/*
 * Trims the text and returns it only as a strictly parsed http or https URL that has a host.
 */
#include "platform/web_address.h"

namespace WebAddress {

QUrl openable(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return {};
    return url;
}

} // namespace WebAddress
