#include "foundation/shared_texts.h"

QString SharedTexts::share(const QString &text)
{
    if (text.isEmpty())
        return text; // nothing to share; keeps a null text null
    const auto found = m_texts.constFind(text);
    if (found != m_texts.cend())
        return *found;
    m_texts.insert(text);
    return text;
}
