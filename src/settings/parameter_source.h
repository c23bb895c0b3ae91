#pragma once
// A parameter source: the sections of a parameter file in file order, each a list of lines.
// Section names compare without regard to letter case; a name such as "tableau layout:TancestorTree"
// falls back to its generic section "tableau layout" when only that exists.
#include "foundation/result.h"
#include "foundation/string_list.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TparameterSource {
public:
    TparameterSource() = default;
    TparameterSource(const TparameterSource &other);
    TparameterSource &operator=(const TparameterSource &other);

    int savedParamVers = 2; // format version of the settings held
    StringList original;    // raw lines of the file last read (for converting old files)

    void Clear();
    bool isEmpty() const { return m_sections.empty(); }
    int sectionCount() const { return int(m_sections.size()); }
    const QString &sectionName(int i) const { return m_sections[size_t(i)]->name; }
    StringList &sectionAt(int i) { return m_sections[size_t(i)]->lines; }
    const StringList &sectionAt(int i) const { return m_sections[size_t(i)]->lines; }

    // The section `name`; when absent, the generic section before a ":" in the name; when that is
    // absent too, a new empty section (named without the ":" part) is appended. Never fails.
    StringList &section(const QString &name);
    // The same lookup without adding anything: nullptr when neither section exists.
    const StringList *findSection(const QString &name) const;
    // The lines of `name` as found by findSection; empty when absent.
    QStringList sectionLines(const QString &name) const;
    bool hasSection(const QString &name) const { return findSection(name) != nullptr; }
    // Appends a further section (even one of a name already present) and returns it.
    StringList &appendSection(const QString &name);
    void renameSection(const QString &from, const QString &to);

    // Parses parameter text: lines before the first header go to "general/P", "//" lines are
    // dropped, empty lines before any header too. Replaces the whole content.
    void loadFromList(const QStringList &lines);
    // Reads a file (any encoding TextFile reads) and converts files older than version 2; on a
    // failure the source keeps its content. `defaultDialect` fills the conversion's "defaultDialct".
    Status LoadFromFile(const QString &path, const QString &defaultDialect = QString());
    // Each section as its header, its lines and one empty line.
    void saveToStringlist(StringList &list) const;
    QStringList toLines() const;
    // The comment lines ("//...", joined by CR LF) written below a section's header; empty for none.
    using CommentFor = std::function<QString(const QString &section)>;
    // Writes the file atomically (the old file stays when writing fails).
    Status SaveToFile(const QString &path, const CommentFor &commentFor = {});
    bool betterSave() const { return savedParamVers < 2; }

    // Copies the section `name` of `from` into this source. Replacing empties this section first;
    // merging appends the lines whose keys this section does not have at all. A section that `from`
    // lacks or holds empty leaves this one untouched.
    void copySectionFrom(const QString &name, const TparameterSource &from, bool merge);
    // As above; merging also joins the comma lists of `listKeys` that both sections hold.
    void copySectionFrom(const QString &name, const TparameterSource &from, const QStringList &listKeys, bool merge);
    // copySectionFrom for every section of this source whose name begins with `prefix`.
    void copyTableauSectionsFrom(const QString &prefix, const TparameterSource &from, bool merge);

    friend bool operator==(const TparameterSource &a, const TparameterSource &b) { return a.toLines() == b.toLines(); }

private:
    struct Section {
        QString name;
        StringList lines;
    };
    int indexOf(const QString &name) const;
    void reindex();

    std::vector<std::unique_ptr<Section>> m_sections;
    QHash<QString, int> m_index; // folded name -> first section of that name
};
