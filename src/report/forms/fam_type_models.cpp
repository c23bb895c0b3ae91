/*
 * Holds the screenless logic of the family-situation editor, the phrase-definition viewer and the
 * per-situation analysis page. TeditFAMrelationsModel keeps a pointer to the selected situation of
 * the shared list and maps it to row numbers of a view that may be filtered. It asks the user
 * through the ask callback, edits the list or the situation, and reports each change through
 * changed. Editing a condition also recomputes thisGedcom and resets the families' cached phrase
 * indices. TphraseDefModel only reads conventions and situations by name. analyseFAMtype counts
 * the spouse, child and event tag patterns of the families using one situation in a TcountList and
 * renders them as an HTML table.
 */
#include "report/forms/fam_type_models.h"

#include "report/fam_situation_list.h"

#include "foundation/html_escape.h"
#include "foundation/ui_text.h"
#include "gedcom/line_store.h"
#include "model/family.h"
#include "model/family_list.h"
#include "model/individual.h"
#include "settings/globals.h"

// --- TeditFAMrelationsModel ---

QString TeditFAMrelationsModel::text(const char *key) const { return m_c.ui.getValue(QLatin1String(key)); }

// Row numbers are positions in this view, not list indices: with limitToThisGedcom only situations
// marked thisGedcom appear, so row 1 can be list item 3.
std::vector<TfamSituation *> TeditFAMrelationsModel::rows() const
{
    std::vector<TfamSituation *> list;
    for (int i = 0; i < m_c.situations.count(); ++i) {
        TfamSituation *situation = m_c.situations.getItem(i);
        if (!limitToThisGedcom || situation->thisGedcom)
            list.push_back(situation);
    }
    return list;
}

QStringList TeditFAMrelationsModel::rowTexts() const
{
    QStringList texts;
    for (const TfamSituation *situation : rows())
        texts << situation->description;
    return texts;
}

int TeditFAMrelationsModel::selectedRow() const
{
    // Only the pointer is compared, so a selection that has been freed yields -1 without being
    // read.
    const auto list = rows();
    const auto at = std::find(list.begin(), list.end(), m_selected);
    return at == list.end() ? -1 : int(at - list.begin());
}

void TeditFAMrelationsModel::selectRow(int row)
{
    const auto list = rows();
    // An out-of-range row, as with an empty view, clears the selection.
    m_selected = row >= 0 && row < int(list.size()) ? list[size_t(row)] : nullptr;
}

void TeditFAMrelationsModel::display()
{
    // The selected situation may have been freed (Undo rebuilds the list): only a listed one stays.
    if (selectedRow() < 0)
        selectRow(0);
}

bool TeditFAMrelationsModel::editable() const
{
    // A situation no longer in the list, and the uniform one generated by forceUniformPhrasing,
    // cannot be edited. Each editing method below checks this first.
    return m_selected && m_c.situations.indexOf(m_selected) >= 0 && !m_selected->isUniform();
}

void TeditFAMrelationsModel::notify()
{
    if (changed)
        changed();
}

void TeditFAMrelationsModel::deleteSelected()
{
    if (!editable())
        return;
    m_c.situations.removeAt(m_c.situations.indexOf(m_selected));
    // The selection is cleared before changed runs, so listeners never see the freed situation.
    m_selected = nullptr;
    notify();
}

void TeditFAMrelationsModel::insertNew()
{
    if (!ask)
        return;
    const QString name = ask(text("FAMsituationName"), text("EnterName"), text("NewEntry")).trimmed();
    if (name.isEmpty())
        return;
    // A new situation starts informal and not marked for this file, at the end of the list. It
    // takes the first convention name and that convention's phrases, and keeps its defaults when
    // there is no convention.
    auto situation = std::make_unique<TfamSituation>();
    situation->description = name;
    situation->formal = false;
    situation->thisGedcom = false;
    TfamSituation *added = m_c.situations.append(std::move(situation));
    const QStringList names = conventionNames();
    if (!names.isEmpty()) {
        added->convention = names.front();
        added->phrases = m_c.situations.conventions().find(names.front());
    }
    m_selected = added;
    notify();
}

void TeditFAMrelationsModel::renameSelected()
{
    if (!editable() || !ask)
        return;
    // The prompt names the current description in quotes and offers it as the starting answer. An
    // empty or unchanged answer changes nothing.
    const QString name = ask(text("EditFAMrelationName"),
                             TUI::Format1(text("Rename"), u'"' + m_selected->description + u'"'), m_selected->description)
                             .trimmed();
    if (name.isEmpty() || name == m_selected->description)
        return;
    m_selected->description = name;
    notify();
}

void TeditFAMrelationsModel::move(int step)
{
    if (!editable())
        return;
    const int from = m_c.situations.indexOf(m_selected);
    int target = from + step;
    // A situation that applies to this file passes over those that do not (hidden when the list is
    // limited to them).
    if (m_selected->thisGedcom)
        while (target > 0 && target < m_c.situations.count() - 1 && !m_c.situations.getItem(target)->thisGedcom)
            target += step;
    // The loop stops at either end of the list, even on a hidden item. Example, with the uniform
    // situation at 0 in [uniform, A, B, C], where only B is not for this file: moving C up (step
    // -1) skips B and targets A's index 1, so in the limited view C and A swap. Moving A up
    // targets index 0 and is refused, which keeps the uniform situation first.
    if (target < 0 || target >= m_c.situations.count() || m_c.situations.getItem(target)->isUniform())
        return;
    m_c.situations.move(from, target);
    notify();
}

void TeditFAMrelationsModel::setFormal(bool formal)
{
    if (!editable() || m_selected->formal == formal)
        return;
    m_selected->formal = formal;
    notify();
}

QStringList TeditFAMrelationsModel::conventionNames() const { return m_c.situations.conventions().names(); }

QString TeditFAMrelationsModel::chooseConvention(const QString &name)
{
    if (!m_selected)
        return QString();
    // The uniform situation's convention is the uniformPhrasing setting, so that setting is
    // returned and nothing changes.
    if (m_selected->isUniform())
        return m_c.globals.uniformPhrasing;
    const int i = m_c.situations.conventions().indexOf(name);
    // An unknown name, or the current one, leaves the situation as it is. The returned name is the
    // one to show.
    if (i < 0 || m_selected->convention == m_c.situations.conventions().name(i))
        return m_selected->convention;
    // The stored name comes from the convention list, not from the argument, together with that
    // convention's phrases.
    m_selected->convention = m_c.situations.conventions().name(i);
    m_selected->phrases = m_c.situations.conventions().at(i);
    notify();
    return m_selected->convention;
}

QString TeditFAMrelationsModel::conditionsPage() const
{
    QString page;
    if (m_selected) {
        page += QLatin1String("<table>");
        for (int i = 0; i < m_selected->conditions.count(); ++i) {
            const QString line = m_selected->conditions.at(i);
            const int eq = line.indexOf(u'=');
            const QString name = eq < 0 ? line : line.left(eq);
            const QString value = eq < 0 ? QString() : line.mid(eq + 1);
            // The name and the value of row i both link to "COND" + i, which followLink parses
            // back into the condition's index. A condition without "=" shows its whole text as the
            // name, next to an empty value cell.
            const QString link = QStringLiteral("<a href=\"COND%1\">").arg(i);
            page += QLatin1String("<tr><td>") + link + HtmlEscape::text(name) + QLatin1String("</a>");
            if (!value.isEmpty())
                page += QLatin1String(" = <td>") + link + HtmlEscape::text(value) + QLatin1String("</a>");
            else
                page += QLatin1String("<td>");
            page += QLatin1String("</tr>\r\n");
        }
        page += QLatin1String("</table>");
    }
    // The caller supplies the page head; only the closing tags are added here, even when nothing
    // is selected.
    return page + QLatin1String("</BODY></HTML>");
}

void TeditFAMrelationsModel::recheck(TfamSituation &situation)
{
    // A changed condition can change whether the situation matches this file and which situation
    // each family takes, so both are recomputed before listeners hear of it.
    situation.CheckThisGedcom(m_c.situations.sourceName());
    m_c.situations.ResetPhraseIndices();
    notify();
}

void TeditFAMrelationsModel::insertCondition()
{
    if (!editable() || !ask)
        return;
    const QString condition = ask(text("EditCondition"), text("SpecifyCondition"), QString()).trimmed();
    if (condition.isEmpty())
        return;
    // Conditions typed here are stored in upper case.
    m_selected->conditions.add(condition.toUpper());
    recheck(*m_selected);
}

void TeditFAMrelationsModel::followLink(const QString &target)
{
    if (!editable() || !ask || !target.startsWith(QLatin1String("COND"), Qt::CaseInsensitive))
        return;
    bool number = false;
    // The text after "COND" must be a number within the condition count; otherwise the link is
    // ignored.
    const int line = target.mid(4).toInt(&number);
    if (!number || line < 0 || line >= m_selected->conditions.count())
        return;
    const QString answer = ask(text("EditCondition"), text("SpecifyCondition"), m_selected->conditions.at(line)).trimmed();
    // An empty answer deletes the condition; an unchanged one returns before any recheck.
    if (answer.isEmpty())
        m_selected->conditions.removeAt(line);
    else if (answer != m_selected->conditions.at(line))
        m_selected->conditions.set(line, answer);
    else
        return;
    recheck(*m_selected);
}

void TeditFAMrelationsModel::settle()
{
    // Unlike recheck, this covers every situation at once and calls no changed callback.
    m_c.situations.CheckThisGedcom();
    m_c.situations.ResetPhraseIndices();
}

// --- TphraseDefModel ---

QStringList TphraseDefModel::conventionNames() const { return m_c.situations.conventions().names(); }

QStringList TphraseDefModel::situationsOf(const QString &convention) const
{
    QStringList list;
    for (int i = 0; i < m_c.situations.count(); ++i)
        if (m_c.situations.getItem(i)->convention == convention)
            list << m_c.situations.getItem(i)->description;
    return list;
}

QStringList TphraseDefModel::phrasesOf(const QString &convention) const
{
    QStringList list;
    if (const TnamedStringlist *lines = m_c.situations.conventions().find(convention))
        for (int i = 0; i < lines->count(); ++i) {
            const QString &line = lines->at(i);
            const int eq = line.indexOf(u'=');
            // A line without "=" gives an empty entry, so the list keeps one entry per convention
            // line, in the convention's order.
            list << (eq < 0 ? QString() : line.mid(eq + 1));
        }
    return list;
}

const TfamSituation *TphraseDefModel::firstWith(const QString &description) const
{
    // Descriptions need not be unique. Only the first situation with a description is found, here
    // and also in conditionsOf and formal.
    for (int i = 0; i < m_c.situations.count(); ++i)
        if (m_c.situations.getItem(i)->description == description)
            return m_c.situations.getItem(i);
    return nullptr;
}

QStringList TphraseDefModel::conditionsOf(const QString &description) const
{
    QStringList list;
    if (const TfamSituation *situation = firstWith(description))
        for (int i = 0; i < situation->conditions.count(); ++i) {
            const QString &line = situation->conditions.at(i);
            const int eq = line.indexOf(u'=');
            const QString name = (eq < 0 ? line : line.left(eq));
            // The name loses trailing blanks and the value loses blanks at both ends, so "A  =  B
            // " shows as "A = B"; a condition with no value shows only its name.
            const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
            QString trimmedName = name;
            while (!trimmedName.isEmpty() && trimmedName.back().isSpace())
                trimmedName.chop(1);
            list << (value.isEmpty() ? trimmedName : trimmedName + QLatin1String(" = ") + value);
        }
    return list;
}

bool TphraseDefModel::formal(const QString &description) const
{
    const TfamSituation *situation = firstWith(description);
    // This is also false when no situation has that description.
    return situation && situation->formal;
}

// --- analysis ---

TcountList::TcountList() = default;

// The list owns the Texample objects attached to its keys. Clear frees them before emptying the
// list, and the destructor relies on it.
TcountList::~TcountList() { Clear(); }

void TcountList::Clear()
{
    for (int i = 0; i < count(); ++i)
        delete example(i);
    clear();
}

void TcountList::remember(const QString &key, const QString &ref)
{
    int i = -1;
    for (int k = 0; k < count() && i < 0; ++k)
        if (at(k).compare(key, Qt::CaseInsensitive) == 0)
            i = k;
    if (i < 0)
        i = add(key, new Texample);
    Texample *e = example(i);
    ++e->total;
    // total counts every call, but a link is added only while the link budget allows. Each link
    // costs its length plus 2 and is taken while its length plus the amount already used stays at
    // most 34. Three-character references therefore give seven links (taken at 0, 5, ... 30), and
    // the eighth is refused because 3 + 35 > 34.
    if (ref.size() + e->actual <= 34) {
        e->actual += int(ref.size()) + 2;
        e->refs += QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;<A HREF=") + ref + u'>' + ref + QLatin1String("</A>");
    }
}

namespace {

void analyseFamily(const Tgedcom &store, const Tfamily &family, TcountList &counts)
{
    const QString &ref = family.ID;
    const Tindividual *husband = family.husbandREF;
    const Tindividual *wife = family.wifeREF;
    // Each family records exactly one of the four spouse-presence keys, plus a same-sex key when
    // both spouses are present; the CHILD key is likewise recorded once.
    if (husband && wife) {
        counts.remember(QStringLiteral("HUSB (Y) WIFE (Y)"), ref);
        if (husband->sex == wife->sex)
            counts.remember(QStringLiteral("HUSB.SEX=WIFE.SEX"), ref);
    } else if (husband) {
        counts.remember(QStringLiteral("HUSB (Y) WIFE (N)"), ref);
    } else if (wife) {
        counts.remember(QStringLiteral("HUSB (N) WIFE (Y)"), ref);
    } else {
        counts.remember(QStringLiteral("HUSB (N) WIFE (N)"), ref);
    }
    counts.remember(family.childCount() > 0 ? QStringLiteral("CHILD (Y)") : QStringLiteral("CHILD (N)"), ref);
    QString level1;
    // The family's raw lines are read from the line after its level-0 line up to a blank line or
    // the next level-0 line.
    for (int i = family.GedcomIndex + 1; i < store.count(); ++i) {
        const QString line = store.line(i);
        if (line.trimmed().isEmpty() || line.startsWith(u'0'))
            break;
        const int blank = line.indexOf(u' ');
        QString level = blank < 0 ? line : line.left(blank);
        while (!level.isEmpty() && level.back().isSpace())
            level.chop(1);
        // The store pads a tag to a fixed width: the blanks between tag and value are folded to one,
        // so a row reads as the file wrote it.
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1).simplified();
        // Level-1 lines starting with MAR, DIV or "_" are counted by their whole text, value
        // included, so "MARR Y" and "MARR" are separate keys. Every level-1 line with text,
        // counted or not, becomes the prefix for the level-2 lines below it.
        if (level == QLatin1String("1") && !rest.isEmpty()) {
            level1 = rest;
            if (rest.startsWith(QLatin1String("MAR")) || rest.startsWith(QLatin1String("DIV")) || rest.startsWith(u'_'))
                counts.remember(rest, ref);
        } else if (level == QLatin1String("2") && (rest.startsWith(u'_') || rest.startsWith(QLatin1String("TYPE")))) {
            // A level-2 "_" or TYPE line is keyed under its level-1 line: "1 MARR" followed by "2
            // TYPE civil" gives "MARR.TYPE civil". A family with several matching lines counts
            // several times under one key.
            counts.remember(level1 + u'.' + rest, ref);
        }
    }
}

QString maroon(const QString &x) { return QLatin1String("<font color=maroon>") + x + QLatin1String("</font>"); }
QString bold(const QString &x) { return QLatin1String("<b>") + x + QLatin1String("</b>"); }

} // namespace

QString analyseFAMtype(const ReportFormsContext &c, int index, TcountList &counts, const QString &pageHead)
{
    counts.Clear();
    int families = 0;
    for (int i = 0; i < c.families.count(); ++i) {
        Tfamily *family = c.families.GetItem(i);
        // getPhraseIndex computes and stores the index of a family still at -1. An index of -1
        // selects the families that no situation fits.
        if (c.situations.getPhraseIndex(family) != index)
            continue;
        ++families;
        analyseFamily(c.gedcom, *family, counts);
    }
    // Sorted without regard to letter case; the examples move with their keys.
    std::vector<std::pair<QString, Texample *>> rows;
    // rows only borrows the Texample pointers, which counts still owns.
    for (int i = 0; i < counts.count(); ++i)
        rows.emplace_back(counts.at(i), counts.example(i));
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    const QString yes = u'(' + c.ui.getValue(QStringLiteral("Y")) + u')';
    const QString no = u'(' + c.ui.getValue(QStringLiteral("N")) + u')';
    const QString gap = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    QString body;
    if (rows.empty()) {
        body = c.ui.getValue(QStringLiteral("NoMatches"));
    } else {
        body = QLatin1String("<table><tr><td>") + bold(maroon(c.ui.getValue(QStringLiteral("Total")))) + QLatin1String("<td>")
            + bold(maroon(QString::number(families))) + QLatin1String("<td>")
            + bold(gap + maroon(c.ui.getValue(QStringLiteral("Examples")))) + QLatin1String("</tr>");
        for (const auto &[key, example] : rows) {
            QString text = HtmlEscape::text(key);
            // The "(Y)" and "(N)" markers of the spouse and child keys become the localised yes
            // and no words.
            text.replace(QLatin1String("(N)"), no).replace(QLatin1String("(Y)"), yes);
            // The Total figure in the heading counts matching families, while each key's figure
            // counts its occurrences, which can exceed that number.
            body += QLatin1String("<tr><td>") + text + gap + QLatin1String("<td>") + maroon(QString::number(example->total))
                + QLatin1String("<td>") + example->refs + QLatin1String("</tr>");
        }
        body += QLatin1String("</table>");
    }
    return pageHead + body + QLatin1String("</BODY></HTML>");
}

void setStillBornRule(Tglobals &globals, const QString &tag, const QString &value)
{
    // Tag and value are stored trimmed and in upper case.
    globals.STILLBORNtag = tag.trimmed().toUpper();
    globals.STILLBORNvalue = value.trimmed().toUpper();
}
