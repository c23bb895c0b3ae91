#include "checks/dangling_pointers.h"

#include "checks/check_report.h"
#include "checks/finding_list.h"

#include "checks/check_context.h"
#include "foundation/html_escape.h"
#include "gedcom/gedcom_line.h"

#include <QSet>

#include <unordered_map>
#include <vector>

namespace DanglingPointers {

namespace {

constexpr int abbreviatedLimit = 10;

// A pointer line and the record line above it.
struct PointerLine {
    int line;
    int record;
};

bool pointerTag(StoreLineView tag)
{
    return tag == QLatin1String("NOTE") || tag == QLatin1String("SOUR") || tag == QLatin1String("OBJE")
        || tag == QLatin1String("REPO") || tag == QLatin1String("SNOTE");
}

// The ID a stored line points to, empty when its value is no pointer. The reader marks the lines
// it read as "@ID@" and keeps the ID bare; a line edited in the GEDCOM viewer keeps "@ID@" as typed
// when the ID named no record.
QString pointedID(const Tgedcom &store, int index, StoreLineView value)
{
    if (store.isPointer(index))
        return value.toString();
    if (value.size() > 2 && value.front() == u'@' && value.at(value.size() - 1) == u'@') {
        const QString id = value.mid(1, value.size() - 2).toString();
        if (!id.contains(QLatin1Char('@')) && !id.contains(QLatin1Char(' ')) && id != QLatin1String("VOID"))
            return id;
    }
    return QString();
}

// The record's ID ("0 TAG ID ..."), empty when it has none.
StoreLineView recordIDView(StoreLineView head)
{
    const StoreLineView rest = GedcomLine::storedRest(head);
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    return blank < 0 ? rest : rest.left(blank);
}

QString recordID(StoreLineView head) { return recordIDView(head).toString(); }

// The IDs pointed to, in capitals, that no record has shown so far. A record's ID is looked up
// by a hash of its letters in capitals, so the records whose IDs are not pointed to (nearly all)
// need no copy of their ID.
class TargetSet {
public:
    void add(const QString &upper)
    {
        if (!m_missing.contains(upper)) {
            m_missing.insert(upper);
            m_byHash.insert({hashOf(StoreLineView(QStringView(upper))), upper});
        }
    }
    bool isEmpty() const { return m_missing.isEmpty(); }
    bool contains(const QString &upper) const { return m_missing.contains(upper); }
    // Takes the target with this record ID off the set.
    void found(StoreLineView id)
    {
        if (id.isEmpty())
            return;
        bool ascii = true;
        for (qsizetype i = 0; i < id.size() && ascii; ++i)
            ascii = id.at(i) < 128;
        // Outside ASCII, capitals may change the length (the text's own rule decides).
        const QString upper = ascii ? QString() : id.toString().toUpper();
        const size_t hash = hashOf(ascii ? id : StoreLineView(QStringView(upper)));
        const auto range = m_byHash.equal_range(hash);
        for (auto it = range.first; it != range.second; ++it)
            if (ascii ? sameInCapitals(id, it->second) : upper == it->second) {
                m_missing.remove(it->second);
                m_byHash.erase(it);
                return;
            }
    }

private:
    static char16_t capital(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
    static bool sameInCapitals(StoreLineView id, const QString &upper)
    {
        if (id.size() != upper.size())
            return false;
        for (qsizetype i = 0; i < id.size(); ++i)
            if (capital(id.at(i)) != upper.at(i).unicode())
                return false;
        return true;
    }
    // Of the letters with a-z in capitals: the same for an ASCII ID and its capitals, and for a
    // text already in capitals the same as for itself.
    static size_t hashOf(StoreLineView text)
    {
        size_t h = 1469598103934665603ull;
        for (qsizetype i = 0; i < text.size(); ++i)
            h = (h ^ capital(text.at(i))) * 1099511628211ull;
        return h;
    }
    QSet<QString> m_missing;
    std::unordered_multimap<size_t, QString> m_byHash;
};

// The record holding the line as a one-row table: a person or family with its cell (links to its
// record), any other record (a source, note, repository, the header) with its tag and its ID
// linked to the record's first line, `record`, which the GEDCOM viewer shows.
QString recordTable(const CheckContext &p, StoreLineView head, const QString &id, int record)
{
    const StoreLineView tag = GedcomLine::storedTag(head);
    QString cells = CheckHtml::cell(HtmlEscape::text(tag.toString()));
    if (const Tindividual *person = tag == QLatin1String("INDI") ? p.model.persons.Retrieve(id) : nullptr)
        cells += CheckHtml::personCell(*person, p.model.gedcom);
    else if (const Tfamily *family = tag == QLatin1String("FAM") ? p.model.families.Retrieve(id) : nullptr)
        cells += CheckHtml::familyCell(*family);
    else
        cells += CheckHtml::cell(QLatin1String("<A HREF=\"RECORD-") + QString::number(record) + QLatin1String("\">")
                                 + HtmlEscape::text(id) + QLatin1String("</A>"));
    return CheckHtml::smallTable(CheckHtml::row(cells));
}

} // namespace

int run(const CheckContext &p, TcheckReport &report)
{
    if (!p.globals.checkPointers)
        return 0;
    p.shell.ShowStatus(TUI::Format1(p.uiText(QStringLiteral("VerifyGedcom")), QStringLiteral("POINTERS")));
    report.lastCheck = checkNumber;
    const Tgedcom &store = p.model.gedcom;
    // One walk: the records and the pointer lines below them. Then the IDs pointed to (in capitals:
    // the program finds records without regard to case) are looked for among the records' IDs; a
    // file has far fewer of them than records, so only those are kept in a set.
    std::vector<int> recordLines;
    std::vector<PointerLine> pointers;
    int record = -1;
    const int n = store.count();
    // The file's line numbers: the store keeps an empty place before each record besides the
    // lines read.
    std::vector<int> fileLines(size_t(n), 0);
    int fileLine = 0;
    for (int i = 0; i < n; ++i) {
        const StoreLineView line = store.view(i);
        if (!line.isEmpty())
            ++fileLine;
        fileLines[size_t(i)] = fileLine;
        const int level = GedcomLine::storedLevel(line);
        if (level == 0) {
            record = i;
            recordLines.push_back(i);
        } else if (level > 0 && record >= 0 && pointerTag(GedcomLine::storedTag(line))) {
            pointers.push_back({i, record});
        }
    }
    std::vector<QString> targets(pointers.size());
    TargetSet missing;
    for (size_t k = 0; k < pointers.size(); ++k) {
        targets[k] = pointedID(store, pointers[k].line, GedcomLine::storedRest(store.view(pointers[k].line)).trimmed());
        if (!targets[k].isEmpty())
            missing.add(targets[k].toUpper());
    }
    for (size_t k = 0; k < recordLines.size() && !missing.isEmpty(); ++k)
        missing.found(recordIDView(store.view(recordLines[k])));
    FindingList rows(report, checkNumber);
    QStringList holders, written;
    QList<int> lineNumbers;
    for (size_t k = 0; k < pointers.size(); ++k) {
        const PointerLine &at = pointers[k];
        const StoreLineView line = store.view(at.line);
        const QString &target = targets[k];
        if (target.isEmpty() || !missing.contains(target.toUpper()))
            continue;
        const StoreLineView head = store.view(at.record);
        const QString id = recordID(head);
        const QString holder = id.isEmpty() ? GedcomLine::storedTag(head).toString() : id; // HEAD has no ID
        const QString asWritten = QString::number(GedcomLine::storedLevel(line)) + QLatin1Char(' ')
            + GedcomLine::storedTag(line).toString() + QLatin1String(" @") + target + QLatin1Char('@');
        const int lineNumber = fileLines[size_t(at.line)];
        // One tick box per pointer, so that ticking one as known leaves the record's others counted.
        rows.add(holder + QLatin1Char('-') + target,
                 {recordTable(p, head, holder, at.record),
                  CheckHtml::cell(HtmlEscape::text(TUI::Format1(p.uiText(QStringLiteral("GedcomLineNumber")), lineNumber)
                                                   + QLatin1String(": ") + asWritten)),
                  CheckHtml::note(TUI::Format1(p.uiText(QStringLiteral("NoSuchRecord")), HtmlEscape::text(target)))});
        holders.append(holder);
        written.append(asWritten);
        lineNumbers.append(lineNumber);
    }
    const int found = rows.flush(report, abbreviatedLimit, p.uiText(QStringLiteral("DanglingPointers")));
    if (!holders.isEmpty()) {
        report.checks.last().records = holders;
        report.checks.last().lines = written;
        report.checks.last().lineNumbers = lineNumbers;
    }
    return found;
}

} // namespace DanglingPointers
