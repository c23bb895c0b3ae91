/*
 * Writes a single page that shows persons near a proband, plus a JavaScript data file that lies
 * beside it. select grows the set of persons and families round by round from the proband, within
 * a generation limit, a cap and the privacy levels, and fixes their order. dataLines turns that
 * order into array statements, packing places and names with a dictionary of common words, places
 * with shared-prefix marks and names with a letter shift. scriptLines appends the viewer script
 * without comments or blank lines, and write ties these together. Positions in the per-person and
 * per-family arrays are positions in select's order, so husb, wife and birthFAM depend on it.
 */
#include "site/show_all_site.h"

#include "site/chart_html.h"
#include "site/html_page.h"
#include "site/site_output.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "gedcom/line_store.h"
#include "model/family.h"
#include "model/family_list.h"
#include "model/individual.h"
#include "model/individual_list.h"
#include "settings/globals.h"
#include "tableau/tableau_area.h"

#include <QFile>

#include <algorithm>
#include <map>

namespace ShowAllSite {

namespace {

const QString crlf = QStringLiteral("\r\n");
// The page loads the data file by this bare name, so write places it in the page's own folder.
const QString dataName = QStringLiteral("KQshowAll.js");
// With codes starting at 35 and 92 skipped, position 89 gets code 125, the highest one used.
constexpr int maxWords = 90;
constexpr int lineLimit = 255;

// Only A to Z and a to z count, so a name with an accented letter is split there: "Müller" gives
// the runs "M" and "ller".
bool asciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// A text value inside double quotes. The callers have made quotes and backslashes harmless
// already; what is left that could end or disturb the literal (control characters, "</") is
// escaped.
QString quoted(const QString &text)
{
    return u'"' + HtmlEscape::javaScript(text) + u'"';
}

// One "var name = new Array(...)" statement over several lines: a line ends before an item that
// would make it 255 characters or longer, and the next line starts with the separator and that
// item. A single number is written as a literal array, since "new Array(n)" would make an array
// of n empty places (and fail for -1).
class ArrayStatement {
public:
    ArrayStatement(QStringList &lines, const QString &prefix, const QString &name) : m_lines(lines)
    {
        m_line = prefix + QStringLiteral("var ") + name + QStringLiteral(" = new Array(");
        m_name = prefix + QStringLiteral("var ") + name;
    }
    // `breakBefore`: the line ends before this item whatever its length; `breakAfterSeparator`:
    // the separator ends the line and the item starts the next.
    void add(const QString &item, bool breakBefore = false, bool breakAfterSeparator = false)
    {
        // The first item is kept for finish, which writes a lone number differently.
        ++m_count;
        m_first = m_count == 1 ? item : m_first;
        if (m_count == 1) {
            m_line += item;
            return;
        }
        if (breakAfterSeparator) {
            m_lines << m_line + u',';
            m_line = item;
        } else if (breakBefore || m_line.size() + 1 + item.size() >= lineLimit) {
            m_lines << m_line;
            m_line = u',' + item;
        } else {
            m_line += u',' + item;
        }
    }
    void finish()
    {
        bool number = false;
        if (m_count == 1)
            m_first.toInt(&number);
        // A single item "-1" parses as a number and gives "var birthFAM = [-1]"; with no items the
        // line closes as "new Array()". An empty line follows every statement.
        m_lines << (number ? m_name + QStringLiteral(" = [") + m_first + u']' : m_line + u')') << QString();
    }

private:
    QStringList &m_lines;
    QString m_line, m_name, m_first;
    int m_count = 0;
};

// A place as the list writes it: quotes as "-", no "^" (it marks a dictionary word), "\" as "?".
QString cleanPlace(QString place)
{
    // The "^" must go because replaced writes it before every dictionary code.
    place.replace(u'\'', u'-').replace(u'"', u'-').replace(u'\\', u'?');
    place.remove(u'^');
    return place;
}

// A GEDCOM name before its common words are replaced: "^" marks a dictionary word there too.
QString cleanName(QString name)
{
    name.remove(u'^');
    return name;
}

// Birth, baptism, death and burial codes joined by ";" with trailing empty ones dropped: birth and
// death only give "code;;code", and burial only gives ";;;code".
QString personCodes(const Tindividual &person)
{
    QStringList parts;
    for (const ReventData *e : {person.birthData(), person.baptiseData(), person.deathData(), person.burialData()})
        parts << (e ? dateCode(e->date) : QString());
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts.join(u';');
}

} // namespace

TsiteFiles defaultFiles()
{
    TsiteFiles files;
    files.chart = QStringLiteral("KQshowAll.htm");
    files.outputFolder = QStringLiteral("KQshareData/");
    return files;
}

QString yearCode(int year)
{
    RdateRecord date;
    // Only the year is set, so the code carries whatever day and month the record holds by
    // default.
    date.year = DateRules::keptYear(year);
    return dateCode(date);
}

QString dateCode(const RdateRecord &date)
{
    if (!date.isCorrect())
        return QString();
    // Five characters: the month as a letter counted from "a", the day as a character counted from
    // code 60, the century as a letter counted from "a", then the last two year digits. 5 March
    // 1850 gives "d", "A", "s", "50", so "dAs50". The century letter passes "z" from year 2600 on,
    // so such years, years up to 0 and an out-of-range month or day give an empty code.
    const auto one = [](int day, int month, int year) {
        if (year <= 0 || year / 100 + 97 > u'z' || month < 0 || month > 12 || day < 0 || day > 31)
            return QString();
        return QString(QChar(month + 97)) + QChar(day + 60) + QChar(year / 100 + 97) +
               QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
    };
    QString code = one(date.day, date.month, date.year);
    // A first date that cannot be coded drops the whole code, whatever its qualifier.
    if (code.isEmpty())
        return code;
    const QString &qualifier = date.qualifier();
    // A range whose end cannot be coded falls back to "?" plus its start. Every other non-empty
    // qualifier apart from BEF and AFT is also written as "?" before the code.
    if (qualifier == QLatin1String("BET")) {
        const QString second = one(date.toDay, date.toMonth, date.toYear);
        return second.isEmpty() ? u'?' + code : code + u'-' + second;
    }
    if (qualifier == QLatin1String("BEF"))
        return u'<' + code;
    if (qualifier == QLatin1String("AFT"))
        return u'>' + code;
    if (!qualifier.isEmpty())
        return u'?' + code;
    return code;
}

// Counts runs of five or more ASCII letters over all texts together and keeps the runs seen more
// than once, so a single occurrence in each of two texts qualifies. If more than 90 remain, only
// the 90 that save most are kept. A word of 8 letters seen 3 times saves (8 - 2) * 3 = 18
// characters, because each occurrence becomes two.
CommonWords CommonWords::of(const QStringList &texts)
{
    QHash<QString, int> counts;
    for (const QString &text : texts) {
        for (qsizetype i = 0; i < text.size();) {
            if (!asciiLetter(text[i])) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && asciiLetter(text[end]))
                ++end;
            if (end - i >= 5)
                ++counts[text.mid(i, end - i)];
            i = end;
        }
    }
    std::vector<std::pair<QString, int>> repeated;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > 1)
            repeated.emplace_back(it.key(), it.value());
    if (repeated.size() > maxWords) {
        // The words that save most: (length - 2) characters at every occurrence.
        std::sort(repeated.begin(), repeated.end(), [](const auto &a, const auto &b) {
            const qint64 sa = qint64(a.first.size() - 2) * a.second, sb = qint64(b.first.size() - 2) * b.second;
            return sa != sb ? sa > sb : a.first < b.first;
        });
        repeated.resize(maxWords);
    }
    CommonWords result;
    for (const auto &[word, count] : repeated)
        result.words << word;
    // The order here decides each word's code and lets replaced find a run by binary search; a
    // word's saving plays no further part.
    std::sort(result.words.begin(), result.words.end()); // by character code
    return result;
}

QString CommonWords::replaced(const QString &text) const
{
    if (words.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    // Only whole letter runs are replaced. A dictionary word "Hendrik" does not touch
    // "Hendriksen", because the run is read to its end and has to equal the word.
    for (qsizetype i = 0; i < text.size();) {
        if (!asciiLetter(text[i])) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && asciiLetter(text[end]))
            ++end;
        const QString run = text.mid(i, end - i);
        const auto at = std::lower_bound(words.cbegin(), words.cend(), run);
        if (run.size() >= 5 && at != words.cend() && *at == run) {
            // The code is 35 plus the word's position with 92 skipped: position 56 gives 91,
            // position 57 gives 93.
            int code = 35 + int(at - words.cbegin());
            if (code >= 92)
                ++code;
            out += u'^';
            out += QChar(code);
        } else {
            out += run;
        }
        i = end;
    }
    return out;
}

QStringList CommonWords::items() const
{
    QStringList items;
    for (const QString &word : words)
        items << quoted(word);
    // The empty item at position 57 takes the place of the skipped code 92, so the word for a code
    // is always at position code - 35: word 57, coded 93, sits at 58 after the insert.
    if (items.size() > 57)
        items.insert(57, QStringLiteral("\"\""));
    return items;
}

// Shifts each ASCII letter forward by the position modulo 26 plus one, wrapping within its case:
// at position 0 "Abz" becomes "Bca", while at positions 25, 51, … the shift of 26 leaves letters
// unchanged. The shift runs after dictionary replacement, so a code character that is a letter is
// shifted too.
QString rotatedName(const QString &name, int position)
{
    const int shift = position % 26 + 1;
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            out += QChar(u'A' + (u - u'A' + shift) % 26);
        else if (u >= u'a' && u <= u'z')
            out += QChar(u'a' + (u - u'a' + shift) % 26);
        else if (u == u'"')
            out += u'-';
        else if (u == u'\\')
            out += u'?';
        else if (u == u' ') {
            // A space is dropped at the end or before another space or "/": "John  /Smith/"
            // becomes "John/Smith/" before the shift.
            if (i + 1 < name.size() && name[i + 1] != u' ' && name[i + 1] != u'/')
                out += c;
        } else
            out += c;
    }
    return out;
}

// A place sharing more than 7 leading characters with the place before it becomes "#", the
// character 48 + k and the rest after k shared characters, with k at most 43. After "Amsterdam
// South", "Amsterdam North" shares 10 and becomes "#:North". A place that itself starts with "#"
// gets "#0" in front, so a leading "#" always opens a two-character mark.
QStringList shortenedPlaces(const QStringList &places)
{
    QStringList out;
    int inARow = 0;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const QString &place = places[i];
        if (place.startsWith(u'#')) {
            out << QStringLiteral("#0") + place;
            inARow = 0;
            continue;
        }
        qsizetype shared = 0;
        // The comparison uses the previous place in full, not its shortened form. After 16
        // shortened places in a row, the next one is compared with nothing, so it is written whole
        // and the run restarts.
        if (i > 0 && inARow < 16) {
            const QString &before = places[i - 1];
            while (shared < place.size() && shared < before.size() && place[shared] == before[shared])
                ++shared;
        }
        if (shared > 7) {
            // The cap keeps the mark character at 48 + 43 = 91 at most.
            const qsizetype k = std::min<qsizetype>(shared, 43);
            out << u'#' + QString(QChar(char16_t(48 + k))) + place.mid(k);
            ++inARow;
        } else {
            out << place;
            inARow = 0;
        }
    }
    return out;
}

// Each round takes whole families that the round before reached: every person's own families
// except the one they arrived through, plus their birth family. A family brings in its partners
// and children. Persons at reveal level 0 are neither taken nor counted. With generations n > 0
// there are at most n - 1 rounds; with 0 or less only the cap and running out of families stop it.
// The result is then ordered and indexed for dataLines.
Selection select(const Tindividual &proband, const TindividualList &persons, const TfamilyList &families,
                 const Privacy::Rules &privacy, int generations, int cap)
{
    Selection s;
    QHash<const Tindividual *, int> &level = s.level;
    // The levels looked up here stay in the selection, where dataLines reads them again.
    const auto levelOf = [&](const Tindividual *p) {
        auto it = level.find(p);
        if (it == level.end())
            it = level.insert(p, Privacy::revealLevel(p, privacy));
        return it.value();
    };
    QSet<const Tindividual *> taken;
    QSet<const Tfamily *> visited;
    std::vector<const Tindividual *> takenOrder;
    std::vector<const Tfamily *> visitedOrder, queue, next;
    const auto take = [&](const Tindividual *p, const Tfamily *via) {
        // Leaving out `via` only spares the queue; that family is already in the visited set.
        if (!p || taken.contains(p) || levelOf(p) == 0)
            return;
        taken.insert(p);
        takenOrder.push_back(p);
        for (int f = 0; f < p->FAMSlist.count(); ++f)
            if (const Tfamily *family = p->getFAMS(f); family && family != via)
                next.push_back(family);
        if (const Tfamily *birth = p->BirthFamily())
            next.push_back(birth);
    };
    take(&proband, nullptr);
    int rounds = 0;
    // With generations 3 there are two rounds: first the families around the proband, then those
    // of everyone that round brought in.
    while (!next.empty() && int(takenOrder.size()) < cap && (generations <= 0 || rounds < generations - 1)) {
        queue.swap(next);
        next.clear();
        for (const Tfamily *family : queue) {
            if (visited.contains(family))
                continue;
            // A family is taken whole or not at all, so that the page never shows a family without
            // the partner or children it has: at the cap the rounds end before the family that
            // would pass it.
            int joining = 0;
            const auto joins = [&](const Tindividual *p) { joining += p && !taken.contains(p) && levelOf(p) != 0; };
            joins(family->husbandREF);
            joins(family->wifeREF);
            for (int c = 0; c < family->childCount(); ++c)
                joins(family->getChild(c));
            // With 95 taken, a cap of 100 and a family bringing 6 newcomers, the family is refused
            // and the rounds stop, even if later families in the queue would still fit.
            if (int(takenOrder.size()) + joining > cap) {
                s.capped = true;
                next.clear();
                break;
            }
            visited.insert(family);
            visitedOrder.push_back(family);
            take(family->husbandREF, family);
            take(family->wifeREF, family);
            for (int c = 0; c < family->childCount(); ++c)
                take(family->getChild(c), family);
        }
        ++rounds;
    }
    // Reaching the cap exactly while families are still waiting counts as capped too.
    if (!next.empty() && int(takenOrder.size()) >= cap)
        s.capped = true;

    // Persons: by their first place among the children of the model's families, the others after
    // them in the order of the person list.
    QHash<const Tindividual *, qint64> personNumber;
    // `a` counts every child place in every family, taken or not. With families [x, y] and [z], z
    // gets 3 even when x is not taken.
    qint64 a = 1;
    for (const Tfamily *family : families)
        for (int c = 0; c < family->childCount(); ++c, ++a)
            if (const Tindividual *child = family->getChild(c); child && taken.contains(child) && !personNumber.contains(child))
                personNumber.insert(child, a);
    // Persons who are nobody's child in the family list follow, in person-list order.
    if (personNumber.size() < qsizetype(takenOrder.size()))
        for (const Tindividual *p : persons)
            if (taken.contains(p) && !personNumber.contains(p))
                personNumber.insert(p, a++);
    s.persons = takenOrder;
    std::stable_sort(s.persons.begin(), s.persons.end(),
                     [&](const Tindividual *x, const Tindividual *y) { return personNumber.value(x) < personNumber.value(y); });
    for (int i = 0; i < int(s.persons.size()); ++i)
        s.personIndex.insert(s.persons[i], i);

    // Families: along the chains of marriages from each person in that order. A chain walk from a
    // partner numbers that partner's families (up to one already numbered or the family it came
    // through) after the chains behind them, so a chain's families lie together.
    QHash<const Tfamily *, qint64> familyNumber;
    qint64 counter = 1;
    struct Frame {
        const Tindividual *person;
        const Tfamily *origin;
        int index;
        const Tfamily *pending; // numbered when the walk beyond it returns
    };
    std::vector<Frame> stack;
    // Walks depth-first over partners with an explicit stack. Each selected, unnumbered family of
    // a person gets a placeholder, and the walk moves on to that family's other partner. When that
    // walk returns, the family gets the next counter value, so families farther along a chain are
    // numbered before nearer ones.
    const auto walkChain = [&](const Tindividual *start, const Tfamily *origin) {
        stack.push_back({start, origin, 0, nullptr});
        while (!stack.empty()) {
            Frame &frame = stack.back();
            if (frame.pending) {
                familyNumber[frame.pending] = counter++;
                frame.pending = nullptr;
                ++frame.index;
            }
            if (!frame.person || frame.index >= frame.person->FAMSlist.count()) {
                stack.pop_back();
                continue;
            }
            const Tfamily *family = frame.person->getFAMS(frame.index);
            if (!family || !visited.contains(family)) {
                ++frame.index;
                continue;
            }
            // Meeting a numbered family or the origin ends the walk of this person's remaining
            // families; the outer loop picks those up later.
            if (familyNumber.contains(family) || family == frame.origin) {
                stack.pop_back();
                continue;
            }
            familyNumber.insert(family, counter);
            frame.pending = family;
            const Tindividual *partner = family->PartnerOf(frame.person);
            stack.push_back({partner, family, 0, nullptr}); // `frame` is not used after this
        }
    };
    for (const Tindividual *p : s.persons)
        for (int f = 0; f < p->FAMSlist.count(); ++f) {
            const Tfamily *family = p->getFAMS(f);
            if (!family || !visited.contains(family) || familyNumber.contains(family))
                continue;
            familyNumber.insert(family, 0); // keeps the partner's walk from numbering it
            walkChain(family->PartnerOf(p), family);
            // If p's partner q has families f2 and then f1, with f1 shared with p, f2 gets 1 and
            // f1 gets 2. If q's f1 came first, q's walk stops at its placeholder, f1 gets 1, and
            // f2 waits for a later turn.
            familyNumber[family] = counter++;
        }
    // Families that no chain reached follow in the model's family order.
    if (familyNumber.size() < qsizetype(visitedOrder.size()))
        for (const Tfamily *family : families)
            if (visited.contains(family) && !familyNumber.contains(family))
                familyNumber.insert(family, counter++);
    s.families = visitedOrder;
    std::stable_sort(s.families.begin(), s.families.end(),
                     [&](const Tfamily *x, const Tfamily *y) { return familyNumber.value(x) < familyNumber.value(y); });
    for (int i = 0; i < int(s.families.size()); ++i)
        s.familyIndex.insert(s.families[i], i);
    return s;
}

// Writes the selection as JavaScript statements in a fixed order. Each per-person array has one
// item for each entry of s.persons, and each per-family array one for each entry of s.families, in
// that order. Reveal level 3 or more writes dates, places and occupation; level 2 writes a birth
// year only; lower levels write none of these, though the name is always written.
QStringList dataLines(const Selection &s, const ReportContext &context, const QString &labels,
                      const QString &bodyAttributes, const QString &maleColor, const QString &femaleColor)
{
    const Tgedcom &store = context.store;
    // A missing partner counts as level 3, so a family with one partner shows its start unless
    // that partner is hidden.
    const auto levelOf = [&s](const Tindividual *p) { return p ? s.level.value(p) : 3; };
    // A family's start is shown when neither partner is hidden.
    const auto familyShown = [&](const Tfamily *f) { return levelOf(f->husbandREF) >= 3 && levelOf(f->wifeREF) >= 3; };

    // The place list: the places of the persons and family starts whose places are written.
    QSet<QString> placeSet;
    for (const Tindividual *p : s.persons)
        if (levelOf(p) >= 3)
            for (const ReventData *e : {p->birthData(), p->baptiseData(), p->deathData(), p->burialData()})
                if (e && !e->place.isEmpty())
                    placeSet.insert(e->place);
    for (const Tfamily *f : s.families)
        if (familyShown(f) && f->startData() && !f->startData()->place.isEmpty())
            placeSet.insert(f->startData()->place);
    QStringList rawPlaces(placeSet.cbegin(), placeSet.cend());
    std::sort(rawPlaces.begin(), rawPlaces.end());
    // The empty place at index 0 makes 0 mean "no place" in Iplaces and Fplaces, and sorting puts
    // places with shared beginnings next to each other for shortenedPlaces.
    rawPlaces.prepend(QString());
    QHash<QString, int> placeIndex;
    QStringList cleaned;
    for (int i = 0; i < rawPlaces.size(); ++i) {
        placeIndex.insert(rawPlaces[i], i);
        cleaned << cleanPlace(rawPlaces[i]);
    }
    const QStringList shortened = shortenedPlaces(cleaned);
    // The shortened entries keep their "#" and code apart from the dictionary: the code may be a
    // letter that would otherwise join the word after it.
    QStringList placeRests;
    for (const QString &entry : shortened)
        placeRests << (entry.startsWith(u'#') ? entry.mid(2) : entry);
    const CommonWords placeWords = CommonWords::of(placeRests);
    // Places are looked up by their raw text; cleaning only changes how the list writes them.
    const auto placeOf = [&](const ReventData *e) { return e && !e->place.isEmpty() ? placeIndex.value(e->place) : 0; };

    QStringList names;
    names.reserve(qsizetype(s.persons.size()));
    for (const Tindividual *p : s.persons)
        names << cleanName(p->gedcomName(store));
    const CommonWords nameWords = CommonWords::of(names);

    QStringList lines;
    {
        ArrayStatement a(lines, QString(), QStringLiteral("places"));
        for (int i = 0; i < shortened.size(); ++i) {
            const QString &entry = shortened[i];
            a.add(quoted(entry.startsWith(u'#') ? entry.left(2) + placeWords.replaced(placeRests[i])
                                                : placeWords.replaced(entry)));
        }
        a.finish();
    }
    {
        ArrayStatement a(lines, QString(), QStringLiteral("Pcommon"));
        for (const QString &item : placeWords.items())
            a.add(item);
        a.finish();
    }
    {
        ArrayStatement a(lines, QString(), QStringLiteral("names"));
        for (int i = 0; i < names.size(); ++i)
            a.add(quoted(rotatedName(nameWords.replaced(names[i]), i)));
        a.finish();
    }
    {
        ArrayStatement a(lines, QString(), QStringLiteral("Ncommon"));
        for (const QString &item : nameWords.items())
            a.add(item);
        a.finish();
    }
    const auto textOrNothing = [](const QString &text) { return text.isEmpty() ? QStringLiteral("0") : quoted(text); };
    {
        ArrayStatement a(lines, QString(), QStringLiteral("Idates"));
        for (const Tindividual *p : s.persons) {
            const int level = levelOf(p);
            // A person without dates writes "0" rather than an empty string.
            a.add(textOrNothing(level >= 3 ? personCodes(*p) : level == 2 ? yearCode(p->birthYr()) : QString()));
        }
        a.finish();
    }
    {
        ArrayStatement a(lines, QString(), QStringLiteral("Iplaces"));
        for (const Tindividual *p : s.persons) {
            QStringList parts;
            if (levelOf(p) >= 3)
                for (const ReventData *e : {p->birthData(), p->baptiseData(), p->deathData(), p->burialData()}) {
                    // A birth place 4 and a burial place 9 give "4;;;9".
                    const int at = placeOf(e);
                    parts << (at > 0 ? QString::number(at) : QString());
                }
            while (!parts.isEmpty() && parts.last().isEmpty())
                parts.removeLast();
            a.add(textOrNothing(parts.join(u';')));
        }
        a.finish();
    }
    {
        // One letter a person, "U" for an unknown sex (and for a hidden person whose sex the rules
        // do not reveal), so every later person keeps its place.
        const Privacy::Rules privacy = Privacy::Rules::fromGlobals(context.globals, context.currentYear);
        QString line = QStringLiteral("var sex   = \"");
        for (int i = 0; i < int(s.persons.size()); ++i) {
            const Tindividual *p = s.persons[i];
            // Every 242 letters the string literal is closed and continued with "+" on the next
            // line.
            if (i > 0 && i % 242 == 0) {
                lines << line + QStringLiteral("\"+");
                line = QStringLiteral("\"");
            }
            // A hidden person's sex is written only when the rules reveal it.
            const bool shown = levelOf(p) >= 3 || privacy.RevealSex();
            line += shown && (p->sex == u'M' || p->sex == u'F') ? p->sex : QChar(u'U');
        }
        lines << line + u'"' << QString();
    }
    {
        ArrayStatement a(lines, QString(), QStringLiteral("occupation"));
        for (const Tindividual *p : s.persons) {
            QString occupation;
            if (levelOf(p) >= 3) {
                occupation = store.getTag(p->GedcomIndex, u"OCCU").trimmed();
                // Quotes are removed here, whereas places turn them into "-".
                occupation.remove(u'\'').remove(u'"').replace(u'\\', u'?');
            }
            a.add(textOrNothing(occupation));
        }
        a.finish();
    }
    {
        ArrayStatement a(lines, QString(), QStringLiteral("birthFAM"));
        for (int i = 0; i < int(s.persons.size()); ++i) {
            const Tfamily *birth = s.persons[i]->BirthFamily();
            // A birth family outside the selection gives -1; a new line starts before every 50th
            // person.
            a.add(QString::number(birth ? s.familyIndex.value(birth, -1) : -1), i > 0 && i % 50 == 0);
        }
        a.finish();
    }
    for (const bool husband : {true, false}) {
        ArrayStatement a(lines, QString(), husband ? QStringLiteral("husb ") : QStringLiteral("wife "));
        for (int i = 0; i < int(s.families.size()); ++i) {
            const Tindividual *partner = husband ? s.families[i]->husbandREF : s.families[i]->wifeREF;
            // Here the break falls after the separator at every 50th family.
            a.add(QString::number(partner ? s.personIndex.value(partner, -1) : -1), false, i > 0 && i % 50 == 0);
        }
        a.finish();
    }
    {
        ArrayStatement a(lines, QStringLiteral("  "), QStringLiteral("Fdates"));
        for (const Tfamily *f : s.families)
            a.add(textOrNothing(familyShown(f) && f->startData() ? dateCode(f->startData()->date) : QString()));
        a.finish();
    }
    {
        ArrayStatement a(lines, QStringLiteral("  "), QStringLiteral("Fplaces"));
        for (const Tfamily *f : s.families)
            a.add(QString::number(familyShown(f) ? placeOf(f->startData()) : 0));
        a.finish();
    }
    const Tglobals &g = context.globals;
    // Single-quoted values, escaped the same way as the double-quoted array items.
    const auto text = [](const char *name, const QString &value) {
        return QStringLiteral("var ") + QLatin1String(name) + QStringLiteral(" = '") + HtmlEscape::javaScript(value) +
               u'\'';
    };
    lines << text("generalLabels", labels) << text("bodyAttributes", bodyAttributes) << text("maleColor", maleColor)
          << text("femaleColor", femaleColor) << text("searchTxt", g.searchText)
          << text("searchExample", g.searchExample) << text("charset", g.charset);
    return lines;
}

QStringList scriptLines(const QString &script)
{
    QStringList out;
    for (const QString &line : script.split(u'\n')) {
        // The comment starts at the first "//" that is not inside a string literal.
        qsizetype end = line.size();
        QChar quote;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (!quote.isNull()) {
                if (c == u'\\')
                    ++i;
                else if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'' || c == u'`') {
                quote = c;
            } else if (c == u'/' && i + 1 < line.size() && line[i + 1] == u'/') {
                end = i;
                break;
            }
        }
        qsizetype from = 0;
        while (from < end && line[from] <= u' ')
            ++from;
        while (end > from && line[end - 1] <= u' ')
            --end;
        if (end > from)
            out << line.mid(from, end - from);
    }
    return out;
}

namespace {

// The box colours for men and women come from the chart's sex colours.
QString pageStyle(const TtableauArea &tableau)
{
    return HtmlPage::linkStyles(false) +
           QStringLiteral("p      { font-family:Verdana, Arial, sans-serif; font-size:8pt}\r\n"
                          "div    { font-family:Verdana, Arial, sans-serif; font-size:11px; position:absolute; width:150px; height:27px; "
                          "text-align:center; overflow:hidden}\r\n"
                          "div.p  { border:1px solid black;background-color:white}\r\n"
                          "div.m  { border:1px solid black;background-color:") +
           Colors::htmlColor(tableau.sexColor(u'M')) + QStringLiteral("}\r\ndiv.f  { border:1px solid black;background-color:") +
           Colors::htmlColor(tableau.sexColor(u'F')) +
           QStringLiteral("}\r\n"
                          "table  { position: absolute;border:1px solid black;border-collapse:collapse;padding:0}\r\n"
                          "table.h{ border-left:0pt;border-bottom:0pt;border-right:0pt;}\r\n"
                          "table.v{ border-top:0pt;border-bottom:0pt;border-right:0pt;}\r\n"
                          "table.u{ border-top:0pt}\r\n");
}

} // namespace

// Writes the data file first and then the page. The page is written even when there is nothing to
// show, so a failure replaces the earlier page with a message.
TsiteResult write(const Input &input, const ReportContext &context, const TsiteRequest &request)
{
    TtableauArea &tableau = input.tableau;
    const Tindividual *proband = tableau.focusPerson();
    if (!proband)
        return {{}, {context.ui.getValue(QStringLiteral("NoProbandSite"))}, {}};
    TsiteOutput out(request.folder, context.ui);
    out.protect(request.protectedFiles);
    SitePaths::Refusal refusal;
    QString pageName = request.files.chart.trimmed();
    if (pageName.isEmpty() || !SitePaths::pageName(pageName)) {
        out.refuse(request.files.chart, SitePaths::Refusal::notPage);
        return {{}, out.errors(), {}};
    }
    // An empty path ends the run with the errors gathered so far.
    if (out.pathOf(pageName).isEmpty())
        return {{}, out.errors(), {}};
    pageName = SitePaths::relativeName(pageName, refusal);
    // The data file lies beside the page, which loads it by its bare name.
    const QString folderPart = pageName.contains(u'/') ? pageName.left(pageName.lastIndexOf(u'/') + 1) : QString();
    const QString dataFile = folderPart + dataName;

    const Privacy::Rules privacy = Privacy::Rules::fromGlobals(context.globals, context.currentYear);
    TchartHtml html(tableau, request.files, privacy);
    QString labels;
    if (tableau.fHome && tableau.fHome->enabled)
        labels += html.labelHTML(*tableau.fHome, tableau.fHome->hyperlink(), request.date);
    if (tableau.fInfo && tableau.fInfo->enabled)
        labels += html.labelHTML(*tableau.fInfo, tableau.fInfo->hyperlink(), request.date);
    labels += crlf + html.userLabelsHTML(request.date);
    const HtmlPage::Background background{tableau.bgColor, tableau.bgPicture, tableau.watermarkPicture};
    const QString bodyAttributes = HtmlPage::bodyAttributes(background);

    QStringList notices, readErrors;
    QString failure; // the page's text when there is no data to show
    int probandIndex = -1;
    if (Privacy::revealLevel(proband, privacy) == 0) {
        failure = context.ui.getValue(QStringLiteral("ShowAllNothingShared"));
        out.remove(dataFile); // an earlier proband's persons are not left behind
    } else {
        QFile viewer(input.viewerScript);
        if (!viewer.open(QIODevice::ReadOnly)) {
            failure = context.ui.getValue(QStringLiteral("ShowAllFailed"));
            readErrors << TUI::Format1(context.ui.getValue(QStringLiteral("FileReadError")), HtmlEscape::name(input.viewerScript));
        } else {
            const Selection selection = select(*proband, input.persons, input.families, privacy, tableau.NrOfGenerations, input.cap);
            QStringList lines = dataLines(selection, context, labels, bodyAttributes,
                                          Colors::htmlColor(tableau.sexColor(u'M')),
                                          Colors::htmlColor(tableau.sexColor(u'F')));
            // The viewer script follows the data in the same file, after all the variable
            // statements.
            lines << scriptLines(QString::fromUtf8(viewer.readAll()));
            if (!out.write(dataFile, lines.join(crlf)))
                failure = context.ui.getValue(QStringLiteral("ShowAllFailed"));
            // The page's script calls receive the proband's position in the selection.
            probandIndex = selection.personIndex.value(proband, -1);
            if (selection.capped)
                notices << TUI::Format1(context.ui.getValue(QStringLiteral("ShowAllCapReached")), QString::number(input.cap));
        }
    }

    HtmlPage::Head head;
    head.title = HtmlEscape::text(context.ui.getValue(QStringLiteral("ShowAllPageTitle")));
    head.date = request.date;
    // No style sheet is linked; the page carries its style inline.
    head.styleSheet.clear();
    QString page;
    if (!failure.isEmpty()) {
        page = HtmlPage::head(head) + QStringLiteral("<BODY") + bodyAttributes + QStringLiteral("><P>") +
               HtmlEscape::text(failure) + QStringLiteral("</P></BODY></HTML>");
    } else {
        head.style = pageStyle(tableau);
        // The data file is loaded by its bare name, which works because it was written into the
        // page's folder.
        head.extra = QStringLiteral("<SCRIPT type=\"text/javascript\" SRC=\"") + dataName + QStringLiteral("\"></SCRIPT>") + crlf;
        const QString n = QString::number(probandIndex);
        page = HtmlPage::head(head) + QStringLiteral("<BODY") + bodyAttributes + u'>' + crlf + labels + crlf +
               QStringLiteral("<SCRIPT type=\"text/javascript\">") + crlf + QStringLiteral("BrowserSpecifics()") + crlf +
               QStringLiteral("DefineCharTable()") + crlf +
               QStringLiteral("document.write('<HTML><BODY>'+ShowNearbyFamily(") + n + QStringLiteral(")+ShowSearchField(") + n +
               QStringLiteral(")+'</BODY></HTML>')") + crlf + QStringLiteral("</SCRIPT>") + crlf +
               QStringLiteral("<P ID=\"storage\" style=\"display:none\"></P>") + crlf + QStringLiteral("</BODY>") + crlf +
               QStringLiteral("</HTML>");
    }
    out.write(pageName, page);
    // Errors from reading the viewer script come before the output errors.
    return {out.written(), readErrors + out.errors(), notices};
}

} // namespace ShowAllSite
