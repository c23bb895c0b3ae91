#pragma once
// The narrative report of a person: the name, a life sentence (birth, occupation, death,
// parents), the note, source citations, one paragraph per relation with the partner's details and
// other relations, and the children of each relation. HTML for the report pages, plain text for
// tooltips. Every sentence that names or describes a person asks the privacy rules first.
//
// The report keeps no settings: each accessor reads the current settings, and the variants below
// (tooltip, side-by-side comparison) override a few of them.
#include "report/date_presentation.h"
#include "report/fam_situation_list.h"
#include "report/privacy_rules.h"
#include "report/report_context.h"

#include <QString>

#include <functional>

class Tfamily;
class Tindividual;
struct ReventData;

enum Timportance { imFamily, imPartner, imOther };

// Bits of includeItems.
namespace ReportItems {
enum : int {
    lifeEvents = 0x0001, relations = 0x0002, notes = 0x0004, sources = 0x0008, partnerDetails = 0x0020,
    children = 0x0040, partnerLife = 0x0100, partnerParents = 0x0200, partnerRelations = 0x0400,
    photos = 0x1000, parents = 0x2000, occupation = 0x4000
};
}

class Treport {
public:
    explicit Treport(const ReportContext &context);
    virtual ~Treport() = default;
    Treport(const Treport &) = delete;
    Treport &operator=(const Treport &) = delete;

    // A reference placed after a child's name in children lists (a link to the child's entry).
    std::function<QString(const Tindividual &child)> onChildReference;
    // The name as a link to the person's box on the chart page; without one the name stands alone.
    std::function<QString(const Tindividual &person, const QString &name, const QString &linkClass)> chartLink;

    // --- settings, as the variants see them ---
    virtual bool boldPartners() const;
    virtual bool boldPrincipals() const;
    virtual bool HTMLstyle() const;
    virtual void setHTMLstyle(bool html);
    virtual int includeItems() const;
    virtual int notesTreatment() const;
    virtual bool oneEventPerLine() const;
    virtual int suppressRules() const;
    virtual QString tableauReference(const Tindividual *person) const;
    int birthBaptCombi() const;
    int deathBuriCombi() const;
    int childBirth() const;  // a negative stored value reads 0
    int childDeath() const;
    int nameFormat() const;
    bool NOTEasEndnote() const;
    bool SOURCEasEndnote() const; // only in HTML style
    bool ShowIDwithName() const;
    bool showParagraphstyle() const;
    bool showParaLifespan() const;
    bool supprPartnerParents() const;
    const Tglobals &globals() const { return m_context.globals; }
    // The form of the gendered phrases a person takes: a person of unknown sex takes the male form
    // in every phrase, so one sentence never calls someone "he" and "daughter".
    static bool maleForm(const Tindividual &person);

    // --- mark-up (plain style: the text as it is, CR LF, blanks) ---
    QString bold(const QString &t) const;
    QString dark(const QString &t) const;
    QString darkBold(const QString &t) const;
    QString gray(const QString &t) const;
    QString grayBold(const QString &t) const;
    QString br() const;
    QString nbsp(int count = 1) const;
    // Data text for the page: escaped in HTML style, as it is in plain style.
    QString esc(const QString &t) const;
    // How field values enter the family phrases: escaped in HTML style (the template is not).
    TfamSituationList::FieldText fieldText() const;

    // --- privacy ---
    Privacy::Rules privacyRules() const;
    bool SuppressPerson(const Tindividual *person) const;
    bool RevealName() const;
    bool RevealBirth() const;
    bool RevealSex() const;
    QString ShowINDIsuppressed(const Tindividual *person);
    QString ShowSuppressedName(const Tindividual *person, Timportance importance, const QString &equivalence);

    // --- the person ---
    QString ShowINDI(const Tindividual *person) { return showINDIgeneral(person, true); }
    QString showINDIgeneral(const Tindividual *person, bool withPhotos);
    QString PrincipalName(const Tindividual *person) const;
    QString ShowPrincipalName(const Tindividual *person, Timportance importance) const;
    // `withParents` false leaves the parents out even where the settings include them.
    QString showLife(const Tindividual *person, bool startSuppressed, bool withParents = true);
    QString showBirth(const Tindividual *person);
    QString showDeath(const Tindividual *person);
    QString showOccupation(const Tindividual *person);
    QString showParents(const Tindividual *person);
    QString lifespanSuffix(const Tindividual *person) const;
    // Name rules: one row of the rule table read or written (rows outside 0..5 read 0 and are not
    // written), the row that applies to a person, and whether two surnames sound alike.
    int getnameConditions(int row) const;
    void SetnameConditions(int row, int condition);
    int getnameStyles(int row) const;
    void SetnameStyles(int row, int style);
    int determineNameStyleIndex(const Tindividual &person, const QString &probandSurname) const;
    static bool SimilarNames(const Tindividual *person1, const Tindividual *person2);
    QString RINtooltip(const Tindividual *person) const;

    // --- notes, sources, endnotes ---
    virtual QString showNOTE(const Tindividual *person);
    virtual QString showSOURCE(int sourceLine);
    QString References() const;

    // --- relations and children ---
    QString ShowRelation(int index, const Tindividual *person, const QString &equivalence, bool includeChildren,
                         bool suppressed);
    QString showRelationStartEnd(int index, const Tindividual *person, bool noDetails);
    QString showChildren(Tfamily &family);

    // --- pictures ---
    QString IncludePhotoReference(const Tindividual *person);
    void fillphotoLists(const QString &photoDirectory);

    const QString &lastPlace() const { return m_places.lastPlace(); }

protected:
    // Adds a person to the page's names list; the variants that write no page do nothing.
    virtual void addName(const Tindividual *person);
    TendnoteList *noteEndnotes() const { return m_context.noteEndnotes; }
    TendnoteList *sourceEndnotes() const { return m_context.sourceEndnotes; }

    ReportContext m_context;

private:
    // The gendered form of a phrase setting with its "{...}" part resolved; suppressRepeat is set.
    QString phrase(const QString &setting, bool male);
    // The male or female form of a phrase setting; a female form the setting lacks is empty and
    // the message list says which phrase needs one.
    QString genderForm(const QString &setting, bool male);
    QString eventSentence(const QString &setting, bool male, const QString &datePlace, const ReventData &event);
    QString datePlace(const ReventData *event);
    QString personNameInSentence(const Tindividual *person);
    // The partner's life and parents, without a final full stop; `ownSentence`: the first of them
    // keeps its subject.
    QString partnerDetails(const Tindividual *partner, bool ownSentence);
    QString otherRelations(const Tindividual *partner, const Tfamily &current);
    bool concurrent(const Tfamily &a, const Tfamily &b) const;
    QString noteText(int noteLine) const;
    // The selected lines of a SOUR record; a citation's page (its PAGE) after the title.
    QString sourceText(int sourceRecord, bool lineBreaks, const QString &page = QString()) const;
    QString convertForHtml(const QString &text) const;
    // `target`: the plain thumbnail name on entry, the name used on return.
    bool thumbnail(const QString &file, QString &target, QSize &size);

    TdatePlaceWriter m_places;
    bool m_suppressRepeat = false;
};
