#pragma once
// A tableau: one chart type with its settings, its tree of nodes and its web site.
// Minimal until the real tableau engine is built: it knows its type and title, builds nothing and
// writes no files.
#include <QString>
#include <QStringList>

class TparameterSource;
class Tindividual;

enum TframeSetup { fsFrames, fsNew, fsSame, fsIntegrate };

class TtableauArea {
public:
    TtableauArea(QString typeName, QString title) : m_typeName(std::move(typeName)), m_title(std::move(title)) {}
    virtual ~TtableauArea() = default;
    TtableauArea(const TtableauArea &) = delete;
    TtableauArea &operator=(const TtableauArea &) = delete;

    const QString &typeName() const { return m_typeName; }
    // The tableau's title in plain text (for the window caption).
    QString title() const { return m_title; }

    virtual void loadSettings(const TparameterSource &) {}
    virtual void saveSettings(TparameterSource &) {}
    // The parameter-file sections this tableau reads and writes as its own ("tableau layout:" + its
    // class name ...). The stand-in has none, so the sections a project holds for it are kept as
    // they were read and saved again unchanged.
    virtual QStringList sectionNames() const { return {}; }
    virtual void ImplementINDIchange(Tindividual *) {}
    virtual void ImplementLanguageChange() {}
    virtual void BuildTheTree() {}
    virtual void drawAll() {}
    // Writes the tableau's web site below the working folder; false when nothing was written.
    virtual bool makeHTMLfiles(const QString &workingFolder) { (void)workingFolder; return false; }
    virtual void clearReferences() {}
    virtual void prepare() {}
    virtual void importCustomNameStyles(const TparameterSource &) {}
    virtual bool BlankOutputfiles() const { return false; }
    virtual TframeSetup GetFrameSetup() const { return fsFrames; }
    virtual bool offersKinshipTable() const { return false; }
    virtual bool makesNameIndex() const { return false; }
    virtual int personCount() const { return 0; }

    // Output files, relative to the working folder; empty when the tableau has none.
    virtual QString framesFile() const { return QString(); }
    virtual QString chartFile() const { return QString(); }
    virtual QString textFile() const { return QString(); }
    virtual QString namesFile() const { return QString(); }

    QString titleReference; // the focus person's ID the title refers to

private:
    QString m_typeName;
    QString m_title;
};
