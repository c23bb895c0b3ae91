#pragma once
// What a project left out and was filled in memory from its report language. A save writes back
// what the project had: a filled text the user has not changed since is left out again (or written
// as the project had it), so that opening and saving a project never adds the report language's
// texts to it unasked. A text the user changed is written as changed.
#include <QHash>
#include <QString>
#include <QStringList>

class TparameterSource;

class TfilledSections {
public:
    // `project` as read, the settings built before and after the fill.
    void remember(const TparameterSource &project, const TparameterSource &before, const TparameterSource &after);
    void forget() { m_sections.clear(); }
    bool isEmpty() const { return m_sections.isEmpty(); }
    // The lines of `section` to write: `lines` with the filled texts still as filled put back as the
    // project had them. False when the section is to be left out.
    bool restore(const QString &section, QStringList &lines) const;

private:
    struct Filled {
        // A section of "key=value" lines is restored text by text, any other as a whole.
        bool keyed = false;
        bool inProject = false;
        QStringList filledLines, ownLines; // as a whole
        QHash<QString, QString> filledByKey; // by key in lower case: the line as filled
        QHash<QString, QString> ownByKey; // the line before the fill, for the keys the project had
    };
    QHash<QString, Filled> m_sections; // by section name in lower case
};
