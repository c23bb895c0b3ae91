#pragma once
// The UI text catalogue: every user-visible text is looked up here by key. Texts come from UID files
// loaded one over the other (English first, then a translation), so a text missing from a
// translation falls back to English. Texts are HTML fragments and may hold placeholders: "%"
// followed by ASCII letters and digits, "%1" to "%9" addressing arguments by number.
//
// UID file: one entry per line; empty lines and lines beginning with "//" are ignored; "[name]"
// starts a section; "key=text" gives a text (key and text trimmed at the "="); "/r/n" in a text
// stands for a line break and becomes "&nbsp;<br>". Lines before the first header belong to the
// section "<empty>". Keys and section names compare without regard to letter case.
#include "foundation/pointer_list.h"
#include "foundation/result.h"
#include "foundation/string_list.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <functional>
#include <memory>

class TUI {
public:
    TUI() = default;

    // Adds a UID file to the catalogue: a section the catalogue already has (same name) takes the
    // file's texts key by key, an empty text removing the key; other sections are added whole.
    // False when the file cannot be read; the catalogue is then unchanged and loadError() says why.
    bool LoadFromFile(const QString &path);
    // Writes the whole catalogue as a UID file (UTF-8 with mark, CR LF; the old file is replaced
    // only once the new one is complete). The failure message uses the text "fileWriteError".
    Status SaveToFile(const QString &path) const;
    const QString &loadError() const { return m_loadError; }

    // The text for `key`, with its first letter in capitals when the key begins with a capital and
    // in lower case otherwise; empty when no section has a non-empty text for it. While debugging,
    // a missing key that does not end with a digit gives "???" and is reported through the hook.
    QString getValue(const QString &key) const;

    // The first section whose name contains `name`, ignoring case (so part of a name finds it).
    // This and currentSection() hand out a section for change, so both drop the key index.
    StringList *FindSection(const QString &name) const;
    // The section where the last lookup found its key; nullptr before any.
    StringList *currentSection() const;

    // Replaces the first placeholder by (at most the first 512 characters of) `argument`; later
    // "%" signs stay. A template without "%" is returned as it stands.
    static QString Format1(const QString &templ, const QString &argument);
    static QString Format1(const QString &templ, qint64 argument); // the number in decimal
    // Fills every placeholder: "%1".."%9" take that argument, any other placeholder the argument of
    // its own position (the n-th placeholder the n-th argument); one addressing a missing argument
    // becomes empty. No arguments: as Format1 with an empty argument.
    static QString FormatN(const QString &templ, const QStringList &arguments);

    // Sections in load order; each is a StringList whose first line is "sectionID=" + its name and
    // whose other lines are key=text lines (or bare lines). Taking them for change drops the key index.
    PointerList<StringList> &sections()
    {
        dropKeyIndex();
        return m_sections;
    }
    const PointerList<StringList> &sections() const { return m_sections; }
    int lastSection() const { return m_lastSection; }
    static QString sectionName(const StringList &section);

    void setDebugging(bool on) { m_debugging = on; }
    bool debugging() const { return m_debugging; }
    // Shows the message about a missing key while debugging (the program wires a message box).
    void setMissingTextHook(std::function<void(const QString &)> hook) { m_missingTextHook = std::move(hook); }

private:
    QString lookup(const QString &key) const;
    StringList *sectionNamed(const QString &name) const;
    StringList *addSection(const QString &name);
    // Folded key -> the sections (in load order) whose first line with that key has a non-empty
    // text, with that line. Texts are looked up by the thousand while the checks run; asking every
    // section in turn folded the key and searched each one again. `asked` keeps the answer for each
    // key as the program spells it, so a repeated lookup neither folds nor allocates. Built on first
    // use; null while not built or when a section compares its keys with regard to case (then every
    // section is asked in turn).
    struct KeyPlace {
        int section;
        int line;
    };
    using KeyPlaces = QVarLengthArray<KeyPlace, 2>;
    struct KeyIndex {
        QHash<QString, KeyPlaces> folded;
        mutable QHash<QString, KeyPlaces> asked;
    };
    const KeyIndex *keyIndex() const;
    void dropKeyIndex() const
    {
        m_keyIndex.reset();
        m_keyIndexBuilt = false;
    }
    QString lookupInSections(const QString &key) const;

    PointerList<StringList> m_sections;
    mutable int m_lastSection = -1;
    mutable std::unique_ptr<KeyIndex> m_keyIndex;
    mutable bool m_keyIndexBuilt = false;
    QString m_loadError;
    bool m_debugging = false;
    std::function<void(const QString &)> m_missingTextHook;
};
