#include "report/fam_situation_list.h"

#include "report/field_references.h"
#include "report/language_rules.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "model/event_data.h"
#include "model/family_list.h"
#include "model/model_notices.h"
#include "settings/globals.h"

namespace {

// A partner the record does not name, or one named "NN" (surname and given names).
bool unknownPartner(const Tindividual *partner)
{
    if (!partner)
        return true;
    // Names are joined and blanks collapsed, so surname "nn" with no given names also counts.
    const QString name = (partner->name.surname + u' ' + partner->name.givenNames).simplified().toUpper();
    return name == QLatin1String("NN");
}

} // namespace

void TfamSituationList::clearAll()
{
    m_items.clear();
    m_conventions.clearAll();
    m_forcedUniform = false;
    m_updateIndex = 0;
}

void TfamSituationList::report(const QString &key, const QStringList &arguments) const
{
    // Without a place for messages, nothing is said.
    if (!m_context.notices)
        return;
    // Each argument is HTML-escaped before it is formatted into the message text found under
    // `key`.
    QStringList escaped;
    for (const QString &argument : arguments)
        escaped.append(HtmlEscape::text(argument));
    m_context.notices->reportError(TUI::FormatN(m_context.notices->uiText(key), escaped));
}

void TfamSituationList::CheckThisGedcom(const QString &sourceName)
{
    // Stored trimmed and upper case, "?" when blank, as the GEDCOM condition compares it.
    m_sourceName = sourceName.trimmed().isEmpty() ? QStringLiteral("?") : sourceName.trimmed().toUpper();
    CheckThisGedcom();
}

void TfamSituationList::CheckThisGedcom()
{
    // The uniform item is skipped, so it keeps the thisGedcom that forceUniformPhrasing set.
    for (const auto &situation : m_items)
        if (!situation->isUniform())
            situation->CheckThisGedcom(m_sourceName);
}

void TfamSituationList::ResetPhraseIndices()
{
    if (m_context.families)
        m_context.families->ResetPhraseIndices();
}

int TfamSituationList::indexOf(const TfamSituation *situation) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == situation)
            return int(i);
    return -1;
}

void TfamSituationList::removeAt(int i)
{
    if (i < 0 || i >= count())
        return;
    // Removing the forced uniform item clears the flag, so a later forceUniformPhrasing does not
    // erase whatever is first by then.
    if (i == 0 && m_items.front()->isUniform())
        m_forcedUniform = false;
    m_items.erase(m_items.begin() + i);
    ResetPhraseIndices();
}

TfamSituation *TfamSituationList::append(std::unique_ptr<TfamSituation> situation)
{
    m_items.push_back(std::move(situation));
    ResetPhraseIndices();
    // The pointer stays owned by the list and is valid while the item stays in it.
    return m_items.back().get();
}

void TfamSituationList::move(int from, int to)
{
    if (from < 0 || to < 0 || from >= count() || to >= count() || from == to)
        return;
    // Removed, then inserted at `to`, so `to` is the final position: moving 0 to 2 in A, B, C
    // gives B, C, A.
    auto item = std::move(m_items[size_t(from)]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, std::move(item));
    ResetPhraseIndices();
}

void TfamSituationList::forceUniformPhrasing(const QString &conventionName)
{
    // Only the item this list put first is removed, and only while it still stands there.
    if (m_forcedUniform && !m_items.empty() && m_items.front()->isUniform())
        m_items.erase(m_items.begin());
    m_forcedUniform = false;
    const QString name = conventionName.trimmed();
    // A blank name or one starting with "&" only switches uniform phrasing off, the form
    // renamedUniformSetting keeps for a switched-off setting.
    if (!name.isEmpty() && !name.startsWith(u'&')) {
        // With no conditions and placed first, this item holds for every family once store and
        // dates are attached, so no later situation is reached.
        auto uniform = std::make_unique<TfamSituation>();
        uniform->description = TfamSituation::uniformDescription();
        uniform->convention = name.toUpper();
        uniform->thisGedcom = true;
        uniform->formal = true;
        uniform->phrases = m_conventions.find(name);
        // A convention that does not exist (a typing mistake, a renamed one) is said once and not
        // applied: any other convention would word every family with facts it may not have ("in
        // a civil ceremony"), and none would blank every relation; the conditions decide instead.
        if (!uniform->phrases) {
            report(QStringLiteral("UniformConventionError"), {uniform->convention});
        } else {
            m_items.insert(m_items.begin(), std::move(uniform));
            m_forcedUniform = true;
        }
    }
    ResetPhraseIndices();
}

bool TfamSituationList::renameConvention(const QString &oldName, const QString &newName)
{
    if (!m_conventions.rename(oldName, newName))
        return false;
    // Old names match in any case; they get the new name trimmed and upper case, as ReadFromList
    // stores conventions.
    for (const auto &situation : m_items)
        if (situation->convention.compare(oldName, Qt::CaseInsensitive) == 0)
            situation->convention = newName.trimmed().toUpper();
    return true;
}

QString TfamSituationList::renamedUniformSetting(const QString &setting, const QString &oldName, const QString &newName)
{
    // A leading "&" is kept: "&civil" renamed from "CIVIL" to "Church" gives "&CHURCH"; a setting
    // naming another convention comes back unchanged.
    const bool off = setting.startsWith(u'&');
    const QString name = off ? setting.mid(1) : setting;
    if (name.trimmed().compare(oldName.trimmed(), Qt::CaseInsensitive) != 0)
        return setting;
    return (off ? QStringLiteral("&") : QString()) + newName.trimmed().toUpper();
}

bool TfamSituationList::applicable(int index, const Tfamily &family, bool disregardActive) const
{
    if (!m_context.store || !m_context.dates)
        return false;
    // familyEnded captures the family by reference and is asked only during this call. Ended
    // receives this list, so it can test situations again inside this test, which the depth count
    // in TfamSituation::applicable handles.
    const FamConditions::Subject subject{*m_context.store, *m_context.dates, family, m_sourceName, disregardActive,
                                         [this, &family] { return family.Ended(m_context.settings, *this); }};
    return getItem(index)->applicable(subject);
}

int TfamSituationList::firstApplicable(const Tfamily &family, bool disregardActive) const
{
    // List order is priority: the first situation that holds wins; -1 when none.
    for (int i = 0; i < count(); ++i)
        if (applicable(i, family, disregardActive))
            return i;
    return -1;
}

int TfamSituationList::recalcPhraseIndex(Tfamily *family)
{
    const int index = firstApplicable(*family, false);
    // Stored before RecalculateEventData, which receives this list, whose translateTAG reads the
    // family's phraseIndex. A -1 is stored too, and getPhraseIndex then searches again on every
    // call.
    family->phraseIndex = index;
    // A situation that names its own start or end tag ("@MARR=_NMR") moves the family's events there.
    if (index >= 0 && m_context.store && m_context.dates) {
        const TfamSituation &situation = *getItem(index);
        if (!situation.translateTAG(QStringLiteral("MARR")).isEmpty()
            || !situation.translateTAG(QStringLiteral("DIV")).isEmpty())
            family->RecalculateEventData(EventContext{*m_context.store, *m_context.dates, m_context.settings}, *this);
    }
    return index;
}

int TfamSituationList::getPhraseIndex(Tfamily *family)
{
    // An index at or past the end is dropped and searched again.
    if (family->phraseIndex >= count())
        family->phraseIndex = -1; // the situations changed under a cached index
    return family->phraseIndex < 0 ? recalcPhraseIndex(family) : family->phraseIndex;
}

bool TfamSituationList::isFormalFAM(const Tfamily &family) const
{
    const int known = family.phraseIndex;
    // A valid cached index is used; else the search disregards ACTIVE and caches nothing.
    const int index = known >= 0 && known < count() ? known : firstApplicable(family, true);
    return index >= 0 && getItem(index)->formal;
}

QString TfamSituationList::translateTAG(const Tfamily &family, const QString &tag) const
{
    const int index = family.phraseIndex;
    // Only a valid cached index counts; nothing is searched.
    return index >= 0 && index < count() ? getItem(index)->translateTAG(tag) : QString();
}

QString TfamSituationList::putInUnknownPartner(const QString &phrase, QChar sex, const Tfamily &family,
                                               FieldText form) const
{
    const bool female = sex == u'F';
    // A woman's partner is the husband, anyone else's the wife; nothing changes for a known
    // partner or a phrase without "$".
    if (!unknownPartner(female ? family.husbandREF : family.wifeREF) || !phrase.contains(u'$'))
        return phrase;
    QString wording = m_context.globals ? (female ? m_context.globals->NNhusband : m_context.globals->NNwife)
                                        : QStringLiteral("NN");
    // Escaped here because the phrase was escaped before this wording is added.
    if (form == FieldText::html)
        wording = HtmlEscape::text(wording);
    if (m_context.rules)
        return m_context.rules->substitutePlaceholder(phrase, QStringLiteral("$"), wording);
    // Without language rules only the first "$" is replaced.
    QString out = phrase;
    return out.replace(out.indexOf(u'$'), 1, wording);
}

QString TfamSituationList::phrase(FamPhraseKind kind, const QString &sex, Tfamily &family, bool noDetails, FieldText form)
{
    const int index = getPhraseIndex(&family);
    if (index < 0)
        return QStringLiteral("???");
    const TfamSituation &situation = *getItem(index);
    // No sex given counts as male.
    const QChar letter = sex.isEmpty() ? QChar(u'M') : sex.at(0).toUpper();
    const bool explicitEnd = family.EndEvent > 0;
    // A natural end is asked only without an end event and not for a past relation; the end type
    // is read only for a past one.
    const bool ended = !explicitEnd && kind != FamPhraseKind::past && family.Ended(m_context.settings, *this);
    const TmarriageEndType endType = kind == FamPhraseKind::past ? family.EndType() : meUnknown;
    QString text = situation.rawPhrase(kind, letter, explicitEnd, ended, endType);
    // The phrase is the project's text: on a page it has no mark-up of its own either.
    if (form == FieldText::html)
        text = HtmlEscape::text(text);
    if (noDetails) {
        // noDetails drops every field reference instead of filling it.
        text = FieldReferences::removeAll(text);
    } else {
        text = FieldReferences::fill(text, [&](const QString &reference, QString &value) {
            if (!fieldValue(situation, family, reference, value))
                return false;
            if (form == FieldText::html)
                value = HtmlEscape::text(value);
            return true;
        });
    }
    return putInUnknownPartner(text, letter, family, form);
}

QString TfamSituationList::showCurrentPhrase(const QString &sex, Tfamily &family, bool noDetails)
{
    // The overloads without a form give plain text.
    return phrase(FamPhraseKind::current, sex, family, noDetails, FieldText::plain);
}

QString TfamSituationList::showConcurrentPhrase(const QString &sex, Tfamily &family, bool noDetails)
{
    return phrase(FamPhraseKind::concurrent, sex, family, noDetails, FieldText::plain);
}

QString TfamSituationList::showPastPhrase(const QString &sex, Tfamily &family, bool noDetails)
{
    return phrase(FamPhraseKind::past, sex, family, noDetails, FieldText::plain);
}

QString TfamSituationList::showFuturePhrase(const QString &sex, Tfamily &family, bool noDetails)
{
    return phrase(FamPhraseKind::future, sex, family, noDetails, FieldText::plain);
}

QString TfamSituationList::showCurrentPhrase(const QString &sex, Tfamily &family, bool noDetails, FieldText form)
{
    return phrase(FamPhraseKind::current, sex, family, noDetails, form);
}

QString TfamSituationList::showConcurrentPhrase(const QString &sex, Tfamily &family, bool noDetails, FieldText form)
{
    return phrase(FamPhraseKind::concurrent, sex, family, noDetails, form);
}

QString TfamSituationList::showPastPhrase(const QString &sex, Tfamily &family, bool noDetails, FieldText form)
{
    return phrase(FamPhraseKind::past, sex, family, noDetails, form);
}

QString TfamSituationList::showFuturePhrase(const QString &sex, Tfamily &family, bool noDetails, FieldText form)
{
    return phrase(FamPhraseKind::future, sex, family, noDetails, form);
}

QString TfamSituationList::showChildrenPhrase(Tfamily &family)
{
    // Searches and caches the situation as phrase does; empty when none applies.
    const int index = getPhraseIndex(&family);
    return index < 0 ? QString() : getItem(index)->childrenPhrase();
}
