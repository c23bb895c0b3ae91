/*
 * Builds a person's report text from the current settings: the accessors read the context's
 * globals on each call, and the mark-up helpers emit HTML tags or plain text by HTMLstyle. Privacy
 * decisions go to the Privacy rules, built fresh per call but with suppressRules taken from the
 * virtual accessor. showINDIgeneral resets the date writer, then either hands a hidden person to
 * ShowINDIsuppressed or joins the name, the life sentence with its note, and one relation
 * paragraph per own family with br().
 */
#include "report/report.h"

#include "report/language_rules.h"
#include "report/name_presentation.h"
#include "report/report_text.h"

#include "foundation/html_escape.h"
#include "foundation/sound_alike.h"
#include "model/event_data.h"
#include "model/individual.h"
#include "model/name_list.h"
#include "settings/globals.h"

Treport::Treport(const ReportContext &context) : m_context(context), m_places(context.globals, context.rules) {}

// ---- settings ----

bool Treport::boldPartners() const { return globals().boldPartners; }
bool Treport::boldPrincipals() const { return globals().boldPrincipals; }
bool Treport::HTMLstyle() const { return globals().doHTMLstyle; }
// Writes into the context's settings, so every later accessor and mark-up helper sees the new
// style.
void Treport::setHTMLstyle(bool html) { m_context.globals.doHTMLstyle = html; }
int Treport::includeItems() const { return globals().includeItems; }
int Treport::notesTreatment() const { return globals().notesTreatment; }
bool Treport::oneEventPerLine() const { return globals().OneEventPerLine; }
int Treport::suppressRules() const { return globals().suppressRules; }
QString Treport::tableauReference(const Tindividual *) const { return QString(); }
int Treport::birthBaptCombi() const { return globals().birthBaptCombi; }
int Treport::deathBuriCombi() const { return globals().deathBuriCombi; }
int Treport::childBirth() const { return std::max(0, globals().childBirth); }
int Treport::childDeath() const { return std::max(0, globals().childDeath); }
int Treport::nameFormat() const { return globals().nameFormat; }
bool Treport::NOTEasEndnote() const { return globals().NOTEasEndnote; }
bool Treport::SOURCEasEndnote() const { return globals().SOURCEasEndnote && HTMLstyle(); }
bool Treport::ShowIDwithName() const { return globals().showID; }
bool Treport::showParagraphstyle() const { return globals().Paragraphstyle; }
bool Treport::showParaLifespan() const { return globals().ParaLifespan; }
bool Treport::supprPartnerParents() const { return globals().supprPartnerParents; }

// ---- mark-up ----

QString Treport::bold(const QString &t) const { return HTMLstyle() ? QStringLiteral("<B>") + t + QStringLiteral("</B>") : t; }
QString Treport::dark(const QString &t) const { return HTMLstyle() ? QStringLiteral("<span class=d>") + t + QStringLiteral("</span>") : t; }
QString Treport::darkBold(const QString &t) const { return HTMLstyle() ? QStringLiteral("<span class=db>") + t + QStringLiteral("</span>") : t; }
QString Treport::gray(const QString &t) const { return HTMLstyle() ? QStringLiteral("<span class=g>") + t + QStringLiteral("</span>") : t; }
QString Treport::grayBold(const QString &t) const { return HTMLstyle() ? QStringLiteral("<span class=gb>") + t + QStringLiteral("</span>") : t; }
QString Treport::br() const { return HTMLstyle() ? QStringLiteral("<br> ") : QStringLiteral("\r\n"); }
// nbsp(3) gives three "&nbsp;" entities in HTML style and three spaces in plain style.
QString Treport::nbsp(int count) const { return (HTMLstyle() ? QStringLiteral("&nbsp;") : QStringLiteral(" ")).repeated(count); }
QString Treport::esc(const QString &t) const { return HTMLstyle() ? HtmlEscape::text(t) : t; }

TfamSituationList::FieldText Treport::fieldText() const
{
    return HTMLstyle() ? TfamSituationList::FieldText::html : TfamSituationList::FieldText::plain;
}

// ---- privacy ----

Privacy::Rules Treport::privacyRules() const
{
    Privacy::Rules rules = Privacy::Rules::fromGlobals(globals(), m_context.currentYear);
    // fromGlobals copies suppressRules from the settings; overwriting it through the virtual
    // accessor lets a variant change who is hidden while the other rules stay the settings'.
    rules.suppressRules = suppressRules();
    return rules;
}

bool Treport::SuppressPerson(const Tindividual *person) const { return Privacy::SuppressPerson(person, privacyRules()); }
// These read the settings directly rather than privacyRules(), so every variant gets the same
// answer.
bool Treport::RevealName() const { return globals().revealRules & Privacy::revealName; }
bool Treport::RevealBirth() const { return globals().revealRules & Privacy::revealBirth; }
bool Treport::RevealSex() const { return globals().revealRules & Privacy::revealSex; }

QString Treport::ShowINDIsuppressed(const Tindividual *person)
{
    const Privacy::Rules rules = privacyRules();
    // Only level 0 yields no text; any other level, including a person who is not hidden at all,
    // gets the name.
    if (!person || Privacy::revealLevel(person, rules) == 0)
        return QString();
    addName(person);
    QString name = ShowPrincipalName(person, imFamily);
    if (HTMLstyle() && chartLink)
        name = chartLink(*person, name, QString());
    // Only the year of birth: a hidden person's date, place and sources stay out of the page.
    if (RevealSex() && RevealBirth() && (includeItems() & ReportItems::lifeEvents)) {
        // The sex must be revealed as well, because the birth phrase is chosen in its male or
        // female form.
        if (const int year = person->birthYr(); year > 0) {
            // A date record carrying only the year, so no day or month of the hidden person
            // reaches the date writer.
            RdateRecord yearOnly;
            yearOnly.year = qint16(year);
            yearOnly.original = QString::number(year);
            m_suppressRepeat = false;
            const QString born = phrase(globals().BIRTphrase, person->sex != u'F');
            const QString when = m_places.showDatePlace(yearOnly, QString());
            // The birth phrase's "@" placeholder takes the year, and the sentence goes on its own
            // line below the name.
            name += br() + ReportText::finishSentence(m_context.rules.substitutePlaceholder(born, QStringLiteral("@"), when));
        }
    }
    return name;
}

QString Treport::ShowSuppressedName(const Tindividual *person, Timportance importance, const QString &equivalence)
{
    if (!person)
        return QString();
    const Privacy::Rules rules = privacyRules();
    const QString stand = Privacy::suppressedNamePhrase(*person, rules);
    // An empty phrase means the rules reveal the name, so the real name is written, unless the
    // person has NamePresentation::suppressedStyle; then the empty phrase and the equivalence
    // stand in.
    if (stand.isEmpty() && person->nameStyle != NamePresentation::suppressedStyle) {
        addName(person);
        return ShowPrincipalName(person, importance);
    }
    return esc(stand) + equivalence;
}

// ---- names ----

void Treport::addName(const Tindividual *person)
{
    if (m_context.names && person)
        m_context.names->AddName(const_cast<Tindividual *>(person));
}

QString Treport::PrincipalName(const Tindividual *person) const
{
    if (!person)
        return QString();
    return NamePresentation::PrincipalName(person, nameFormat(), person->gedcomName(m_context.store));
}

QString Treport::ShowPrincipalName(const Tindividual *person, Timportance importance) const
{
    if (!person)
        return QString();
    QString name = esc(PrincipalName(person));
    // Principals are bold and partners dark bold, each only when its setting is on; imOther stays
    // plain.
    if (importance == imFamily && boldPrincipals())
        name = bold(name);
    else if (importance == imPartner && boldPartners())
        name = darkBold(name);
    if (ShowIDwithName())
        name += QStringLiteral(" (") + esc(person->ID) + u')';
    return name;
}

// A person named inside a sentence (a parent, the other partner of a partner): the plain full name,
// or what the privacy rules let stand for a hidden person.
QString Treport::personNameInSentence(const Tindividual *person)
{
    if (SuppressPerson(person))
        return ShowSuppressedName(person, imOther, QString());
    const QString name = NamePresentation::plainFullName(person);
    // An empty name or the name "NN" writes nothing, and that person is not added to the names
    // list.
    if (name.isEmpty() || name == QLatin1String("NN"))
        return QString();
    addName(person);
    return esc(name) + tableauReference(person);
}

QString Treport::lifespanSuffix(const Tindividual *person) const
{
    if (!person)
        return QString();
    // Birth falls back to baptism and death to burial only when the first event record is absent,
    // not when it exists without a year.
    const ReventData *start = person->birthData() ? person->birthData() : person->baptiseData();
    const ReventData *end = person->deathData() ? person->deathData() : person->burialData();
    const int from = start ? start->date.year : 0;
    const int to = end ? end->date.year : 0;
    const QString dagger = HTMLstyle() ? QStringLiteral("&dagger;") : QStringLiteral("\u2020");
    if (from == 0 && to == 0)
        return QString();
    // Examples: 1850 and 1920 give " (1850-1920)", only 1920 gives " (†1920)", and only 1850 gives
    // " (1850)".
    if (from == 0)
        return QStringLiteral(" (") + dagger + QString::number(to) + u')';
    if (to == 0)
        return QStringLiteral(" (") + QString::number(from) + u')';
    return QStringLiteral(" (") + QString::number(from) + u'-' + QString::number(to) + u')';
}

namespace {

// Rows beyond the stored list read 0, so a short or empty list acts as all zeros.
int rowOf(const QList<int> &list, int row) { return row >= 0 && row < list.size() ? list[row] : 0; }

void setRow(QList<int> &list, int row, int value)
{
    // Rows outside 0..ruleRows-1 are ignored; a short list is padded with zeros, so setting row 3
    // of an empty list gives 0, 0, 0, value.
    if (row < 0 || row >= NamePresentation::ruleRows)
        return;
    while (list.size() <= row)
        list << 0;
    list[row] = value;
}

} // namespace

int Treport::getnameConditions(int row) const { return rowOf(globals().nameConditions, row); }
void Treport::SetnameConditions(int row, int condition) { setRow(m_context.globals.nameConditions, row, condition); }
int Treport::getnameStyles(int row) const { return rowOf(globals().nameStyles, row); }
void Treport::SetnameStyles(int row, int style) { setRow(m_context.globals.nameStyles, row, style); }

int Treport::determineNameStyleIndex(const Tindividual &person, const QString &probandSurname) const
{
    NamePresentation::RuleContext context;
    context.conditions = globals().nameConditions;
    context.styles = globals().nameStyles;
    context.probandSurname = probandSurname;
    context.currentYear = m_context.currentYear;
    return NamePresentation::determineNameStyleIndex(person, context);
}

bool Treport::SimilarNames(const Tindividual *person1, const Tindividual *person2)
{
    return person1 && person2 && SoundAlike::soundsAlike(person1->name.surname, person2->name.surname);
}

QString Treport::RINtooltip(const Tindividual *person) const
{
    QStringList parts;
    // Each part needs both its setting and a non-empty value; with both parts present the result
    // reads "RIN=...; REFN=...", and with neither it is empty.
    if (person && globals().showRIN && !person->RIN().isEmpty())
        parts << QStringLiteral("RIN=") + person->RIN();
    if (person && globals().showREFN && !person->REFN().isEmpty())
        parts << QStringLiteral("REFN=") + person->REFN();
    return parts.join(QStringLiteral("; "));
}

// ---- the person text ----

QString Treport::showINDIgeneral(const Tindividual *person, bool withPhotos)
{
    // The date writer's last place and HTML flag are reset before the null check, so each call
    // starts fresh even when it returns nothing.
    m_places.resetLastPlace();
    m_places.setHtml(HTMLstyle());
    if (!person)
        return QString();
    // A hidden person gets only the suppressed form: no life sentence, note or relations.
    if (SuppressPerson(person))
        return ShowINDIsuppressed(person);
    addName(person);
    QString name = ShowPrincipalName(person, imFamily);
    if (HTMLstyle()) {
        QString linkClass;
        // Paragraph style gives the chart link the class "p" and, with lifespan on, the years
        // after the name; both apply only in HTML style.
        if (showParagraphstyle()) {
            linkClass = QStringLiteral("p");
            if (showParaLifespan())
                name += lifespanSuffix(person);
        }
        if (chartLink)
            name = chartLink(*person, name, linkClass);
        if (withPhotos)
            name += IncludePhotoReference(person);
    }
    const QString life = ReportText::finishSentence(showLife(person, false)) + showNOTE(person);
    QStringList relations;
    // Each own family gives one relation paragraph with its children, and empty results are
    // skipped.
    if (includeItems() & ReportItems::relations)
        for (int i = 0; i < person->FAMSlist.count(); ++i)
            if (const QString r = ShowRelation(i, person, QString(), true, false); !r.isEmpty())
                relations << r;
    QStringList parts;
    // A part that is blank after trimming is dropped, so no empty line stands between the name and
    // the relations.
    for (const QString &part : {name, life, relations.join(br())})
        if (!part.trimmed().isEmpty())
            parts << part;
    return parts.join(br());
}
