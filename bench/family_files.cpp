/*
 * Writes three generated GEDCOM files through a text stream, each giving up silently when its file
 * cannot be opened. The descendant file grows a tree breadth-first in a vector whose index is both
 * a person's number and the number of the family that person heads. The ancestor file numbers
 * persons so that each parent's number follows from the child's. The cousin ladder writes four
 * persons per generation, joined by two families.
 */
#include "family_files.h"

#include <QFile>
#include <QTextStream>

#include <vector>

namespace FamilyFiles {

void writeDescendants(const QString &path, int descendants)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out << "0 HEAD\n1 CHAR UTF-8\n";
    struct Person {
        int parent; // the family number of the parents, -1 for the founder
        int born;
    };
    std::vector<Person> persons{{-1, 1650}};
    // Each person in turn gets up to three children, born 24, 27 and 30 years after the parent (D0
    // 1650, so D1 to D3 in 1674, 1677 and 1680). This goes on until the vector holds the founder
    // plus `descendants` persons.
    for (size_t i = 0; persons.size() <= size_t(descendants); ++i)
        for (int c = 0; c < 3 && persons.size() <= size_t(descendants); ++c)
            persons.push_back({int(i), persons[i].born + 24 + 3 * c});
    // Only persons with children get a spouse S<i> and a family F<i>.
    std::vector<bool> hasChildren(persons.size(), false);
    for (const Person &p : persons)
        if (p.parent >= 0)
            hasChildren[size_t(p.parent)] = true;
    for (size_t i = 0; i < persons.size(); ++i) {
        const bool male = i % 2 == 0;
        const int born = persons[i].born;
        // Men take surnames Line0 to Line6 by index; women always take Line0.
        out << "0 @D" << i << "@ INDI\n1 NAME Given" << i % 101 << " /Line" << (male ? i % 7 : 0) << "/\n1 SEX "
            << (male ? 'M' : 'F') << "\n1 BIRT\n2 DATE " << born << "\n2 PLAC Town " << i % 17 << '\n';
        if (born + 70 < 2026)
            out << "1 DEAT\n2 DATE " << born + 70 << '\n';
        if (persons[i].parent >= 0)
            out << "1 FAMC @F" << persons[i].parent << "@\n";
        if (hasChildren[i])
            out << "1 FAMS @F" << i << "@\n";
        if (hasChildren[i]) {
            out << "0 @S" << i << "@ INDI\n1 NAME Spouse" << i % 53 << " /Other" << i % 11 << "/\n1 SEX "
                << (male ? 'F' : 'M') << "\n1 BIRT\n2 DATE " << born + 2 << "\n1 FAMS @F" << i << "@\n";
        }
    }
    std::vector<std::vector<size_t>> children(persons.size());
    for (size_t i = 1; i < persons.size(); ++i)
        children[size_t(persons[i].parent)].push_back(i);
    for (size_t i = 0; i < persons.size(); ++i) {
        if (children[i].empty())
            continue;
        const bool male = i % 2 == 0;
        // The descendant takes the role of its own sex and the spouse takes the other one.
        out << "0 @F" << i << "@ FAM\n1 " << (male ? "HUSB" : "WIFE") << " @D" << i << "@\n1 " << (male ? "WIFE" : "HUSB")
            << " @S" << i << "@\n1 MARR\n2 DATE " << persons[i].born + 22 << '\n';
        for (size_t c : children[i])
            out << "1 CHIL @D" << c << "@\n";
    }
    out << "0 TRLR\n";
}

void writeAncestors(const QString &path, int generations)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out << "0 HEAD\n1 CHAR UTF-8\n";
    // With generations 3 this is 7: A1 is the proband, A2 and A3 the parents, and A4 to A7 the
    // grandparents.
    const long last = (1L << generations) - 1; // A1 .. A<2^g - 1>
    for (long k = 1; k <= last; ++k) {
        int generation = 0;
        // The generation is the floor of log2 k: 0 for A1, 1 for A2 and A3, 2 for A4 to A7.
        for (long i = k; i > 1; i /= 2)
            ++generation;
        const int born = 1990 - 30 * generation;
        out << "0 @A" << k << "@ INDI\n1 NAME Given" << k % 97 << " /Surname" << k % 389 << "/\n1 SEX "
            << (k == 1 || k % 2 == 0 ? 'M' : 'F') << "\n1 BIRT\n2 DATE " << born << "\n2 PLAC Town " << k % 17 << '\n';
        // Everyone but the proband is a parent in family F<k/2>, the family whose child is A<k/2>.
        if (generation > 0)
            out << "1 DEAT\n2 DATE " << born + 65 << "\n1 FAMS @F" << k / 2 << "@\n";
        // Only persons of the oldest generation have no parents in the file.
        if (2 * k <= last)
            out << "1 FAMC @F" << k << "@\n";
    }
    for (long k = 1; 2 * k <= last; ++k)
        out << "0 @F" << k << "@ FAM\n1 HUSB @A" << 2 * k << "@\n1 WIFE @A" << 2 * k + 1 << "@\n1 CHIL @A" << k << "@\n";
    out << "0 TRLR\n";
}

void writeCousinLadder(const QString &path, int generations)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out << "0 HEAD\n1 CHAR UTF-8\n";
    // Family P<g> is the couple (a<g>, b<g>), Q<g> the couple (c<g>, d<g>).
    const int last = generations - 1;
    for (int g = 0; g <= last; ++g) {
        // The last generation is born in 2000 and each earlier one 25 years before it.
        const int born = 2000 - 25 * (last - g);
        for (const char kind : {'a', 'b', 'c', 'd'}) {
            const bool male = kind == 'a' || kind == 'c';
            const char *family = kind == 'a' || kind == 'b' ? "P" : "Q";
            out << "0 @" << kind << g << "@ INDI\n1 NAME " << kind << g << " /Ladder/\n1 SEX " << (male ? 'M' : 'F')
                << "\n1 BIRT\n2 DATE " << born << "\n1 FAMS @" << family << g << "@\n";
            // a and c are children of P<g-1>; b and d are children of Q<g-1>.
            if (g > 0)
                out << "1 FAMC @" << (kind == 'a' || kind == 'c' ? "P" : "Q") << g - 1 << "@\n";
        }
    }
    // The proband has no birth, only a link to the last P family.
    out << "0 @P@ INDI\n1 NAME Proband /Ladder/\n1 SEX M\n1 FAMC @P" << last << "@\n";
    for (int g = 0; g <= last; ++g) {
        out << "0 @P" << g << "@ FAM\n1 HUSB @a" << g << "@\n1 WIFE @b" << g << "@\n";
        if (g < last)
            out << "1 CHIL @a" << g + 1 << "@\n1 CHIL @c" << g + 1 << "@\n";
        else
            out << "1 CHIL @P@\n";
        out << "0 @Q" << g << "@ FAM\n1 HUSB @c" << g << "@\n1 WIFE @d" << g << "@\n";
        // The last Q couple has no children.
        if (g < last)
            out << "1 CHIL @b" << g + 1 << "@\n1 CHIL @d" << g + 1 << "@\n";
    }
    out << "0 TRLR\n";
}

} // namespace FamilyFiles
