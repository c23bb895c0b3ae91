/*
 * Writes three generated GEDCOM files of lopsided shapes, one per function; each opens the path,
 * returns silently if it cannot, and writes a header, the records and a trailer. Names and dates
 * repeat in short modulo cycles.
 */
#include "shape_files.h"

#include <QFile>
#include <QTextStream>

namespace ShapeFiles {

void writeManyFamilies(const QString &path, int families)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    // All of P0's FAMS links come before any other record, so this single person record holds
    // every family reference.
    out << "0 HEAD\n1 CHAR UTF-8\n0 @P0@ INDI\n1 NAME John /Many/\n1 SEX M\n1 BIRT\n2 DATE 1800\n";
    for (int i = 0; i < families; ++i)
        out << "1 FAMS @F" << i << "@\n";
    for (int i = 0; i < families; ++i)
        out << "0 @W" << i << "@ INDI\n1 NAME Wife" << i % 97 << " /Other" << i % 89 << "/\n1 SEX F\n1 BIRT\n2 DATE "
            << 1780 + i % 40 << "\n1 FAMS @F" << i << "@\n";
    for (int i = 0; i < families; ++i)
        out << "0 @F" << i << "@ FAM\n1 HUSB @P0@\n1 WIFE @W" << i << "@\n1 MARR\n2 DATE " << 1820 + i % 30 << '\n';
    out << "0 TRLR\n";
}

void writeNamesakes(const QString &path, int persons)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out << "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 0; i < persons; ++i)
        out << "0 @I" << i << "@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 BIRT\n2 DATE " << 1800 + i % 10
            << "\n1 DEAT\n2 DATE " << 1860 + i % 10 << '\n';
    out << "0 TRLR\n";
}

void writeLine(const QString &path, int generations)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out << "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 0; i < generations; ++i) {
        // Birth years are i % 2000, so they wrap after 2000 generations.
        out << "0 @L" << i << "@ INDI\n1 NAME Given" << i % 101 << " /Line/\n1 SEX " << (i % 2 == 0 ? 'M' : 'F')
            << "\n1 BIRT\n2 DATE " << i % 2000 << '\n';
        // L0 has no parent family and the last person has no family of their own, so g persons use
        // g - 1 families.
        if (i > 0)
            out << "1 FAMC @F" << i - 1 << "@\n";
        if (i + 1 < generations)
            out << "1 FAMS @F" << i << "@\n";
    }
    for (int i = 0; i + 1 < generations; ++i)
        out << "0 @F" << i << "@ FAM\n1 " << (i % 2 == 0 ? "HUSB" : "WIFE") << " @L" << i << "@\n1 CHIL @L" << i + 1 << "@\n";
    out << "0 TRLR\n";
}

} // namespace ShapeFiles
