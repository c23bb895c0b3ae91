#pragma once
// The live project settings: chart colours, GEDCOM checks and their age limits, report layout,
// date, place and name presentation, privacy rules, print options, translation books and the
// program-wide tableau labels. Read from and written to parameter text through one table of
// settings (globals_table.h) that gives every key its section, field, kind and default.
#include "foundation/colors.h"
#include "foundation/string_list.h"
#include "settings/age_period_list.h"
#include "settings/dictionaries.h"
#include "settings/globals_host.h"
#include "settings/label_setting.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TparameterSource;

struct Tfavourite {
    QString id;
    int count = 0;
    friend bool operator==(const Tfavourite &, const Tfavourite &) = default;
};

class Tglobals {
public:
    Tglobals();

    // general/P and general/D
    QString tableauType; // class name of the tableau that was current
    QString gedcom;      // full path of the project's GEDCOM file
    QString focusID;     // the project's focus person
    QString traceID;     // the person last traced
    QList<Tfavourite> favourites;
    QString dialect;     // report dialect; empty or "?" when unknown

    // colors
    QStringList customColors;
    Colors::Color MaleColor, FemaleColor, bgColor, StemColor, LeavesColor, MarriageColor;

    // gedcom checks
    bool checkFAMC, checkFAMS, checkSEX, checkCHIL, checkHUSBWIFE, checkHUSBWIFEsex, checkADOP, checkLooseEnds,
        checkFUTUREdates, checkBIRT, checkBAPT, checkDEAT, checkMARR, checkMARRoverlp1, checkBIRTage, checkBIRTdeath,
        checkMARRorder, checkMARRoverlp2, checkCHILorder, check9months, checkMissingWifes, checkDoubleEvents,
        checkBAPTpract, checkFAMSsimilar, correctMARRorder, correctCHILorder, checkAI, checkDATEformats,
        suppressDATEformatExplicit, limitAbbrReport, checkPointers;
    TagePeriodList minMarrAge, minBirthAge, maxBirthAge, minDaysBetwChildren;
    QStringList explicitDateFormats;
    bool checkForLoops = true; // no key: every load switches it on

    // report layout/P
    int birthBaptCombi, deathBuriCombi, childBirth, childDeath;
    int includeDefined, includeItems; // bit sets; see the loading fix-up
    bool OneEventPerLine, showREFN, showRIN, Paragraphstyle, ParaLifespan;
    int notesTreatment;
    bool NOTEasEndnote, NOTEtruncReport, SOURCEasEndnote;
    QStringList counterCode;
    QString reportFontName;
    bool reportFontCopied;
    int reportFontSize;
    Colors::Color reportBackground;
    bool reportBGcopied, reportIMGcopied;
    QString reportPicture;
    bool reportWatermarkPict;
    QString reportPhotoDir;
    bool makeNameIndex;

    // report layout/D
    QString NOTEphrase, NOTEsection;
    bool NOTEonNewLine;
    QString SOURCEphrase, SOURCEsection;
    QStringList SOURCEtags; // TAG=caption
    QString charset, linkText, searchText, searchExample, linkTooltip, trailer, generation;

    // dates/places
    QString datePlaceStyle, dateNoPlaceStyle, NoDatePlaceStyle, repeatDatePlace, repeatNoDatePlace;
    QStringList supprCountries, supprStates, XlatePlaces;

    // date presentation
    QStringList showMonth; // 13 items: item 0 empty, then January to December
    QStringList ordinals;  // day numbers 0 to 31 as written
    QString fullDateFormat, partDateFormat, yearOnlyFormat, BEFdateFormat, AFTdateFormat, ABTdateFormat,
        BETdateFormat, CALdateFormat, ESTdateFormat, BCdateFormat, BLANKdateFormat;
    // A period as the file words it: FROM a TO b, FROM a, TO b. Empty (a report language without
    // them) words these as BET, AFT and BEF dates.
    QString FROMTOdateFormat, FROMdateFormat, TOdateFormat;

    // phrases
    QString BIRTphrase, BAPTphrase, DEATphrase, BURIphrase, CREMphrase, ADOPphrase, ADOPCHILphrase, CHILDOFphrase,
        LEGIphrase, NNhusband, NNwife, OCCUmaleWrapper, OCCUfemaleWrapper, continuation, reference, uniformPhrasing;
    QString RELIphrase; // not stored
    // How a partner's details follow the marriage sentence: "%" stands for them. Text before "%"
    // ending in "." starts a sentence of their own with its subject ("She married X. He was born
    // ..."); empty joins them to the marriage sentence with a comma.
    QString partnerDetailsWrapper;

    // suppress rules
    int suppressRules;
    bool supprPartnerParents;
    int recentBirthPeriod, recentDeathPeriod, revealRules;
    QStringList explicitNameStyles;
    QString PERSONphrase, CHILDphrase, NOSEXphrase;

    // name format
    int nameFormat;
    QList<int> nameConditions, nameStyles; // six each
    bool boldPrincipals, boldPartners, partnerFollowsStyle, showID;
    QStringList prepositions; // sorted, letter case ignored

    // INDI conditions
    QString STILLBORNtag, STILLBORNvalue;

    // PRINT options
    bool PrintGeneration, PrintBirthYear, PrintSex, PrintPageNumber, PrintDate, PrintGedcomName, PrintBW;
    int PrintScale;

    // dictionaries
    Tdictionaries OCCUdictionaries{QStringLiteral("OCCU")};
    Tdictionaries PLACdictionaries{QStringLiteral("PLAC")};
    Tdictionaries NOTEdictionaries{QStringLiteral("NOTE"), true};
    bool dictionaryComplete;

    // tableau layout
    TlabelSetting maleNode, femaleNode, info, home, outline, textual, start;
    TlabelSetting blankLabel;
    int ColorNodeStyle;

    // without keys
    bool KinshipTable = false;
    bool PrintCurrentDisplay = true;
    bool PrintNameIndex = false;
    bool doHTMLstyle = true;
    QString oldVersion; // program version that last wrote the application data

    // The program that holds these settings; none for settings on their own. Not owned.
    GlobalsHost *host = nullptr;

    void LoadFromList(const TparameterSource &source);
    void LoadFromPARAMlist(const TparameterSource &source);
    void LoadFromDIALECTlist(const TparameterSource &source);
    void SaveToList(StringList &list) const;
    void SaveToPARAMlist(StringList &list) const;
    void SaveToDIALECTlist(StringList &list) const;
    // True for the sections SaveToPARAMlist (parameter) or SaveToDIALECTlist (dialect) writes.
    static bool ownsSection(const QString &name, bool dialectPart);

    // One settings group, parameter half then dialect half (for the windows that edit one group).
    void loadReportLayout(const TparameterSource &source);
    void loadNameFormat(const TparameterSource &source);
    void loadSuppressRules(const TparameterSource &source);
    void saveReportLayout(StringList &list) const;
    void saveNameFormat(StringList &list) const;
    void saveSuppressRules(StringList &list) const;

    // Remove one section (header up to the next header) from flat parameter-text lines.
    static void clearDateFormatsFromList(StringList &list);
    static void clearDatePlaceStylesFromList(StringList &list);
    static void clearINDIconditionsFromList(StringList &list);
    static void clearDictionariesFromList(StringList &list);

    // Adds the focus person to the favourites, or raises its count.
    void UpdateFavourites(const QString &focusPersonID);

    // After a parameter file was applied: empties the model and reads the GEDCOM named by `gedcom`,
    // then selects the dialect's book in each dictionary set.
    void implementChange();
    // Sets the default texts of the fixed labels from the UI texts.
    void ImplementLanguageChange();
    // True when `oldVersion` ("V1.26") is older than `referenceVersion` ("V1.26.2").
    bool OldVersionBefore(const QString &referenceVersion) const;

    // The section loaders and savers the table dispatches to (see globals_table.h).
    void loadSection(const QString &name, const QStringList &lines);
    void saveSection(const QString &name, StringList &list) const;
};

// True when version `older` is older than `reference` (texts like "V1.26.2").
bool versionBefore(const QString &older, const QString &reference);
