/*
 * Implements the report-specification model: person-event phrase pairs stored as "male/female" in
 * Tglobals, and the FAM conventions, each a named list of "key=text" lines held by the situation
 * list. A FAM phrase is addressed by a key built from a use word, an optional end suffix and a sex
 * suffix. selectConvention has to run before the phrase, relevance and example calls: it fixes the
 * convention index and the indices of the situations using it, which familyCounts matches against
 * each family's phrase index. Add, rename and delete end in structureChanged, which resets cached
 * indices, reapplies the uniform phrasing, reselects and notifies.
 */
#include "report/forms/report_spec_model.h"

#include "report/fam_situation_list.h"
#include "report/name_presentation.h"

#include "foundation/ui_text.h"
#include "model/date_order.h"
#include "model/family_list.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "settings/globals.h"

namespace {

const TuseType allUses[] = {utFocus, utConcurrent, utPast, utFuture};

// The word that opens a phrase key; a value outside the four uses gives an empty word.
QString useWord(TuseType use)
{
    switch (use) {
    case utFocus:
        return QStringLiteral("FOCUS");
    case utConcurrent:
        return QStringLiteral("CONCURRENT");
    case utPast:
        return QStringLiteral("PAST");
    case utFuture:
        return QStringLiteral("FUTURE");
    }
    return QString();
}

// Removes every line whose name is `key` (letter case ignored).
void removeKey(StringList &lines, const QString &key)
{
    // Walks backward so removing a line does not shift the lines still to be checked.
    for (int i = lines.count() - 1; i >= 0; --i)
        if (lines.name(i).compare(key, Qt::CaseInsensitive) == 0)
            lines.removeAt(i);
}

} // namespace

const std::vector<TreportSpecModel::PhrasePair> &TreportSpecModel::pairs()
{
    using G = Tglobals;
    // Each entry binds a UI key and English caption to a Tglobals string holding "male/female",
    // which setPair writes.
    static const std::vector<PhrasePair> list = {
        {QStringLiteral("PairBIRT"), QStringLiteral("Born (BIRT)"), &G::BIRTphrase, false},
        {QStringLiteral("PairBAPT"), QStringLiteral("Baptised (BAPT)"), &G::BAPTphrase, false},
        {QStringLiteral("PairDEAT"), QStringLiteral("Died (DEAT)"), &G::DEATphrase, false},
        {QStringLiteral("PairBURI"), QStringLiteral("Buried (BURI)"), &G::BURIphrase, false},
        {QStringLiteral("PairCREM"), QStringLiteral("Cremation"), &G::CREMphrase, false},
        {QStringLiteral("PairCHILDOF"), QStringLiteral("Son/daughter of"), &G::CHILDOFphrase, true},
        {QStringLiteral("PairADOPCHIL"), QStringLiteral("Adopted child of"), &G::ADOPCHILphrase, true},
        {QStringLiteral("PairLEGI"), QStringLiteral("Legitimated"), &G::LEGIphrase, true},
        {QStringLiteral("PairADOP"), QStringLiteral("Adopted"), &G::ADOPphrase, true},
    };
    return list;
}

std::pair<QString, QString> TreportSpecModel::split(const QString &setting)
{
    // Splits at the first slash: "Born/Born" gives ("Born", "Born"), "a/b/c" gives ("a", "b/c"),
    // and text without a slash is all male with an empty female part.
    const int slash = setting.indexOf(u'/');
    if (slash < 0)
        return {setting, QString()};
    return {setting.left(slash), setting.mid(slash + 1)};
}

// A missing or empty UI text falls back to the English text given.
QString TreportSpecModel::text(const char *key, const QString &fallback) const
{
    const QString found = m_c.ui.getValue(QLatin1String(key));
    return found.isEmpty() ? fallback : found;
}

QString TreportSpecModel::setPair(QString Tglobals::*field, const QString &male, const QString &female)
{
    // Since split cuts at the first slash, a male phrase with "/" could not be read back, so it is
    // refused with a message and the setting stays; the female phrase may hold "/". Success
    // returns an empty string.
    if (male.contains(u'/'))
        return TUI::Format1(text("PhraseSlashRefused", QStringLiteral("A male phrase cannot hold \"/\": %1")), male);
    const QString value = male + u'/' + female;
    if (m_c.globals.*field != value) {
        m_c.globals.*field = value;
        if (changed)
            changed();
    }
    return QString();
}

QStringList TreportSpecModel::conventionNames() const { return m_c.situations.conventions().names(); }

void TreportSpecModel::selectConvention(int index)
{
    const Tconventions &conventions = m_c.situations.conventions();
    // Any out-of-range index, -1 included, deselects; the used situations are rebuilt on every
    // call, matched by convention name with letter case ignored.
    m_conventionIndex = index >= 0 && index < conventions.count() ? index : -1;
    m_usedSituations.clear();
    if (m_conventionIndex < 0)
        return;
    const QString name = conventions.name(m_conventionIndex);
    for (int i = 0; i < m_c.situations.count(); ++i)
        if (m_c.situations.getItem(i)->convention.compare(name, Qt::CaseInsensitive) == 0)
            m_usedSituations.push_back(i);
}

TnamedStringlist *TreportSpecModel::convention() const
{
    // Null without a selection; otherwise the convention's own line list, so edits through it
    // change the live convention.
    return m_conventionIndex >= 0 ? m_c.situations.conventions().at(m_conventionIndex) : nullptr;
}

QString TreportSpecModel::phraseKey(TuseType use, TmarriageEndType end)
{
    // For example utPast with meDivorce gives "PAST.EXPLEND" and utFocus with any other end gives
    // "FOCUS"; the three-argument form then adds ".F" for 'F' and ".M" for any other character.
    QString key = useWord(use);
    if (end == meDivorce)
        key += QLatin1String(".EXPLEND");
    else if (end == meDeath)
        key += QLatin1String(".NTRLEND");
    return key;
}

QString TreportSpecModel::phraseKey(TuseType use, TmarriageEndType end, QChar sex)
{
    return phraseKey(use, end) + (sex == u'F' ? QLatin1String(".F") : QLatin1String(".M"));
}

bool TreportSpecModel::cellDefined(TuseType use, TmarriageEndType end) const
{
    const TnamedStringlist *lines = convention();
    if (!lines)
        return false;
    const QString key = phraseKey(use, end);
    // A cell counts as defined when the bare key or either sexed key has a line.
    for (const QString &name : {key, key + QLatin1String(".M"), key + QLatin1String(".F")})
        if (lines->indexOfName(name) >= 0)
            return true;
    return false;
}

QString TreportSpecModel::phrase(TuseType use, TmarriageEndType end, QChar sex) const
{
    const TnamedStringlist *lines = convention();
    return lines ? lines->value(phraseKey(use, end, sex)) : QString();
}

void TreportSpecModel::setPhrase(TuseType use, TmarriageEndType end, QChar sex, const QString &text)
{
    TnamedStringlist *lines = convention();
    if (!lines)
        return;
    const QString key = phraseKey(use, end, sex);
    // Read before the removal, so `changed` fires only when the text really differs.
    const QString before = lines->value(key);
    // A convention holds its base's phrases as lines of its own: every copy of the key goes, so an
    // older line never wins over the new one.
    removeKey(*lines, key);
    // After every copy is removed, the convention holds exactly one line of this key; the line is
    // rewritten even when the text is equal.
    lines->add(key + u'=' + text);
    if (before != text && changed)
        changed();
}

QString TreportSpecModel::childrenPhrase() const
{
    const TnamedStringlist *lines = convention();
    return lines ? lines->value(QStringLiteral("CHILDREN")) : QString();
}

void TreportSpecModel::setChildrenPhrase(const QString &text)
{
    TnamedStringlist *lines = convention();
    // Unlike setPhrase, an equal text returns before touching the lines.
    if (!lines || lines->value(QStringLiteral("CHILDREN")) == text)
        return;
    removeKey(*lines, QStringLiteral("CHILDREN"));
    lines->add(QStringLiteral("CHILDREN=") + text);
    if (changed)
        changed();
}

// Whether relation `b` of a person began before relation `a` ended (a formal `a` only), as the
// report groups a partner's other relations.
static bool overlaps(const TfamSituationList &situations, const Tfamily &a, const Tfamily &b)
{
    // Only a formal relation `a` can overlap a later one.
    if (!situations.isFormalFAM(a))
        return false;
    const ReventData *bStart = b.firstKnownData();
    // `a` ends at its end data when `b` is formal and `a` has one; otherwise at its last known
    // data.
    const ReventData *aEnd = situations.isFormalFAM(b) && a.endData() ? a.endData() : a.lastKnownData();
    // Missing data, a year of 0, or an `a` whose end is also its first known data give no overlap.
    if (!bStart || !aEnd || bStart->date.year == 0 || aEnd->date.year == 0 || aEnd == a.firstKnownData())
        return false;
    return DateOrder::mayLieBefore(bStart->date, aEnd->date);
}

TreportSpecModel::Roles TreportSpecModel::rolesOf(const Tfamily &family) const
{
    Roles roles;
    // FOCUS always applies; each partner's other relations may add PAST, CONCURRENT or FUTURE.
    roles.used[utFocus] = true;
    for (const Tindividual *partner : {family.husbandREF, family.wifeREF}) {
        if (!partner)
            continue;
        const int n = partner->FAMSlist.count();
        int i = -1;
        // The loop keeps the last position of this family in the partner's FAMS list; a partner
        // without it is skipped.
        for (int j = 0; j < n; ++j)
            if (partner->getFAMS(j) == &family)
                i = j;
        if (i < 0)
            continue;
        // Each other relation k of the partner as the one told: this one is earlier, concurrent or later.
        for (int k = 0; k < n; ++k) {
            const Tfamily *current = partner->getFAMS(k);
            if (k == i || !current)
                continue;
            // `first` becomes the earliest relation before k that overlaps k, or k itself when
            // none does.
            int first = k;
            for (int j = 0; j < k; ++j)
                if (const Tfamily *f = partner->getFAMS(j); f && overlaps(m_c.situations, *f, *current)) {
                    first = j;
                    break;
                }
            // `last` becomes the first relation after k that k does not overlap, or n when k
            // overlaps all of them.
            int last = n;
            for (int j = k + 1; j < n; ++j)
                if (const Tfamily *f = partner->getFAMS(j); f && !overlaps(m_c.situations, *current, *f)) {
                    last = j;
                    break;
                }
            // This family is PAST before `first`, CONCURRENT in [first, last) and FUTURE from
            // `last` on; e.g. n = 3, this family at i = 2, k = 0 and relation 0 not overlapping 1:
            // first = 0, last = 1, so i = 2 marks FUTURE.
            roles.used[i < first ? utPast : i < last ? utConcurrent : utFuture] = true;
        }
    }
    return roles;
}

bool TreportSpecModel::familyCounts(Tfamily &family, TmarriageEndType end) const
{
    // A family counts when its end type matches and its situation index is one of the selected
    // convention's situations.
    if (family.EndType() != end)
        return false;
    const int index = m_c.situations.getPhraseIndex(&family);
    return std::find(m_usedSituations.begin(), m_usedSituations.end(), index) != m_usedSituations.end();
}

bool TreportSpecModel::cellRelevant(TuseType use, TmarriageEndType end) const
{
    // Without a selection, or with no situation on the selected convention, no cell is relevant;
    // otherwise the first fitting family decides.
    if (m_usedSituations.empty())
        return false;
    for (int i = 0; i < m_c.families.count(); ++i) {
        Tfamily *family = m_c.families.GetItem(i);
        if (familyCounts(*family, end) && rolesOf(*family).used[use])
            return true;
    }
    return false;
}

QStringList TreportSpecModel::examples(TuseType use, TmarriageEndType end) const
{
    QStringList rows;
    if (m_usedSituations.empty())
        return rows;
    // Stops once 11 rows are collected; the person is the husband, else the wife, families with
    // neither are skipped, and a person met in several families is listed once.
    for (int i = 0; i < m_c.families.count() && rows.size() < 11; ++i) {
        Tfamily *family = m_c.families.GetItem(i);
        if (!familyCounts(*family, end) || !rolesOf(*family).used[use])
            continue;
        const Tindividual *person = family->husbandREF ? family->husbandREF : family->wifeREF;
        if (!person)
            continue;
        const QString row = person->ID + QLatin1String(" - ")
            + NamePresentation::PrincipalName(person, m_c.globals.nameFormat, person->gedcomName(m_c.gedcom));
        if (!rows.contains(row))
            rows << row;
    }
    return rows;
}

void TreportSpecModel::structureChanged()
{
    // Families cache the position of their situation, and the situations their convention's list.
    m_c.situations.ResetPhraseIndices();
    m_c.situations.forceUniformPhrasing(m_c.globals.uniformPhrasing);
    // Reselecting the same index rebuilds the used situations under the current names; an index
    // now out of range deselects.
    selectConvention(m_conventionIndex);
    if (conventionsChanged)
        conventionsChanged();
    if (changed)
        changed();
}

QString TreportSpecModel::deleteRefusal(int index) const
{
    const Tconventions &conventions = m_c.situations.conventions();
    if (index < 0 || index >= conventions.count())
        return QString();
    const QString name = conventions.name(index);
    QStringList users;
    for (int i = 0; i < m_c.situations.count(); ++i) {
        const TfamSituation *situation = m_c.situations.getItem(i);
        // The uniform situation is not counted as a user; only listed situations with the
        // convention's name, letter case ignored, block the deletion.
        if (!situation->isUniform() && situation->convention.compare(name, Qt::CaseInsensitive) == 0)
            users << situation->description;
    }
    if (users.isEmpty())
        return QString();
    // Format1 fills %1 with the name, and %2 is replaced by hand with the descriptions joined by
    // commas; an empty result means the deletion may go ahead.
    return TUI::Format1(text("ConventionInUse", QStringLiteral("The convention %1 is used by: %2")), name)
        .replace(QLatin1String("%2"), users.join(QLatin1String(", ")));
}

QString TreportSpecModel::deleteConvention(int index)
{
    Tconventions &conventions = m_c.situations.conventions();
    if (index < 0 || index >= conventions.count())
        return QString();
    const QString name = conventions.name(index);
    if (const QString refused = deleteRefusal(index); !refused.isEmpty())
        return refused;
    QString &uniform = m_c.globals.uniformPhrasing;
    // The uniform setting is cleared when it names the deleted convention, bare or in its "&"
    // form.
    const QString bare = uniform.startsWith(u'&') ? uniform.mid(1) : uniform;
    if (bare.compare(name, Qt::CaseInsensitive) == 0)
        uniform.clear();
    // The uniform situation points at the list: it is rebuilt (or removed) before the list goes.
    if (m_c.situations.forcedUniform())
        m_c.situations.forceUniformPhrasing(QString());
    conventions.removeAt(index);
    // The selection stays at the same position or moves to the new last one, e.g. deleting index 3
    // of 4 selects 2; with none left it is -1.
    m_conventionIndex = conventions.count() > 0 ? qMin(index, conventions.count() - 1) : -1;
    structureChanged();
    return QString();
}

QString TreportSpecModel::renameConvention(int index, const QString &newName)
{
    Tconventions &conventions = m_c.situations.conventions();
    // The new name is trimmed and upper-cased, so " abc " becomes "ABC"; an empty name, a bad
    // index or an unchanged name do nothing and return no message.
    const QString name = newName.trimmed().toUpper();
    if (index < 0 || index >= conventions.count() || name.isEmpty())
        return QString();
    const QString old = conventions.name(index);
    if (old == name)
        return QString();
    const int taken = conventions.indexOf(name);
    if (taken >= 0 && taken != index)
        return TUI::Format1(text("ConventionNameExists", QStringLiteral("A convention named %1 exists already.")), name);
    // When the situation list refuses the rename, nothing else changes and no message is returned.
    if (!m_c.situations.renameConvention(old, name))
        return QString();
    // The uniform setting follows the rename in the same step, so it still names the renamed
    // convention.
    m_c.globals.uniformPhrasing = TfamSituationList::renamedUniformSetting(m_c.globals.uniformPhrasing, old, name);
    m_conventionIndex = conventions.indexOf(name);
    structureChanged();
    return QString();
}

QString TreportSpecModel::addConvention(const QString &name, const QString &base)
{
    Tconventions &conventions = m_c.situations.conventions();
    const QString upper = name.trimmed().toUpper();
    if (upper.isEmpty())
        return QString();
    if (conventions.indexOf(upper) >= 0)
        return TUI::Format1(text("ConventionNameExists", QStringLiteral("A convention named %1 exists already.")), upper);
    // The base is optional; a base that is not found leaves the new convention empty and without a
    // base name.
    const TnamedStringlist *from = base.isEmpty() ? nullptr : conventions.find(base);
    const QString baseName = from ? conventions.name(conventions.indexOf(base)) : QString();
    // The base's lines are copied as the new convention's own lines, which is why setPhrase
    // removes every copy of a key.
    const QStringList lines = from ? from->toStringList() : QStringList();
    TnamedStringlist *added = conventions.add(upper, baseName);
    added->base = baseName;
    added->append(lines);
    m_conventionIndex = conventions.indexOf(upper);
    structureChanged();
    return QString();
}
