#include "model/individual.h"

#include "model/child_link_order.h"
#include "model/family.h"
#include "model/split_name.h"
#include "model/text_index.h"

#include "gedcom/line_store.h"

#include <QHash>
#include <QVarLengthArray>

#include <vector>

namespace {

QString joinNonEmpty(std::initializer_list<const QString *> parts, QLatin1String separator)
{
    QString result;
    for (const QString *part : parts) {
        if (part->isEmpty())
            continue;
        if (!result.isEmpty())
            result += separator;
        result += *part;
    }
    return result;
}

// A stored line from its eighth character on ("1 NAME  Jan /Dijk/" gives " Jan /Dijk/"), still a view.
StoreLineView fromEighthCharacter(const Tgedcom &store, int index) { return store.view(index).mid(7); }

// Room for the characters of a name on the stack; a longer one goes to the heap.
using CharacterBuffer = QVarLengthArray<char16_t, 256>;

// The name value of the line: from the eighth character, without white space in front. As UTF-16
// characters without a string: a view into the store where it holds the line so, else into `buffer`.
QStringView nameValue(const Tgedcom &store, int index, CharacterBuffer &buffer)
{
    const StoreLineView line = fromEighthCharacter(store, index);
    qsizetype b = 0;
    while (b < line.size() && QChar::isSpace(line.at(b)))
        ++b;
    const StoreLineView value = line.mid(b);
    if (!value.isLatin1())
        return value.utf16();
    const QLatin1StringView latin1 = value.latin1();
    buffer.resize(latin1.size());
    for (qsizetype i = 0; i < latin1.size(); ++i)
        buffer[i] = uchar(latin1[i].toLatin1());
    return QStringView(buffer.constData(), buffer.size());
}

} // namespace

void Tindividual::clear()
{
    FAMClist.clear();
    FAMSlist.clear();
    birthRef.reset();
    baptiseRef.reset();
    deathRef.reset();
    burialRef.reset();
}

QString Tindividual::gedcomName(const Tgedcom &store) const
{
    const int at = store.locateTag(GedcomIndex, u"NAME");
    CharacterBuffer buffer;
    return at > 0 ? nameValue(store, at, buffer).toString() : QString();
}

void Tindividual::ConstructName(const Tgedcom &store, const TnameSplitter &splitter, TextIndex *texts)
{
    const auto text = [texts](QStringView part) { return texts ? texts->share(part) : part.toString(); };
    name = RindiName();
    name.gedcomRef = store.locateTag(GedcomIndex, u"NAME");
    if (name.gedcomRef > 0) {
        CharacterBuffer value;
        SplitNameViews parts;
        splitter.SplitName(nameValue(store, name.gedcomRef, value), parts);
        name.givenNames = text(parts.givenNames);
        name.setPrefixes(parts.prefixes.toString());
        name.surname = text(parts.surname);
        name.setName3(parts.suffix.toString());
        // The name's lines are walked once for both.
        static constexpr QStringView tags[] = {u"SPFX", u"NICK"};
        int at[2];
        store.locateFirstTags(name.gedcomRef, tags, at);
        if (at[0] > 0)
            name.setPrefixes(fromEighthCharacter(store, at[0]).trimmed().toString());
        if (at[1] > 0)
            name.setNickName(fromEighthCharacter(store, at[1]).trimmed().toString());
    } else {
        name.gedcomRef = -1;
    }
}

Tfamily *Tindividual::getFAMS(int index) const
{
    return index >= 0 && index < FAMSlist.count() ? FAMSlist.objectAs<Tfamily>(index) : nullptr;
}

Tfamily *Tindividual::getFAMC(int index) const
{
    const Tchild *link = FAMClist.getItem(index);
    return link ? link->familyREF : nullptr;
}

QString Tindividual::TypeOfFamilyLink(const Tfamily *family) const
{
    if (!family)
        return QString();
    for (const Tchild *link : FAMClist) {
        if (link->familyREF == family)
            return link->linkageType;
    }
    return QString();
}

Tindividual *Tindividual::partner(int index) const
{
    const Tfamily *family = getFAMS(index);
    if (!family)
        return nullptr;
    // The person's place in the family decides; the sex only when the person is in neither place
    // (a person of unknown sex who is the husband must not get himself as partner).
    if (family->husbandREF == this)
        return family->wifeREF;
    if (family->wifeREF == this)
        return family->husbandREF;
    return sex == QLatin1Char('M') ? family->wifeREF : family->husbandREF;
}

int Tindividual::NrOfChildren() const
{
    int total = 0;
    for (int i = 0; i < FAMSlist.count(); ++i) {
        if (const Tfamily *family = getFAMS(i))
            total += family->childCount();
    }
    return total;
}

QString Tindividual::GeneralName() const
{
    return joinNonEmpty({&name.givenNames, &name.prefixes(), &name.surname, &name.name3()}, QLatin1String(" "));
}

QString Tindividual::indexName() const
{
    // Made on each call rather than cached: it is asked for in lists the user looks at, and a cache
    // would cost every person of the file a string's room.
    const QString sortName = name.sortName();
    const qsizetype semicolon = sortName.indexOf(QLatin1Char(';'));
    QString result = semicolon < 0 ? QString() : sortName.mid(semicolon + 1);
    if (result.isEmpty())
        result = QStringLiteral("?");
    result += birthyrIndication();
    return result;
}

const QString &Tindividual::REFN() const
{
    static const QString none;
    return m_extras ? m_extras->REFN : none;
}

const QString &Tindividual::RIN() const
{
    static const QString none;
    return m_extras ? m_extras->RIN : none;
}

Tindividual::Extras &Tindividual::extras()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

QString Tindividual::birthyrIndication() const
{
    // The estimate comes from the life-span checks.
    if (const int year = birthYr(); year != 0)
        return QLatin1String(" [") + QString::number(year) + QLatin1Char(']');
    if (LestBirthYr != 0)
        return QLatin1String(" [~") + QString::number(LestBirthYr) + QLatin1Char(']');
    return QString();
}

QString Tindividual::NOTE(const Tgedcom &store) const
{
    // The first note, whether a NOTE or a GEDCOM 7 shared note (SNOTE).
    const int note = store.locateTag(GedcomIndex, u"NOTE");
    const int shared = store.locateTag(GedcomIndex, u"SNOTE");
    const int at = note > 0 && (shared <= 0 || note < shared) ? note : shared;
    return at > 0 ? store.extractNOTErecord(at) : QString();
}

QString Tindividual::SOUR(const Tgedcom &store) const
{
    const int at = store.locateTag(GedcomIndex, u"SOUR");
    return at > 0 ? store.extractSOURrecord(at) : QString();
}

bool Tindividual::StillBorn(const Tgedcom &store, const StillBornRule &rule) const
{
    int type = -1;
    if (BirthEvent > 0) {
        static constexpr QStringView typeTag[] = {u"TYPE"};
        store.locateFirstTags(BirthEvent, typeTag, std::span(&type, 1));
    }
    return StillBorn(store, rule, type);
}

bool Tindividual::StillBorn(const Tgedcom &store, const StillBornRule &rule, int birthTypeLine) const
{
    static const QString stillborn = QStringLiteral("STILLBORN");
    if (birthTypeLine >= 0 && store.valueAfterTag(birthTypeLine, u"TYPE").toUpper().contains(stillborn))
        return true;
    // An empty value would be "contained" in every text: it marks nobody.
    if (rule.tag.isEmpty() || rule.value.isEmpty())
        return false;
    return store.getTag(GedcomIndex, rule.tag).toUpper().contains(rule.value.toUpper());
}

void Tindividual::CompleteLinkageTypes()
{
    const int n = FAMClist.count();
    if (n == 0)
        return;
    if (n > 1) {
        const std::vector<Tchild *> links(FAMClist.begin(), FAMClist.end());
        const std::vector<Tchild *> order = ChildLinkOrder::byPartners(links);
        if (order != links) {
            QHash<const Tchild *, int> rank;
            for (int i = 0; i < n; ++i)
                rank.insert(order[size_t(i)], i);
            FAMClist.sortStable([&rank](const Tchild *a, const Tchild *b) { return rank.value(a) < rank.value(b); });
        }
    }
    static const QString birth = QStringLiteral("BIRT");
    Tchild *first = FAMClist.getItem(0);
    if (first->linkageType.isEmpty())
        first->linkageType = birth;
    for (int i = 1; i < n; ++i) {
        Tchild *link = FAMClist.getItem(i);
        if (link->linkageType == birth)
            link->linkageType = QStringLiteral("LEGI");
    }
}

void Tindividual::recomputeParents()
{
    const Tfamily *family = BirthFamily();
    father = family ? family->husbandREF : nullptr;
    mother = family ? family->wifeREF : nullptr;
}
