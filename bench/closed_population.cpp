/*
 * Writes a GEDCOM file of a fixed-size population in which each generation pairs off at random and
 * each couple has one son and one daughter, who form the next generation. Within a generation the
 * shuffled men and women are paired by position. Person records are written once their spouse
 * family is known, and family records afterwards. Both buffers are then joined between a header
 * and a trailer in one write.
 */
#include "closed_population.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <random>
#include <vector>

namespace ClosedPopulation {

bool write(const QString &path, int generations, int perGeneration)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The fixed seed makes the pairings repeat from run to run.
    std::mt19937 random(20261213);
    QByteArray persons, families;
    int nextPerson = 0, nextFamily = 0;
    auto person = [&](bool male, int childOf, const std::vector<int> &spouseIn) {
        const int id = ++nextPerson;
        // Surnames cycle through 300 values by ID, so persons 1 and 301 share one.
        persons += "0 @I" + QByteArray::number(id) + "@ INDI\r\n1 NAME P" + QByteArray::number(id) + " /Sur"
            + QByteArray::number(id % 300) + "/\r\n1 SEX " + (male ? "M" : "F") + "\r\n";
        if (childOf)
            persons += "1 FAMC @F" + QByteArray::number(childOf) + "@\r\n";
        for (int f : spouseIn)
            persons += "1 FAMS @F" + QByteArray::number(f) + "@\r\n";
        return id;
    };
    // Person records are written when their own family is known; a person waiting for it is kept
    // as (sex, family of the parents).
    struct Waiting {
        bool male;
        int childOf;
    };
    std::vector<Waiting> generation;
    for (int k = 0; k < perGeneration; ++k)
        generation.push_back({k % 2 == 0, 0});
    for (int g = 0; g < generations; ++g) {
        std::vector<int> men, women;
        for (int k = 0; k < int(generation.size()); ++k)
            (generation[size_t(k)].male ? men : women).push_back(k);
        std::shuffle(men.begin(), men.end(), random);
        std::shuffle(women.begin(), women.end(), random);
        const bool last = g + 1 == generations;
        std::vector<int> familyOf(generation.size(), 0);
        std::vector<Waiting> next;
        // The last generation forms no families, so its familyOf entries stay 0 and it stays
        // unmarried. With an odd perGeneration, the first generation's extra man stays single too.
        for (size_t c = 0; !last && c < std::min(men.size(), women.size()); ++c) {
            const int f = ++nextFamily;
            familyOf[size_t(men[c])] = familyOf[size_t(women[c])] = f;
            next.push_back({true, f});
            next.push_back({false, f});
        }
        std::vector<int> ids(generation.size());
        for (size_t k = 0; k < generation.size(); ++k) {
            std::vector<int> spouseIn;
            if (familyOf[k])
                spouseIn.push_back(familyOf[k]);
            ids[k] = person(generation[k].male, generation[k].childOf, spouseIn);
        }
        for (size_t c = 0; !last && c < std::min(men.size(), women.size()); ++c) {
            const int f = familyOf[size_t(men[c])];
            // The next generation is written in the order of next, son then daughter per couple,
            // so couple c's children get the IDs right after this generation's last one. With
            // nextPerson 10, couple 0 gets I11 and I12 and couple 1 gets I13 and I14.
            const int firstChild = nextPerson + int(2 * c) + 1;
            families += "0 @F" + QByteArray::number(f) + "@ FAM\r\n1 HUSB @I" + QByteArray::number(ids[size_t(men[c])])
                + "@\r\n1 WIFE @I" + QByteArray::number(ids[size_t(women[c])]) + "@\r\n1 CHIL @I"
                + QByteArray::number(firstChild) + "@\r\n1 CHIL @I" + QByteArray::number(firstChild + 1) + "@\r\n";
        }
        generation = std::move(next);
    }
    out.write("0 HEAD\r\n1 CHAR UTF-8\r\n" + persons + families + "0 TRLR\r\n");
    return true;
}

} // namespace ClosedPopulation
