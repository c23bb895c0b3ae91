#include "report/language_rules.h"

#include <algorithm>

namespace {

bool isLetter(QChar c) { return c.isLetter(); }

// True when the letters of `s` are all capitals and there is at least one.
bool allCapitals(QStringView s)
{
    bool letter = false;
    for (QChar c : s) {
        if (c.isLower())
            return false;
        letter = letter || c.isUpper();
    }
    return letter;
}

// Passes the letter case of the matched texts on to the replacement: a match written all in
// capitals gives a replacement in capitals; otherwise capitals are copied position by position
// from the front (against `matchedLeft`) and from the back (against `matchedRight`) while the
// letters agree.
QString transferCase(const QString &replacement, const QString &matchedLeft, const QString &matchedRight)
{
    if (allCapitals(matchedLeft + matchedRight))
        return replacement.toUpper();
    QString r = replacement;
    for (qsizetype i = 0; i < std::min(matchedLeft.size(), r.size()); ++i) {
        if (matchedLeft[i] == r[i])
            continue;
        if (matchedLeft[i] != r[i].toUpper())
            break;
        r[i] = r[i].toUpper();
    }
    for (qsizetype i = 1; i <= std::min(matchedRight.size(), r.size()); ++i) {
        const QChar m = matchedRight[matchedRight.size() - i];
        QChar &c = r[r.size() - i];
        if (m == c)
            continue;
        if (m != c.toUpper())
            break;
        c = c.toUpper();
    }
    return r;
}

} // namespace

void TrulesList::add(const TlanguageRule &rule)
{
    if (std::find(m_rules.begin(), m_rules.end(), rule) == m_rules.end())
        m_rules.push_back(rule);
}

bool TrulesList::removeText(const QString &text)
{
    const auto from = std::remove_if(m_rules.begin(), m_rules.end(), [&](const TlanguageRule &r) { return r.text() == text; });
    const bool found = from != m_rules.end();
    m_rules.erase(from, m_rules.end());
    return found;
}

int TlanguageXlator::cellIndex(QChar c)
{
    const QChar u = c.toUpper();
    return u >= u'A' && u <= u'Z' ? u.unicode() - u'A' : 26;
}

void TlanguageXlator::addRule(const QString &ruleText)
{
    const qsizetype eq = ruleText.indexOf(u'=');
    if (eq < 0)
        return;
    const QString input = ruleText.left(eq).simplified();
    QString output = ruleText.mid(eq + 1);
    while (!output.isEmpty() && output.front() == u' ')
        output.remove(0, 1);
    if (output.isEmpty() || !input.contains(u' '))
        return;
    // Every split between two words is a way the pair can meet in a join: file each.
    const QStringList words = input.toLower().split(u' ');
    for (int k = 1; k < words.size(); ++k) {
        TlanguageRule rule{words.mid(0, k).join(u' '), words.mid(k).join(u' '), output};
        auto &list = m_rules[size_t(cellIndex(rule.left.back()) * cells + cellIndex(rule.right.front()))];
        if (!list)
            list = std::make_unique<TrulesList>();
        list->add(rule);
    }
}

void TlanguageXlator::deleteRule(const QString &ruleText)
{
    const qsizetype eq = ruleText.indexOf(u'=');
    if (eq < 0)
        return;
    QString output = ruleText.mid(eq + 1);
    while (!output.isEmpty() && output.front() == u' ')
        output.remove(0, 1);
    const QStringList words = ruleText.left(eq).simplified().toLower().split(u' ');
    for (int k = 1; k < words.size(); ++k) {
        const TlanguageRule rule{words.mid(0, k).join(u' '), words.mid(k).join(u' '), output};
        auto &list = m_rules[size_t(cellIndex(rule.left.back()) * cells + cellIndex(rule.right.front()))];
        if (list && list->removeText(rule.text()) && list->count() == 0)
            list.reset();
    }
}

QString TlanguageXlator::join(const QString &text1, const QString &text2) const
{
    if (text1.isEmpty() || text2.isEmpty())
        return text1 + text2;
    const TrulesList *list = cell(cellIndex(text1.back()), cellIndex(text2.front()));
    if (list) {
        for (int i = 0; i < list->count(); ++i) {
            const TlanguageRule &rule = list->getItem(i);
            // A right part ending in "*" is the start of a word ("de e*=d'e": "de Emmett" gives
            // "d'Emmett"); any other is a whole word.
            const bool wordStart = rule.right.size() > 1 && rule.right.back() == u'*';
            const QStringView right = QStringView(rule.right).left(rule.right.size() - (wordStart ? 1 : 0));
            const qsizetype nl = rule.left.size(), nr = right.size();
            if (text1.size() < nl || text2.size() < nr)
                continue;
            if (!text1.endsWith(rule.left, Qt::CaseInsensitive) || !text2.startsWith(right, Qt::CaseInsensitive))
                continue;
            // Whole words only: "de le" must not eat the start of "Lemaire".
            if (text1.size() > nl && isLetter(text1[text1.size() - nl - 1]) && isLetter(rule.left.front()))
                continue;
            if (!wordStart && text2.size() > nr && isLetter(text2[nr]) && isLetter(right.back()))
                continue;
            // A rule joins words; mark-up in its output (a project travels between users) would
            // reach the pages as it stands, so such a rule is kept but never applied.
            if (rule.replacement.contains(u'<') || rule.replacement.contains(u'>') || rule.replacement.contains(u'"'))
                continue;
            const QString r = transferCase(rule.replacement, text1.right(nl), text2.left(nr));
            return text1.left(text1.size() - nl) + r + text2.mid(nr);
        }
    }
    return text1 + u' ' + text2;
}

QString TlanguageXlator::joinWithSeparator(const QString &text1, const QString &separator, const QString &text2) const
{
    if (text1.isEmpty() || text2.isEmpty())
        return text1 + text2;
    if (separator != QLatin1String(" "))
        return text1 + separator + text2;
    return join(text1, text2);
}

QString TlanguageXlator::joinNonEmpty(const QString &separator, const QStringList &texts) const
{
    QString result;
    for (const QString &t : texts)
        result = joinWithSeparator(result, separator, t);
    return result;
}

QString TlanguageXlator::substitutePlaceholder(const QString &text, const QString &placeholder, const QString &value) const
{
    const qsizetype at = placeholder.isEmpty() ? -1 : text.indexOf(placeholder);
    return at < 0 ? text : substituteAt(text, at, placeholder.size(), value);
}

QString TlanguageXlator::substituteAt(const QString &text, qsizetype at, qsizetype length, const QString &value) const
{
    QString result;
    if (at == 0)
        result = value;
    else if (text[at - 1] == u' ')
        result = join(text.left(at - 1), value);
    else
        result = text.left(at) + value;
    const qsizetype after = at + length;
    if (after < text.size()) {
        if (text[after] == u' ')
            result = join(result, text.mid(after + 1));
        else
            result += text.mid(after);
    }
    return result;
}

void TlanguageXlator::clear()
{
    for (auto &list : m_rules)
        list.reset();
}

bool TlanguageXlator::isEmpty() const
{
    return std::none_of(m_rules.begin(), m_rules.end(), [](const auto &list) { return list && list->count() > 0; });
}

void TlanguageXlator::loadFromString(const QString &commaText)
{
    clear();
    StringList items;
    items.setCommaText(commaText);
    for (int i = 0; i < items.count(); ++i)
        addRule(items[i]);
}

void TlanguageXlator::importFromStringList(const StringList &list, bool merge)
{
    const QString value = list.value(QStringLiteral("LanguageRules"));
    if (!merge) {
        loadFromString(value);
        return;
    }
    StringList items;
    items.setCommaText(value);
    for (int i = 0; i < items.count(); ++i)
        addRule(items[i]);
}

QString TlanguageXlator::saveToString() const
{
    // A rule of n words is filed n-1 times; its text is the same in every cell.
    QStringList texts;
    for (const auto &list : m_rules)
        for (int i = 0; list && i < list->count(); ++i)
            texts << list->getItem(i).text();
    texts.sort();
    texts.removeDuplicates();
    StringList out;
    for (const QString &t : texts)
        out.add(t);
    return out.commaText();
}

void TlanguageXlator::saveToStringList(StringList &destination) const
{
    destination.add(u'[' + sectionName() + u']');
    destination.add(QStringLiteral("LanguageRules=") + saveToString());
    destination.add(QString());
}

void TlanguageXlator::clearFromStringList(StringList &list)
{
    const QString header = u'[' + sectionName() + u']';
    for (int i = 0; i < list.count();) {
        if (list[i].trimmed().compare(header, Qt::CaseInsensitive) != 0) {
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < list.count() && !list[end].startsWith(u'['))
            ++end;
        list.removeRange(i, end - i);
    }
}
