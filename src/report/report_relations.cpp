// The relation paragraphs of a person: the family phrase with the partner, the partner's details
// and other relations, and the children of the relation.
#include "report/report.h"

#include "report/fam_situation_list.h"
#include "report/language_rules.h"
#include "report/name_presentation.h"
#include "report/report_text.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "gedcom/date_interpretor.h"
#include "model/date_order.h"
#include "model/event_data.h"
#include "model/family.h"
#include "model/individual.h"
#include "settings/globals.h"

namespace {

QString sexCode(const Tindividual &person)
{
    return person.sex == u'M' ? QStringLiteral("M") : person.sex == u'F' ? QStringLiteral("F") : QStringLiteral("U");
}

// The family at `index` of the person's own families, or none.
Tfamily *familyAt(const Tindividual &person, int index) { return person.getFAMS(index); }

} // namespace

QString Treport::showRelationStartEnd(int index, const Tindividual *person, bool noDetails)
{
    Tfamily *family = person ? familyAt(*person, index) : nullptr;
    if (!family)
        return QString();
    m_suppressRepeat = false;
    // The phrase comes from the project: on a page it is escaped, and so are the field values filled
    // into it; the partner's name goes in afterwards. A relation starts a sentence of its own, so
    // the first-mention part in braces ("{he }married") is kept.
    QString start = ReportText::resolveOptionalPart(
        m_context.situations.showCurrentPhrase(sexCode(*person), *family, noDetails, fieldText()), u'{', u'}', true,
        m_context.rules);
    m_suppressRepeat = true;
    start = ReportText::cleanCommas(start);
    if (person->FAMSlist.count() < 2) {
        const qsizetype at = start.indexOf(QLatin1String(" #"));
        if (at >= 0)
            start.remove(at, 2);
        else if (start.startsWith(u'#'))
            start.remove(0, 1);
    } else if (const qsizetype at = start.indexOf(u'#'); at >= 0) {
        start.replace(at, 1, u'(' + QString::number(index + 1) + u')');
    }
    return ReportText::singleBlanks(start).trimmed();
}

QString Treport::ShowRelation(int index, const Tindividual *person, const QString &equivalence, bool includeChildren,
                              bool suppressed)
{
    m_places.resetLastPlace();
    m_places.setHtml(HTMLstyle());
    Tfamily *family = person ? familyAt(*person, index) : nullptr;
    if (!family)
        return QString();
    const Tindividual *partner = family->PartnerOf(person);
    if (partner == person)
        partner = nullptr;
    // The dates and places of a relation with a hidden partner are the hidden person's too: the
    // relation is told without them, as a couple's entry tells it.
    const QString start = showRelationStartEnd(index, person, suppressed || (partner && SuppressPerson(partner)));
    const auto named = [&](const QString &name) { return m_context.rules.substitutePlaceholder(start, QStringLiteral("$"), name); };
    QString result;
    if (!partner) {
        result = ReportText::finishSentence(named(QStringLiteral("NN")));
    } else if (SuppressPerson(partner)) {
        result = ReportText::finishSentence(named(ShowSuppressedName(partner, imPartner, equivalence)));
    } else {
        const QString separator = oneEventPerLine() && HTMLstyle() ? br() : QStringLiteral(", ");
        QString name = esc(NamePresentation::plainFullName(partner));
        if (boldPartners())
            name = darkBold(name);
        result = ReportText::capitalise(named(name));
        if (!equivalence.isEmpty()) {
            result += equivalence + u'.';
        } else if (separator == br()) {
            const QString details = partnerDetails(partner, false);
            result += details.isEmpty() ? QStringLiteral(".") : separator + ReportText::capitalise(details);
        } else {
            // The report language words how the details follow: after a comma, in a sentence of
            // their own ("... in Oakhollow. He was born ..."), or in parentheses.
            const QString wrapper = esc(globals().partnerDetailsWrapper);
            const qsizetype at = wrapper.indexOf(u'%');
            const bool ownSentence = at >= 0 && wrapper.left(at).trimmed().endsWith(u'.');
            QString details = partnerDetails(partner, ownSentence);
            if (ownSentence)
                details = ReportText::capitalise(details);
            if (!details.isEmpty())
                result += at >= 0 ? QString(wrapper).replace(at, 1, details) : separator + details;
            if (!result.endsWith(u'.'))
                result += u'.';
            const QString other = otherRelations(partner, *family);
            result = ReportText::joinTwo(result, oneEventPerLine() ? br() : QStringLiteral(" "), other, m_context.rules);
        }
        addName(partner);
    }
    if (includeChildren)
        result = ReportText::joinTwo(result, br(), showChildren(*family), m_context.rules);
    return result;
}

QString Treport::partnerDetails(const Tindividual *partner, bool ownSentence)
{
    const int items = includeItems();
    if (!(items & ReportItems::partnerDetails))
        return QString();
    // The parents of a partner who may be alive stay out wherever they would come from: the
    // partner's life sentence carries them when the principal's parents are included.
    const bool protectedParents = supprPartnerParents() && Privacy::possiblyAlive(*partner, m_context.currentYear);
    const QString life = (items & ReportItems::partnerLife) ? showLife(partner, !ownSentence, !protectedParents) : QString();
    const QString parents = (items & ReportItems::partnerParents) && !(items & ReportItems::parents) && !protectedParents
                                ? showParents(partner)
                                : QString();
    if (oneEventPerLine() && HTMLstyle())
        return ReportText::joinTwo(parents, br(), ReportText::capitalise(life), m_context.rules);
    return ReportText::joinTwo(life, QStringLiteral(", "), parents, m_context.rules);
}

bool Treport::concurrent(const Tfamily &a, const Tfamily &b) const
{
    if (!m_context.situations.isFormalFAM(a))
        return false;
    // Without dates on both sides nothing says the two relations overlapped: a report does not
    // claim a second marriage "at the same time" on no evidence.
    const ReventData *bStart = b.firstKnownData();
    const ReventData *aEnd = m_context.situations.isFormalFAM(b) && a.endData() ? a.endData() : a.lastKnownData();
    if (!bStart || !aEnd || bStart->date.year == 0 || aEnd->date.year == 0 || aEnd == a.firstKnownData())
        return false;
    return DateOrder::mayLieBefore(bStart->date, aEnd->date);
}

QString Treport::otherRelations(const Tindividual *partner, const Tfamily &current)
{
    if (!(includeItems() & ReportItems::partnerRelations) || partner->FAMSlist.count() < 2)
        return QString();
    const int n = partner->FAMSlist.count();
    int k = -1;
    for (int i = 0; i < n; ++i)
        if (familyAt(*partner, i) == &current)
            k = i;
    if (k < 0)
        return QString();
    int first = k;
    for (int i = 0; i < k; ++i)
        if (Tfamily *f = familyAt(*partner, i); f && concurrent(*f, current)) {
            first = i;
            break;
        }
    int last = n;
    for (int i = k + 1; i < n; ++i)
        if (Tfamily *f = familyAt(*partner, i); f && !concurrent(current, *f)) {
            last = i;
            break;
        }
    enum Group { concurrentGroup, earlierGroup, laterGroup };
    QStringList groups[3];
    QString lastPhrase[3]; // the phrase of each group's latest relation, without its part in braces
    const QString sex = sexCode(*partner);
    for (int i = 0; i < n; ++i) {
        Tfamily *family = familyAt(*partner, i);
        if (i == k || !family)
            continue;
        const Tindividual *other = family->PartnerOf(partner);
        if (!other || other == partner)
            continue;
        const Group group = i < first ? earlierGroup : i < last ? concurrentGroup : laterGroup;
        const auto form = fieldText();
        const bool hidden = SuppressPerson(other); // that relation's details are the hidden person's
        const QString phraseText = group == concurrentGroup ? m_context.situations.showConcurrentPhrase(sex, *family, hidden, form)
                                   : group == earlierGroup  ? m_context.situations.showPastPhrase(sex, *family, hidden, form)
                                                            : m_context.situations.showFuturePhrase(sex, *family, hidden, form);
        // A relation kind the convention has no words for is not told (", ," in the list).
        if (phraseText.trimmed().isEmpty())
            continue;
        const QString name = personNameInSentence(other);
        // The first phrase of a group starts its sentence and keeps its part in braces ("{she }had
        // earlier been married to $"); the phrases joined to it leave it out. A phrase the same as
        // the one before gives only what follows its words up to the partner ("later married X and
        // Y", not "later married X and later married Y").
        const QString bare = ReportText::resolveOptionalPart(phraseText, u'{', u'}', false, m_context.rules);
        QString resolved =
            ReportText::resolveOptionalPart(phraseText, u'{', u'}', groups[group].isEmpty(), m_context.rules);
        if (!groups[group].isEmpty() && bare == lastPhrase[group] && bare.contains(u'$'))
            resolved = bare.mid(bare.indexOf(u'$'));
        lastPhrase[group] = bare;
        groups[group] << m_context.rules.substitutePlaceholder(resolved, QStringLiteral("$"), name);
    }
    QStringList sentences;
    for (const QStringList &group : groups) {
        if (group.isEmpty())
            continue;
        // "A and B"; with more, the continuation only once: "A, B and C".
        QString text = group.first();
        for (qsizetype i = 1; i + 1 < group.size(); ++i)
            text += QStringLiteral(", ") + group[i];
        if (group.size() > 1) {
            const QString continuation = esc(globals().continuation);
            text += u' '
                    + (continuation.contains(u'%')
                           ? m_context.rules.substitutePlaceholder(continuation, QStringLiteral("%"), group.last())
                           : group.last());
        }
        sentences << ReportText::finishSentence(text);
    }
    return sentences.join(u' ');
}

QString Treport::showChildren(Tfamily &family)
{
    if (!(includeItems() & ReportItems::children) || family.childCount() == 0)
        return QString();
    const bool html = HTMLstyle();
    QString heading;
    if (m_context.situations.getPhraseIndex(&family) < 0) {
        heading = m_context.ui.getValue(QStringLiteral("Children")) + u':';
    } else {
        heading = esc(ReportText::capitalise(m_context.situations.showChildrenPhrase(family)));
        if (!heading.isEmpty() && !heading.endsWith(u':'))
            heading += u':';
    }
    heading += html ? nbsp(8) : QStringLiteral("\r\n");
    const Privacy::Rules rules = privacyRules();
    const auto dateOf = [&](const ReventData *event, int mode) {
        if (!event || mode == 2 || event->date.year == 0)
            return QString();
        if (mode == 1 && m_context.dates)
            return m_context.dates->NumericDate(event->date);
        return QString::number(event->date.year);
    };
    QString rows;
    for (int i = 0; i < family.childCount(); ++i) {
        const Tindividual *child = family.child(i);
        if (!child)
            continue;
        QString birth, death, name, reference;
        if (SuppressPerson(child)) {
            birth = Privacy::suppressedBirthYear(*child, rules);
            if (Privacy::revealLevel(child, rules) > 0) {
                addName(child);
                name = esc(PrincipalName(child));
                reference = onChildReference ? onChildReference(*child) : QString();
            } else if (RevealSex() && (child->sex == u'M' || child->sex == u'F')) {
                name = esc(ReportText::capitalise(genderForm(globals().CHILDphrase, child->sex == u'M')));
            } else if (RevealSex() || RevealBirth()) {
                // A child of unknown sex is not made "a son": the sex-neutral wording.
                name = esc(ReportText::capitalise(globals().NOSEXphrase));
            }
        } else {
            addName(child);
            name = esc(PrincipalName(child));
            const QString linkage = child->FAMlinkage(&family);
            QString linkagePhrase;
            if (linkage == QLatin1String("ADOP"))
                linkagePhrase = genderForm(globals().ADOPphrase, maleForm(*child));
            else if (linkage == QLatin1String("LEGI"))
                linkagePhrase = genderForm(globals().LEGIphrase, maleForm(*child));
            if (!linkagePhrase.isEmpty())
                name = m_context.rules.join(name, u'(' + esc(linkagePhrase) + u')');
            birth = dateOf(child->startData(), childBirth());
            death = dateOf(child->endData(), childDeath());
            reference = onChildReference ? onChildReference(*child) : QString();
        }
        if (name.isEmpty())
            continue;
        if (html) {
            rows += QStringLiteral("<tr>") + (heading.isEmpty() ? QStringLiteral("<td> ") : QStringLiteral("<td class=d>") + heading)
                    + QStringLiteral("<td class=d align=right>") + (birth.isEmpty() ? nbsp(8) : esc(birth))
                    + (death.isEmpty() ? QStringLiteral("<td></td>") : QStringLiteral("<td class=d>") + nbsp(2) + u'-' + nbsp(2))
                    + QStringLiteral("<td class=d align=right>") + (death.isEmpty() ? nbsp(8) : esc(death))
                    + QStringLiteral("<td width=20> <td class=d>") + name + nbsp(2) + reference + QStringLiteral("</tr>");
        } else {
            // "1820 - 1880 Name", "1850 - Name", "Name": one blank between the parts present.
            QStringList parts;
            if (!birth.isEmpty() || !death.isEmpty()) {
                QStringList years{birth, QStringLiteral("-"), death};
                years.removeAll(QString());
                parts << years.join(u' ');
            }
            parts << name << reference;
            parts.removeAll(QString());
            rows += heading + parts.join(u' ') + QStringLiteral("\r\n");
        }
        heading.clear();
    }
    if (rows.isEmpty())
        return QString();
    return html ? QStringLiteral("<table cellpadding=0 cellspacing=0>") + rows + QStringLiteral("</table>") : rows;
}
