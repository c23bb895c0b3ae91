#pragma once
// The wording of a family in a report: the ordered FAM situations (the first whose conditions hold
// for a family is its situation) and the conventions whose phrases they use. Gives the phrase for
// the person's own relation (FOCUS), a partner's earlier (PAST), concurrent (CONCURRENT) and later
// (FUTURE) relation, and the children heading (CHILDREN). Phrases keep "$" for the partner's name
// and "#" for the relation number, which the report fills; field references ("@MARR.DATE.YEAR")
// are filled here.
//
// It is also the model's FamConventions: a situation's tag roles ("@MARR=_NMR") name the events
// that start and end a family, and its formal flag tells formal unions.
#include "report/fam_phrase_context.h"
#include "report/fam_situation.h"
#include "report/phrase_conventions.h"

#include "model/fam_conventions.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Tfamily;

class TfamSituationList : public FamConventions {
public:
    // How field values enter a phrase: as written, or escaped for HTML text.
    enum class FieldText { plain, html };

    static QString sectionName() { return QStringLiteral("conditional phrases"); }
    static QString commentBlock(); // the fixed explanation at the head of the section, CR LF lines

    // The objects the phrases read; the program attaches its own once.
    void attach(const FamPhraseContext &context) { m_context = context; }
    const FamPhraseContext &context() const { return m_context; }

    Tconventions &conventions() { return m_conventions; }
    const Tconventions &conventions() const { return m_conventions; }
    int count() const { return int(m_items.size()); }
    TfamSituation *getItem(int i) const { return m_items[size_t(i)].get(); }
    bool forcedUniform() const { return m_forcedUniform; }
    // The editor's changes of the order: position of a situation (-1 when not listed), removal
    // (the situation is freed), a new one appended, one moved to another position. The families'
    // phrase indices point into this order: each change resets them.
    int indexOf(const TfamSituation *situation) const;
    void removeAt(int i);
    TfamSituation *append(std::unique_ptr<TfamSituation> situation);
    void move(int from, int to);
    // Forgets every situation and convention.
    void clearAll();

    // Reads the lines of the "conditional phrases" section. Without merge the present situations
    // and conventions are replaced; with merge, a convention of a known name takes the read phrases
    // key by key and a situation of a known description is replaced in place. A section of at most
    // one line changes nothing. `uniformPhrasing` is the setting of that name; every family's
    // phrase index is reset.
    void loadFromList(const QStringList &section, bool merge, const QString &uniformPhrasing);
    // Appends the section: its header, the comment block, the conventions (sorted), the situations.
    void saveToList(StringList &destination) const;
    // Removes the section (header up to the next header) from a parameter list.
    static void clearFromList(StringList &list);

    // Recomputes every situation's thisGedcom for a newly opened file whose header names
    // `sourceName` as its source ("?" when none); the name is kept for later loads.
    void CheckThisGedcom(const QString &sourceName);
    void CheckThisGedcom();
    const QString &sourceName() const { return m_sourceName; }

    // With a convention name: a generated situation without conditions goes first, so every family
    // uses that convention. Empty or "&" + name: the conditions decide again. Resets the families'
    // phrase indices.
    void forceUniformPhrasing(const QString &conventionName);
    // Renames a convention and every use of it (situations and bases), whole names only.
    bool renameConvention(const QString &oldName, const QString &newName);
    // The uniformPhrasing setting after such a rename ("&" form included); unchanged otherwise.
    static QString renamedUniformSetting(const QString &setting, const QString &oldName, const QString &newName);
    void ResetPhraseIndices();

    // The index of the first applicable situation, stored in the family (-1 when none applies).
    int recalcPhraseIndex(Tfamily *family);
    // The cached index, computed when still -1.
    int getPhraseIndex(Tfamily *family);
    // The formal flag of the family's situation; false when none applies. An unset index is not
    // filled.
    bool isFormalFAM(const Tfamily &family) const override;
    // The private tag the family's situation gives `tag` ("MARR", "DIV"); empty while the family's
    // situation is not known or names none.
    QString translateTAG(const Tfamily &family, const QString &tag) const override;

    // Phrases for the sex "M" or "F" of the person described (any other letter takes the male
    // form). "???" when no situation applies. With noDetails every field reference ("@MARR.DATE"
    // ...) is removed instead of filled. A missing partner (or one named "NN") is put in at "$" as
    // the NNhusband or NNwife wording.
    // The forms without `form` give field values as written (plain text).
    QString showCurrentPhrase(const QString &sex, Tfamily &family, bool noDetails);
    QString showConcurrentPhrase(const QString &sex, Tfamily &family, bool noDetails);
    QString showPastPhrase(const QString &sex, Tfamily &family, bool noDetails);
    QString showFuturePhrase(const QString &sex, Tfamily &family, bool noDetails);
    // For HTML pages: the phrase and the field values (places, types ... from the GEDCOM) escaped for
    // HTML text.
    QString showCurrentPhrase(const QString &sex, Tfamily &family, bool noDetails, FieldText form);
    QString showConcurrentPhrase(const QString &sex, Tfamily &family, bool noDetails, FieldText form);
    QString showPastPhrase(const QString &sex, Tfamily &family, bool noDetails, FieldText form);
    QString showFuturePhrase(const QString &sex, Tfamily &family, bool noDetails, FieldText form);
    // The "CHILDREN" phrase of the family's convention; empty when none applies.
    QString showChildrenPhrase(Tfamily &family);

    // Whether the situation at `index` holds for the family (ACTIVE disregarded when asked).
    bool applicable(int index, const Tfamily &family, bool disregardActive) const;
    // The value of one field reference ("MARR.DATE.YEAR") of the family; false when it has none.
    bool fieldValue(const TfamSituation &situation, const Tfamily &family, const QString &reference,
                    QString &value) const;

private:
    int readConvention(const QStringList &lines, int at);
    int readSituation(const QStringList &lines, int at, bool merge);
    void linkConventions();
    void report(const QString &key, const QStringList &arguments) const;
    int firstApplicable(const Tfamily &family, bool disregardActive) const;
    QString phrase(FamPhraseKind kind, const QString &sex, Tfamily &family, bool noDetails, FieldText form);
    QString putInUnknownPartner(const QString &phrase, QChar sex, const Tfamily &family, FieldText form) const;

    FamPhraseContext m_context;
    Tconventions m_conventions;
    std::vector<std::unique_ptr<TfamSituation>> m_items;
    bool m_forcedUniform = false;
    int m_updateIndex = 0; // where a merge inserts the next new situation
    QString m_sourceName = QStringLiteral("?");
};
