// Reading and writing the "conditional phrases" section of a parameter file: convention blocks
// ("CONVENTION = name [= base]" and their phrase lines) and situation blocks ("FAMcondition=...").
#include "report/fam_situation_list.h"

#include "settings/parameter_text.h"

namespace {

QString keyOf(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    return (eq < 0 ? line : line.left(eq)).trimmed().toUpper();
}

bool startsBlock(const QString &key) { return key == QLatin1String("CONVENTION") || key == QLatin1String("FAMCONDITION"); }

// A phrase line with its key trimmed ("FOCUS.M =x" is "FOCUS.M=x"); the phrase stays as written.
QString phraseLine(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? line.trimmed() : line.left(eq).trimmed() + u'=' + line.mid(eq + 1);
}

} // namespace

int TfamSituationList::readConvention(const QStringList &lines, int at)
{
    const QStringList parts = lines.at(at).trimmed().split(u'=');
    const QString name = parts.value(1).trimmed().toUpper();
    const QString base = parts.value(2).trimmed().toUpper();
    ++at;
    TnamedStringlist *existing = m_conventions.find(name);
    TnamedStringlist *phrases = existing ? existing : m_conventions.add(name, base);
    const int n = int(lines.size());
    // The block ends at an empty line; also at the next block's first line, so that a missing empty
    // line does not make the next convention a phrase of this one.
    for (; at < n; ++at) {
        const QString key = keyOf(lines.at(at));
        if (key.isEmpty() || startsBlock(key))
            break;
        if (key.startsWith(QLatin1String("//")))
            continue; // a comment is no phrase
        const QString line = phraseLine(lines.at(at));
        // Merging into a known convention replaces a key it has, even one whose phrase is empty.
        const int own = existing ? phrases->indexOfName(line.section(u'=', 0, 0)) : -1;
        if (own >= 0 && line.contains(u'='))
            phrases->set(own, line);
        else
            phrases->add(line);
    }
    return at;
}

int TfamSituationList::readSituation(const QStringList &lines, int at, bool merge)
{
    auto situation = std::make_unique<TfamSituation>();
    const int next = situation->ReadFromList(lines, at);
    if (situation->isUniform())
        return next; // only the program makes that one
    situation->CheckThisGedcom(m_sourceName);
    if (!merge) {
        m_items.push_back(std::move(situation));
        return next;
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->description.compare(situation->description, Qt::CaseInsensitive) == 0) {
            m_items[i] = std::move(situation);
            m_updateIndex = int(i) + 1;
            return next;
        }
    }
    m_items.insert(m_items.begin() + qMin(m_updateIndex, count()), std::move(situation));
    ++m_updateIndex;
    return next;
}

void TfamSituationList::linkConventions()
{
    for (const auto &situation : m_items) {
        situation->phrases = m_conventions.find(situation->convention);
        if (situation->phrases)
            continue;
        // The uniform situation's missing convention was reported when it was made.
        if (!situation->isUniform())
            report(QStringLiteral("ConventionError"), {situation->description, situation->convention});
        situation->phrases = m_conventions.count() > 0 ? m_conventions.at(0) : nullptr;
    }
}

void TfamSituationList::loadFromList(const QStringList &section, bool merge, const QString &uniformPhrasing)
{
    if (section.size() <= 1)
        return;
    if (!merge)
        clearAll();
    // New situations of a merge go after the uniform one, which stays first.
    m_updateIndex = m_forcedUniform ? 1 : 0;
    const int n = int(section.size());
    for (int at = 0; at < n;) {
        const QString line = section.at(at).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("//"))) {
            ++at;
            continue;
        }
        const QString key = keyOf(line);
        if (key == QLatin1String("CONVENTION")) {
            at = readConvention(section, at);
        } else if (key == QLatin1String("FAMCONDITION")) {
            at = readSituation(section, at, merge);
        } else {
            report(QStringLiteral("PhrasesError"), {key});
            ++at;
        }
    }
    if (m_conventions.count() == 0) {
        report(QStringLiteral("NoPhrases"), {});
        m_conventions.add(QStringLiteral("MARRIAGE"));
    }
    for (const QString &missing : m_conventions.resolveBases())
        report(QStringLiteral("ConventionReferenceError"), {missing});
    linkConventions();
    const QString uniform = uniformPhrasing.trimmed();
    if (!uniform.isEmpty() && !uniform.startsWith(u'&'))
        forceUniformPhrasing(uniform);
    ResetPhraseIndices();
    CheckThisGedcom();
}

void TfamSituationList::saveToList(StringList &destination) const
{
    destination.add(u'[' + sectionName() + u']');
    destination.add(commentBlock());
    destination.add(QString());
    for (int i = 0; i < m_conventions.count(); ++i) {
        const TnamedStringlist &phrases = *m_conventions.at(i);
        QString head = QStringLiteral("CONVENTION = ") + m_conventions.name(i);
        if (!phrases.base.isEmpty())
            head += QStringLiteral(" = ") + phrases.base;
        destination.add(head);
        for (int k = 0; k < phrases.count(); ++k)
            destination.add(phrases.at(k));
        // A line of one blank closes a convention (the dialect guess looks for it).
        destination.add(QStringLiteral(" "));
    }
    for (const auto &situation : m_items)
        if (!situation->isUniform())
            situation->saveToList(destination);
}

void TfamSituationList::clearFromList(StringList &list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (!ParameterText::isHeader(list.at(i))
            || ParameterText::headerName(list.at(i)).compare(sectionName(), Qt::CaseInsensitive) != 0)
            continue;
        int end = i + 1;
        while (end < list.count() && !ParameterText::isHeader(list.at(end)))
            ++end;
        list.removeRange(i, end - i);
        return;
    }
}
