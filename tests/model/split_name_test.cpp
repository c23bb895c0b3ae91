/*
 * Table tests of TnameSplitter::SplitName. It splits a name whose surname sits between slashes
 * into given names, prefixes, surname and suffix. Prepositions are recognised only from the list
 * the splitter is built with.
 */
#include "model/split_name.h"

#include "gedcom/qstring_printer.h"

#include <gtest/gtest.h>

TEST(SplitName, Table)
{
    struct Row {
        const char *name;
        const char *value;
        const char *given, *prefixes, *surname, *suffix;
    };
    // Words from the list that end the given names join with those that begin the surname: "Jan
    // van /der Berg/" gives the prefixes "van der". An all-capital surname is recased and its
    // preposition lowered, while a mixed-case one is left alone.
    const Row rows[] = {
        {"plain", "John /Doe/", "John", "", "Doe", ""},
        {"surname preposition", "Ludwig /von Beethoven/", "Ludwig", "von", "Beethoven", ""},
        {"given-names preposition", "Jan van /Dijk/", "Jan", "van", "Dijk", ""},
        {"prefixes before and after the slash", "Jan van /der Berg/", "Jan", "van der", "Berg", ""},
        {"two trailing prepositions", "Jan van der /Berg/", "Jan", "van der", "Berg", ""},
        {"capital surname with preposition", "Jan /VAN DIJK/", "Jan", "van", "Dijk", ""},
        {"capital initials after separators", "Mary /O'BRIEN-SMITH/", "Mary", "", "O'Brien-Smith", ""},
        {"NN stays", "Anna /NN/", "Anna", "", "NN", ""},
        {"mixed case untouched", "Ann /McDONALD/", "Ann", "", "McDONALD", ""},
        {"no slash", "John Smith", "", "", "John Smith", ""},
        {"empty surname takes a given name", "John //", "", "", "John", ""},
        {"last given name becomes surname", "John Smith //", "John", "", "Smith", ""},
        {"Roman numeral takes the word before", "John Smith iii //", "John", "", "Smith III", ""},
        {"a numeral alone stays in capitals", "III //", "", "", "III", ""},
        {"numeral in a capitalised surname", "John /SMITH III/", "John", "", "Smith III", ""},
        {"suffix", "John /Smith/ Jr", "John", "", "Smith", "Jr"},
        {"one-character suffix dropped", "John /Smith/ I", "John", "", "Smith", ""},
        {"no closing slash", "John /Smith", "John", "", "Smith", ""},
        {"first given name never a prefix", "van /Dijk/", "van", "", "Dijk", ""},
        {"single lower-case letter is a prefix", "Jean d /Arc/", "Jean", "d", "Arc", ""},
        {"single-letter surname word is a prefix", "Pieter /t Hooft/", "Pieter", "t", "Hooft", ""},
        {"last surname word always stays", "Jan /van/", "Jan", "", "van", ""},
        {"unknown word is not a prefix", "Jan /Ter Horst/", "Jan", "", "Ter Horst", ""},
        {"Roman numeral after given names", "Karl ii /Gustav/", "Karl II", "", "Gustav", ""},
        {"single given name like a numeral", "Vi /Hart/", "Vi", "", "Hart", ""},
        {"backslash becomes slash", "A\\B /Cc\\Dd/ E\\F", "A/B", "", "Cc/Dd", "E/F"},
        {"empty", "", "", "", "", ""},
    };
    // Only "van", "von" and "der" are prepositions here, so "Ter" stays part of the surname.
    // Single lower-case letters such as "d" and "t" become prefixes without being listed.
    const TnameSplitter splitter({"van", "von", "der"});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each expected field is compared as UTF-8 text, so an empty field means that part is
        // empty.
        const RsplitName parts = splitter.SplitName(QString::fromUtf8(row.value));
        EXPECT_EQ(parts.givenNames, QString::fromUtf8(row.given));
        EXPECT_EQ(parts.prefixes, QString::fromUtf8(row.prefixes));
        EXPECT_EQ(parts.surname, QString::fromUtf8(row.surname));
        EXPECT_EQ(parts.suffix, QString::fromUtf8(row.suffix));
    }
}

TEST(SplitName, PrepositionsIgnoreCaseAndComeFromTheList)
{
    // The list is matched regardless of case, and the prefix keeps the case it has in the name.
    EXPECT_EQ(TnameSplitter({"VAN"}).SplitName("Jan van /Dijk/").prefixes, "van");
    // Without the list "van" is an ordinary given name.
    EXPECT_EQ(TnameSplitter().SplitName("Jan van /Dijk/").givenNames, "Jan van");
    EXPECT_TRUE(NamePrepositions::standIn().contains("van"));
}
