#!/usr/bin/env python3
"""Writes GEDCOM files of the two shapes that once made the checks grow with the square of their
input: one family with very many children, and very many unconnected persons with alike names.

    make_check_shapes.py children N OUT.ged   one couple with N children
    make_check_shapes.py alike N OUT.ged      N persons without families, names and dates alike

The output is deterministic (a fixed seed), so times measured before and after a change compare.
"""
import random
import sys

MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]


def date(rng, year):
    return "%d %s %d" % (rng.randint(1, 28), MONTHS[rng.randint(0, 11)], year)


def header(out):
    out.write("0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n")


def children(n, out):
    rng = random.Random(20000)
    header(out)
    out.write("0 @I1@ INDI\n1 NAME Adam /Many/\n1 SEX M\n1 BIRT\n2 DATE 1700\n1 FAMS @F1@\n")
    out.write("0 @I2@ INDI\n1 NAME Eve /Many/\n1 SEX F\n1 BIRT\n2 DATE 1705\n1 FAMS @F1@\n")
    for i in range(n):
        out.write("0 @C%d@ INDI\n1 NAME Child%d /Many/\n1 SEX %s\n" % (i, i, "MF"[i % 2]))
        if i % 7:  # some children without a date
            out.write("1 BIRT\n2 DATE %s\n" % date(rng, 1725 + rng.randint(0, 30)))
        out.write("1 FAMC @F1@\n")
    out.write("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1724\n")
    for i in range(n):
        out.write("1 CHIL @C%d@\n" % i)
    out.write("0 TRLR\n")


def alike(n, out):
    # One name group: sound-alike surnames and given names, one sex, lives in the same few years,
    # so that every pair passes the first filters of the comparison.
    rng = random.Random(100000)
    surnames = ["Smith", "Smyth"]
    given = ["John", "Jon"]
    header(out)
    for i in range(n):
        born = 1850 + rng.randint(0, 9)
        out.write("0 @I%d@ INDI\n1 NAME %s /%s/\n1 SEX M\n" % (i, given[rng.randint(0, 1)], surnames[rng.randint(0, 1)]))
        if i % 5:
            out.write("1 BIRT\n2 DATE %s\n" % date(rng, born))
            out.write("1 DEAT\n2 DATE %s\n" % date(rng, born + 60 + rng.randint(0, 9)))
    out.write("0 TRLR\n")


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("children", "alike"):
        sys.exit(__doc__)
    with open(sys.argv[3], "w", encoding="utf-8", newline="\n") as out:
        {"children": children, "alike": alike}[sys.argv[1]](int(sys.argv[2]), out)


if __name__ == "__main__":
    main()
