#pragma once
// Language rules: what two words become when a report joins them with a blank ("de le" -> "du",
// "we are" -> "we're"). Rules are filed in a 27 x 27 table by the last letter of the first text and
// the first letter of the second; every character outside A-Z is filed under "[".
#include "foundation/string_list.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

struct TlanguageRule {
    QString left;        // lower case: the end of the first text, one or more words
    QString right;       // lower case: the beginning of the second text
    QString replacement; // what the pair becomes, as the user wrote it
    QString text() const { return left + u' ' + right + u'=' + replacement; }
    friend bool operator==(const TlanguageRule &, const TlanguageRule &) = default;
};

// An ordered list of rules; adding a rule that is already present (case-sensitive) does nothing.
class TrulesList {
public:
    void add(const TlanguageRule &rule);
    void Clear() { m_rules.clear(); }
    int count() const { return int(m_rules.size()); }
    const TlanguageRule &getItem(int i) const { return m_rules[size_t(i)]; }
    // Removes every rule whose text() is `text`; true when one was there.
    bool removeText(const QString &text);

private:
    std::vector<TlanguageRule> m_rules;
};

class TlanguageXlator {
public:
    static constexpr int cells = 27;
    static QString sectionName() { return QStringLiteral("language"); }
    // 0..25 for A..Z (either case), 26 ("[") for any other character.
    static int cellIndex(QChar c);

    // Files "original text=output text"; runs of blanks in the original count as one. Ignored
    // without a blank inside the original or with an empty output.
    void addRule(const QString &ruleText);
    // Removes a rule from every cell it was filed in (a rule of three words is filed twice).
    void deleteRule(const QString &ruleText);
    // text1 + " " + text2, or what the first matching rule makes of them; text1 + text2 when either
    // is empty. A rule matches whole words only, and passes the letter case of the texts on; a rule
    // whose second part ends in "*" takes that part as the start of a word (elision: "de a*=d'a").
    QString join(const QString &text1, const QString &text2) const;
    QString joinWithSeparator(const QString &text1, const QString &separator, const QString &text2) const;
    QString joinNonEmpty(const QString &separator, const QStringList &texts) const;
    // Replaces the first `placeholder` in `text` by `value`, joining through the rules at a blank on
    // either side; an empty value leaves one blank between the neighbours.
    QString substitutePlaceholder(const QString &text, const QString &placeholder, const QString &value) const;
    // The same for the `length` characters at `position` (a placeholder found without regard to case).
    QString substituteAt(const QString &text, qsizetype position, qsizetype length, const QString &value) const;

    void clear();
    void loadFromString(const QString &commaText);
    // The value of "LanguageRules" in `list`; merged with the present rules or replacing them.
    void importFromStringList(const StringList &list, bool merge);
    // Every distinct rule once, sorted, as a comma text.
    QString saveToString() const;
    void saveToStringList(StringList &destination) const;
    // Removes the "[language]" section (header up to the next section) from a parameter list.
    static void clearFromStringList(StringList &list);
    void FreeList(int first, int second) { m_rules[size_t(first * cells + second)].reset(); }
    const TrulesList *cell(int first, int second) const { return m_rules[size_t(first * cells + second)].get(); }
    bool isEmpty() const;

private:
    std::array<std::unique_ptr<TrulesList>, cells * cells> m_rules;
};
