#pragma once
// The logic of the "Report phrases" window without a screen: the male/female phrase pairs,
// the conventions of the FAM phrases with their 4 x 3 matrix of uses and ends, renaming, deleting
// and adding conventions, and the example persons of a cell. Every edit acts on the live settings
// at once; `changed` tells the window to refresh the example, `conventionsChanged` the FAM editor.
#include "report/forms/report_forms_context.h"

#include "model/family.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class TnamedStringlist;

// How the relation being phrased stands to the person described (rows of the matrix).
enum TuseType { utFocus, utConcurrent, utPast, utFuture };

class TreportSpecModel {
public:
    explicit TreportSpecModel(const ReportFormsContext &context) : m_c(context) {}

    std::function<void()> changed;
    std::function<void()> conventionsChanged;

    // --- phrase pairs "male/female" ---
    struct PhrasePair {
        QString key;            // of the caption in the UI texts
        QString caption;        // in English ("Born (BIRT)")
        QString Tglobals::*field;
        bool children;          // on the "Children" page, else on "Personal life events"
    };
    static const std::vector<PhrasePair> &pairs();
    // Split at the first "/" (the male phrase; the rest is the female one).
    static std::pair<QString, QString> split(const QString &setting);
    // Stores male + "/" + female; a "/" in the male phrase would move the split, and is refused
    // with the message returned (empty when stored).
    QString setPair(QString Tglobals::*field, const QString &male, const QString &female);

    // --- conventions ---
    QStringList conventionNames() const;
    // Selects the convention by position (-1: none); collects the situations that use it.
    void selectConvention(int index);
    int conventionIndex() const { return m_conventionIndex; }
    TnamedStringlist *convention() const;
    const std::vector<int> &usedSituations() const { return m_usedSituations; }

    // "FOCUS", "CONCURRENT.EXPLEND", "PAST.NTRLEND" ...; with a sex letter ".M" or ".F" follows.
    static QString phraseKey(TuseType use, TmarriageEndType end);
    static QString phraseKey(TuseType use, TmarriageEndType end, QChar sex);
    // Green: the convention has a phrase for the key, with or without ".M"/".F".
    bool cellDefined(TuseType use, TmarriageEndType end) const;
    // "x": a family of the file of one of the used situations, of that end type, occurs in that role.
    bool cellRelevant(TuseType use, TmarriageEndType end) const;
    QString phrase(TuseType use, TmarriageEndType end, QChar sex) const;
    // Removes every line of the key in the convention (inherited copies too) and appends the new
    // one; an empty text leaves the key without a phrase.
    void setPhrase(TuseType use, TmarriageEndType end, QChar sex, const QString &text);
    QString childrenPhrase() const;
    void setChildrenPhrase(const QString &text);
    // "ID - name" of up to 11 persons with a family in that role; empty when none.
    QStringList examples(TuseType use, TmarriageEndType end) const;

    // Deleting a convention situations still use is refused (the message is returned); otherwise it
    // goes, uniform phrasing naming it is switched off. Empty when done.
    QString deleteConvention(int index);
    // The message deleteConvention would refuse with; empty when the convention may go.
    QString deleteRefusal(int index) const;
    // The new name in capitals; a name already taken by another convention is refused.
    QString renameConvention(int index, const QString &newName);
    // A new convention (capitals) copying `base`'s lines (an empty base: a blank one). A name that
    // exists is refused with the message returned; empty when added.
    QString addConvention(const QString &name, const QString &base);

private:
    struct Roles {
        bool used[4] = {false, false, false, false};
    };
    Roles rolesOf(const Tfamily &family) const;
    bool familyCounts(Tfamily &family, TmarriageEndType end) const;
    void structureChanged();
    QString text(const char *key, const QString &fallback) const;

    ReportFormsContext m_c;
    int m_conventionIndex = -1;
    std::vector<int> m_usedSituations;
};
