// The life sentence of a person: birth and baptism, occupation, death and burial, parents.
#include "report/report.h"

#include "report/language_rules.h"
#include "report/report_text.h"

#include "foundation/message_list.h"
#include "foundation/ui_text.h"
#include "gedcom/line_store.h"
#include "model/event_data.h"
#include "model/family.h"
#include "model/individual.h"
#include "settings/globals.h"

namespace {

// How the second event of a pair (baptism after birth, burial after death) is written.
enum class SecondEvent { none, placeOnly, full };

// Chooses how the second event is told from a combination setting and the two stripped places.
// With combination 1 and birth in Delft, baptism in Leiden, the result is placeOnly; with both in
// Delft it is none. Combination 2 gives the full date and place only when the places differ, and 3
// always does. Any other value tells the second event in full only when the first has neither a
// place nor a date.
SecondEvent secondEventForm(int combination, const QString &firstPlace, const QString &secondPlace, bool firstHasDate)
{
    // An empty first place never counts as differing, so combinations 1 and 2 tell nothing of the
    // second event when the first has no place.
    const bool differ = !firstPlace.isEmpty() && firstPlace != secondPlace;
    switch (combination) {
    case 1: return differ ? SecondEvent::placeOnly : SecondEvent::none;
    case 2: return differ ? SecondEvent::full : SecondEvent::none;
    case 3: return SecondEvent::full;
    // Any combination value other than 1, 2 or 3 ends up here.
    default: return firstPlace.isEmpty() && !firstHasDate ? SecondEvent::full : SecondEvent::none;
    }
}

} // namespace

// Every value other than 'F', an unknown or empty sex among them, takes the male form.
bool Treport::maleForm(const Tindividual &person) { return person.sex != u'F'; }

QString Treport::genderForm(const QString &setting, bool male)
{
    // A woman's form asked of a setting that ReportText::lacksFemaleForm flags adds an
    // IncompletePhrase message naming the setting, when a message list is given. The form is still
    // returned.
    if (!male && ReportText::lacksFemaleForm(setting) && m_context.messages)
        m_context.messages->add(TUI::Format1(m_context.ui.getValue(QStringLiteral("IncompletePhrase")), setting), false,
                                m_context.runNumber);
    return ReportText::genderForm(setting, male);
}

QString Treport::phrase(const QString &setting, bool male)
{
    const QString form = genderForm(setting, male);
    // The return comes before m_suppressRepeat is set, so an untold phrase does not take the
    // sentence's subject.
    if (form.isEmpty())
        return QString(); // nothing said: the next phrase keeps its subject
    // The "{...}" part is kept only while m_suppressRepeat is false. With "{he }was born @", the
    // first phrase of a sentence reads "he was born @" and each later one "was born @".
    const QString resolved = ReportText::resolveOptionalPart(form, u'{', u'}', !m_suppressRepeat, m_context.rules);
    m_suppressRepeat = true;
    // A project's phrase carries no mark-up: escaped on a page before the date and place go in.
    return esc(resolved);
}

QString Treport::datePlace(const ReventData *event)
{
    // The place formatter is set to the report's current HTML style at each call. A null event
    // gives empty text.
    m_places.setHtml(HTMLstyle());
    return event ? m_places.showDatePlace(event) : QString();
}

QString Treport::eventSentence(const QString &setting, bool male, const QString &datePlaceText, const ReventData &event)
{
    // Returning before phrase() leaves m_suppressRepeat untouched, so an event without date or
    // place does not use up the subject.
    if (datePlaceText.isEmpty())
        return QString();
    const QString words = phrase(setting, male);
    if (words.isEmpty())
        return QString(); // a phrase the setting lacks (a woman's, without "/") tells nothing
    // The date and place replace the "@", and the event's source citation follows the sentence.
    return m_context.rules.substitutePlaceholder(words, QStringLiteral("@"), datePlaceText) + showSOURCE(event.source);
}

QString Treport::showLife(const Tindividual *person, bool startSuppressed, bool withParents)
{
    // The subject state is reset for each person. Callers pass startSuppressed when the sentence
    // already has a subject before the life events.
    m_suppressRepeat = startSuppressed;
    if (!person || !(includeItems() & ReportItems::lifeEvents))
        return QString();
    // In the order they are told: the first of them keeps its subject ("{he }").
    const QString birth = ReportText::cleanCommas(showBirth(person));
    QString occupation = showOccupation(person);
    // Drops a trailing full stop only when it is the first one. "innkeeper." becomes "innkeeper",
    // but "Dr. of law." is kept. The isEmpty test is needed because on an empty string indexOf
    // gives -1, which equals size() - 1.
    if (occupation.indexOf(u'.') == occupation.size() - 1 && !occupation.isEmpty())
        occupation.chop(1);
    const QString death = ReportText::cleanCommas(showDeath(person));
    const QString parents = withParents && (includeItems() & ReportItems::parents) ? showParents(person) : QString();
    QStringList parts;
    // With one event per line in HTML, each part starts its own line and is capitalised, except
    // the birth, which opens the text. Otherwise the parts are joined by commas.
    if (oneEventPerLine() && HTMLstyle()) {
        for (const QString &p : {birth, ReportText::capitalise(occupation), ReportText::capitalise(death),
                                 ReportText::capitalise(parents)})
            if (!p.isEmpty())
                parts << p;
        return parts.join(br());
    }
    // Empty parts are skipped, so no doubled separators appear.
    for (const QString &p : {birth, occupation, death, parents})
        if (!p.isEmpty())
            parts << p;
    return parts.join(QStringLiteral(", "));
}

QString Treport::showBirth(const Tindividual *person)
{
    m_places.resetLastPlace();
    if (!person)
        return QString();
    const bool male = maleForm(*person);
    const QString &birthPhrase = globals().BIRTphrase;
    const QString &baptismPhrase = globals().BAPTphrase;
    // An event whose phrase lacks this sex's form is not told: the other stands alone.
    const ReventData *birth = genderForm(birthPhrase, male).isEmpty() ? nullptr : person->birthData();
    const ReventData *baptism = genderForm(baptismPhrase, male).isEmpty() ? nullptr : person->baptiseData();
    if (!birth && !baptism)
        return QString();
    if (!birth)
        return eventSentence(baptismPhrase, male, datePlace(baptism), *baptism);
    if (!baptism)
        return eventSentence(birthPhrase, male, datePlace(birth), *birth);
    // The birth's date and place are taken before the baptism's, so the place formatter sees them
    // in the order they are told.
    const QString birthText = datePlace(birth);
    QString baptismText;
    const QString birthPlace = m_places.stripPlace(birth->place);
    // Only the birth's original date text is tested for being present, not whether it parsed.
    switch (secondEventForm(birthBaptCombi(), birthPlace, m_places.stripPlace(baptism->place), !birth->date.original.isEmpty())) {
    case SecondEvent::placeOnly: baptismText = m_places.showPlaceOnly(baptism->place); break;
    case SecondEvent::full: baptismText = datePlace(baptism); break;
    // baptismText stays empty, so eventSentence returns nothing for the baptism.
    case SecondEvent::none: break;
    }
    // The birth sentence is built first so that its phrase takes the "{he }" subject and the
    // baptism's drops it.
    const QString first = eventSentence(birthPhrase, male, birthText, *birth);
    const QString second = eventSentence(baptismPhrase, male, baptismText, *baptism);
    if (oneEventPerLine() && HTMLstyle())
        return ReportText::joinTwo(first, br(), ReportText::capitalise(second), m_context.rules);
    return ReportText::joinTwo(first, QStringLiteral(", "), second, m_context.rules);
}

QString Treport::showDeath(const Tindividual *person)
{
    if (!person)
        return QString();
    const bool male = maleForm(*person);
    // The burial event's line begins with a one-digit level and a blank, so mid(2, 4) reads its
    // tag. "1 CREM" gives "CREM", and the cremation phrase replaces the burial phrase.
    const bool cremated = person->burialData() && m_context.store.view(person->BurialEvent).mid(2, 4) == QLatin1String("CREM");
    const QString &deathPhrase = globals().DEATphrase;
    const QString &burialPhrase = cremated ? globals().CREMphrase : globals().BURIphrase;
    const ReventData *death = genderForm(deathPhrase, male).isEmpty() ? nullptr : person->deathData();
    const ReventData *burial = genderForm(burialPhrase, male).isEmpty() ? nullptr : person->burialData();
    if (!death && !burial)
        return QString();
    if (!burial) {
        const QString text = datePlace(death);
        // "1 DEAT Y": the death is known to have happened, but not when or where.
        const bool happened = death->date.error == dateY
                              || m_context.store.getTagValue(person->DeathEvent).trimmed() == QLatin1String("Y");
        if (text.isEmpty() && happened)
            return m_context.rules.substitutePlaceholder(phrase(deathPhrase, male), QStringLiteral("@"), QString()).trimmed()
                   + showSOURCE(death->source);
        return eventSentence(deathPhrase, male, text, *death);
    }
    if (!death)
        return eventSentence(burialPhrase, male, datePlace(burial), *burial);
    const QString deathText = datePlace(death);
    QString burialText;
    const QString deathPlace = m_places.stripPlace(death->place);
    // The death and burial pair follows the same rules as birth and baptism, using the
    // deathBuriCombi setting.
    switch (secondEventForm(deathBuriCombi(), deathPlace, m_places.stripPlace(burial->place), !death->date.original.isEmpty())) {
    case SecondEvent::placeOnly: burialText = m_places.showPlaceOnly(burial->place); break;
    case SecondEvent::full: burialText = datePlace(burial); break;
    case SecondEvent::none: break;
    }
    const QString first = eventSentence(deathPhrase, male, deathText, *death);
    const QString second = eventSentence(burialPhrase, male, burialText, *burial);
    if (oneEventPerLine() && HTMLstyle())
        return ReportText::joinTwo(first, br(), ReportText::capitalise(second), m_context.rules);
    return ReportText::joinTwo(first, QStringLiteral(", "), second, m_context.rules);
}

QString Treport::showOccupation(const Tindividual *person)
{
    if (!person || !(includeItems() & ReportItems::occupation))
        return QString();
    // The OCCU value is translated with the sex letter "M" or "F" only when the current dictionary
    // book translates and there is text.
    QString text = m_context.store.getTag(person->GedcomIndex, u"OCCU").trimmed();
    const QString sex = maleForm(*person) ? QStringLiteral("M") : QStringLiteral("F");
    if (const Tbook *book = globals().OCCUdictionaries.currentBook(); book && book->translate && !text.isEmpty())
        text = book->Xlate(text, sex);
    if (text.isEmpty())
        return QString();
    // The occupation is escaped here and the wrapper separately below, so each is escaped once.
    text = esc(text);
    const QString wrapper = maleForm(*person) ? globals().OCCUmaleWrapper : globals().OCCUfemaleWrapper;
    // A bare "%" wrapper, or one without "%", returns just the occupation. This leaves
    // m_suppressRepeat unchanged, so the death phrase still keeps its subject.
    if (wrapper == QLatin1String("%") || !wrapper.contains(u'%'))
        return text;
    // A wrapper worded as a phrase ("{he }was a %") keeps its subject only when it starts the
    // sentence; the occupation joins it through the language rules ("a innkeeper" -> "an ...").
    const QString resolved = ReportText::resolveOptionalPart(wrapper, u'{', u'}', !m_suppressRepeat, m_context.rules);
    m_suppressRepeat = true;
    return m_context.rules.substitutePlaceholder(esc(resolved), QStringLiteral("%"), text);
}

QString Treport::showParents(const Tindividual *person)
{
    if (!person || (!person->father && !person->mother))
        return QString();
    const bool male = maleForm(*person);
    const QString fatherText = person->father ? personNameInSentence(person->father) : QString();
    const QString motherText = person->mother ? personNameInSentence(person->mother) : QString();
    QString text = genderForm(globals().CHILDOFphrase, male);
    // The "<...>" part is kept only when both parents are named. With "child of $< and $>" and
    // only a father known, the text becomes "child of $".
    text = ReportText::resolveOptionalPart(text, u'<', u'>', !fatherText.isEmpty() && !motherText.isEmpty(), m_context.rules);
    text = esc(text); // after its "<...>" part is resolved, before the names go in
    // The names go in from the last "$" backwards, so a "$" inside a name is never taken for a
    // placeholder.
    QList<qsizetype> dollars;
    // Only the first two "$" are placeholders.
    for (qsizetype at = text.indexOf(u'$'); at >= 0 && dollars.size() < 2; at = text.indexOf(u'$', at + 1))
        dollars << at;
    QStringList values;
    for (const QString &value : {fatherText, motherText})
        if (!value.isEmpty())
            values << value;
    // The names fill the "$" signs in father-then-mother order, skipping empty ones, so a lone
    // mother takes the first "$". Going backwards keeps the earlier positions valid. A surplus "$"
    // stays in the text, and a surplus name is dropped.
    for (qsizetype i = std::min(dollars.size(), values.size()) - 1; i >= 0; --i)
        text = m_context.rules.substituteAt(text, dollars[i], 1, values[i]);
    // Collapses the double blanks that dropped parts leave behind.
    text = ReportText::singleBlanks(text);
    // The linkage to the birth family: the first child link whose family has this father or mother.
    for (const Tchild *link : person->FAMClist) {
        const Tfamily *family = link->familyREF;
        const bool ofFather = family && person->father && family->husbandREF == person->father;
        const bool ofMother = family && person->mother && family->wifeREF == person->mother;
        if (!ofFather && !ofMother)
            continue;
        QString linkage;
        if (link->linkageType == QLatin1String("ADOP"))
            linkage = genderForm(globals().ADOPphrase, male);
        else if (link->linkageType == QLatin1String("LEGI"))
            linkage = genderForm(globals().LEGIphrase, male);
        if (!linkage.isEmpty())
            text = m_context.rules.join(text, u'(' + esc(linkage) + u')');
        // The loop stops at the first matching family even when its linkage is neither ADOP nor
        // LEGI or its phrase is empty.
        break;
    }
    return text;
}
