/*
 * Checks CustomDateWords::namesText, which lists, one per line, the custom words that map to a
 * given standard code, and rebuild, which replaces those words from the edited field text. Entries
 * for codes that have no field, such as N.CHR=AD, are kept.
 */
#include "gedcom/custom_date_words.h"

#include <gtest/gtest.h>

TEST(CustomDateWords, FieldsShowNamesPerCodeAndRebuildKeepsWhatHasNoField)
{
    // " ZIRKA = abt" still counts for ABT, so blanks and letter case around the code do not
    // matter. "=ABT" has no name and is not listed.
    StringList qualifiers(QStringList{QStringLiteral("UM=ABT"), QStringLiteral(" ZIRKA = abt"), QStringLiteral("N.CHR=AD"),
                                      QStringLiteral("VOR=BEF"), QStringLiteral("=ABT")});
    EXPECT_EQ(CustomDateWords::namesText(qualifiers, QStringLiteral("ABT")), QStringLiteral("UM\nZIRKA"));
    EXPECT_EQ(CustomDateWords::namesText(qualifiers, QStringLiteral("AFT")), QString());

    // Lines become capitals, empty and blank lines are dropped, and the AD word, which has no
    // field, stays.
    CustomDateWords::rebuild(qualifiers, {{QStringLiteral("ABT"), QStringLiteral("ca\r\n\n  \n um \n")},
                                          {QStringLiteral("BEF"), QString()},
                                          {QStringLiteral("AND"), QStringLiteral("und")}});
    // The rebuilt field words come first, in field order, and the kept entries follow them.
    EXPECT_EQ(qualifiers.toStringList(), (QStringList{QStringLiteral("CA=ABT"), QStringLiteral("UM=ABT"),
                                                      QStringLiteral("UND=AND"), QStringLiteral("N.CHR=AD")}));
}
