#pragma once
// Splitting a GEDCOM name value ("Jan van /Dijk/ Jr") into given names, prefixes, surname and suffix.
// Prepositions (words such as "van" or "von") are compared without regard to case.
#include <QSet>
#include <QString>
#include <QStringList>

struct RsplitName {
    QString givenNames;
    QString prefixes;
    QString surname;
    QString suffix;
};

// The same parts as views: into the split value where a part is a piece of it (most names), else
// into the part's own string below. Filled in place and not copied, so the views stay valid while
// the value and this object live.
struct SplitNameViews {
    QStringView givenNames;
    QStringView prefixes;
    QStringView surname;
    QStringView suffix;

    SplitNameViews() = default;
    SplitNameViews(const SplitNameViews &) = delete;
    SplitNameViews &operator=(const SplitNameViews &) = delete;

    // Characters of parts that are no piece of the value (joined prefixes, a changed surname ...).
    QString ownGiven, ownPrefixes, ownSurname, ownSuffix;
};

class TnameSplitter {
public:
    explicit TnameSplitter(const QStringList &prepositions = {});

    // Without any "/" the whole value is the surname. A suffix needs at least two characters.
    // Surnames written all in capitals (other than "NN") get capital initials only; a trailing
    // Roman numeral of the given names is written in capitals; "\" becomes "/".
    RsplitName SplitName(const QString &gedcomName) const;
    // The same split without copying the parts that are pieces of the value.
    void SplitName(QStringView gedcomName, SplitNameViews &parts) const;
    bool isPreposition(QStringView word) const;

private:
    QSet<QString> m_prepositions; // case-folded
};

namespace NamePrepositions {
// The prepositions used until the report settings provide their "Prepositions" list.
QStringList standIn();
// True for a word of one to four characters, all from I, V, X, i, v, x.
bool isRomanNumeral(QStringView word);
} // namespace NamePrepositions
