/*
 * Gathers the distinct occupations, places or notes of a set of persons and edits their
 * translations in one dialect's book. build takes its persons either from the whole file or from
 * the chartPersons callback plus the proband's siblings. collect adds each person's own phrases
 * and those of the partners, and build then sorts and deduplicates the rows without regard to
 * case. The book is looked up again by dialect on every access, and the changed callback fires
 * only after a real change.
 */
#include "report/forms/dictionary_model.h"

#include "gedcom/line_store.h"
#include "model/event_record.h"
#include "model/family.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "settings/dictionaries.h"
#include "settings/globals.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

void addPlace(const ReventData *event, QStringList &into)
{
    if (!event || event->place.isEmpty())
        return;
    // Brackets, commas and semicolons split a place: "Town (County), Land" gives "Town", "County",
    // "" and "Land", and build later drops the empty part.
    static const QRegularExpression separators(QStringLiteral("[(),;]"));
    for (const QString &part : event->place.split(separators))
        into << part.trimmed();
}

// The first NOTE (or shared note) line of a record; -1 when none, as the report reads it.
int firstNoteLine(const Tgedcom &store, int record)
{
    const int note = store.locateTag(record, u"NOTE");
    const int shared = store.locateTag(record, u"SNOTE");
    // A non-positive position counts as absent. When both lines are found the earlier one wins;
    // when no NOTE is found, the SNOTE result is returned as it is.
    return note > 0 && (shared <= 0 || note < shared) ? note : shared;
}

void collectOwn(TdicType type, const Tindividual &person, const ReportFormsContext &c, QStringList &into)
{
    switch (type) {
    case dictOCCU: {
        const QString occupation = c.gedcom.getTag(person.GedcomIndex, u"OCCU").trimmed();
        if (!occupation.isEmpty())
            into << occupation + (person.sex == u'M' ? QLatin1String(" <m>") : QLatin1String(" <f>"));
        break;
    }
    case dictPLAC:
        for (const ReventData *event : {person.birthData(), person.baptiseData(), person.deathData(), person.burialData()})
            addPlace(event, into);
        // The start and end events of every family in which the person is a spouse add their
        // places too.
        for (int i = 0; i < person.FAMSlist.count(); ++i)
            if (const Tfamily *family = person.getFAMS(i)) {
                addPlace(family->startData(), into);
                addPlace(family->endData(), into);
            }
        break;
    case dictNOTE:
        if (const int line = firstNoteLine(c.gedcom, person.GedcomIndex); line > 0)
            into << c.gedcom.extractNOTErecord(line);
        break;
    }
}

} // namespace

QString TdictionaryModel::typeName(TdicType type)
{
    switch (type) {
    case dictOCCU:
        return QStringLiteral("OCCUpations");
    case dictNOTE:
        return QStringLiteral("NOTEs");
    case dictPLAC:
        return QStringLiteral("PLACes");
    }
    return QString();
}

void TdictionaryModel::setup(TdicType type, Tbook *book)
{
    m_type = type;
    m_hasBook = book != nullptr;
    m_dialect = book ? book->dialect : QString();
}

Tbook *TdictionaryModel::book() const
{
    if (!m_hasBook)
        return nullptr;
    // Any type other than OCCU or PLAC uses the NOTE books.
    Tdictionaries &set = m_type == dictOCCU ? m_c.globals.OCCUdictionaries
                         : m_type == dictPLAC ? m_c.globals.PLACdictionaries
                                              : m_c.globals.NOTEdictionaries;
    return set.Select(m_dialect);
}

void TdictionaryModel::collect(TdicType type, const Tindividual &person, const ReportFormsContext &c, QStringList &into)
{
    collectOwn(type, person, c, into);
    for (int i = 0; i < person.FAMSlist.count(); ++i)
        if (const Tfamily *family = person.getFAMS(i))
            if (const Tindividual *partner = family->PartnerOf(&person); partner && partner != &person)
                collectOwn(type, *partner, c, into);
}

void TdictionaryModel::build()
{
    QStringList found;
    std::vector<const Tindividual *> persons;
    if (m_c.globals.dictionaryComplete) {
        for (int i = 0; i < m_c.persons.count(); ++i)
            persons.push_back(m_c.persons.GetItem(i));
        m_chartEmpty = false;
    } else {
        persons = chartPersons ? chartPersons() : std::vector<const Tindividual *>();
        // The empty-chart test is made before the siblings are added, so a chart holding only the
        // proband counts as empty even when siblings add rows. The proband is among the parents'
        // children and comes in again, which the deduplication absorbs.
        m_chartEmpty = persons.size() <= 1;
        // The proband's brothers and sisters come too.
        if (!persons.empty() && persons.front() && persons.front()->FAMClist.count() > 0)
            if (const Tfamily *parents = persons.front()->getFAMC(0))
                for (int i = 0; i < parents->childCount(); ++i)
                    persons.push_back(parents->getChild(i));
    }
    for (const Tindividual *person : persons)
        if (person)
            collect(m_type, *person, m_c, found);
    found.removeIf([](const QString &phrase) { return phrase.trimmed().isEmpty(); });
    // The sort is stable, so phrases that differ only in case stay in the order they were
    // collected, and the loop below keeps the first spelling: "Farmer <m>" collected before
    // "farmer <m>" leaves "Farmer <m>".
    std::stable_sort(found.begin(), found.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    m_phrases.clear();
    for (const QString &phrase : found)
        if (m_phrases.isEmpty() || m_phrases.back().compare(phrase, Qt::CaseInsensitive) != 0)
            m_phrases << phrase;
}

QString TdictionaryModel::translation(int row) const
{
    const Tbook *own = book();
    if (!own || row < 0 || row >= m_phrases.size())
        return QString();
    return own->translation(m_phrases.at(row));
}

void TdictionaryModel::setTranslation(int row, const QString &translation)
{
    Tbook *own = book();
    // Storing the same translation again is ignored, so changed is not called for it.
    if (!own || row < 0 || row >= m_phrases.size() || own->translation(m_phrases.at(row)) == translation)
        return;
    own->setTranslation(m_phrases.at(row), translation);
    if (changed)
        changed();
}

void TdictionaryModel::setComplete(bool complete)
{
    if (m_c.globals.dictionaryComplete == complete)
        return;
    m_c.globals.dictionaryComplete = complete;
    build();
}

void TdictionaryModel::setSuppressEmptyCells(bool suppress)
{
    Tbook *own = book();
    if (!own || own->suppressEmptyCells == suppress)
        return;
    own->suppressEmptyCells = suppress;
    if (changed)
        changed();
}
