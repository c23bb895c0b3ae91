#!/usr/bin/env python3
"""Writes the bundled sample GEDCOM: the fictional Harrow family over nine generations.

Deterministic (fixed seed). Every name, place and story is invented. The file carries the usual
events, places, occupations, notes and sources, a second marriage, an adoption, a marriage of
cousins, and a few deliberate faults for the checks to find (see FAULTS below).

Usage: python3 tools/make_sample_gedcom.py [OUTPUT]   (default data/samples/harrow-family.ged)
"""
import datetime
import random
import sys

SEED = 1759
MALE = ["Abel", "Ambrose", "Barnaby", "Caleb", "Cornelius", "Edwin", "Elias", "Ferris", "Gideon",
        "Hollis", "Isaac", "Jasper", "Lemuel", "Milo", "Nathaniel", "Oswin", "Percival", "Quentin",
        "Rowan", "Silas", "Tobias", "Wendell", "Arthur", "Clement", "Duncan", "Emmett", "Felix"]
FEMALE = ["Ada", "Beatrix", "Clara", "Dorcas", "Edith", "Florence", "Greta", "Hester", "Imogen",
          "Jemima", "Keziah", "Lavinia", "Mabel", "Nell", "Ottilie", "Prudence", "Rosalind",
          "Sabina", "Tabitha", "Ursula", "Violet", "Winifred", "Agnes", "Bridget", "Cora", "Delphine"]
SURNAMES = ["Quillfeather", "Marrowby", "Tansley", "Coldwater", "Brackenridge", "Pellow", "Ashdown",
            "Wickerly", "Thornbury", "Gallimore", "Fennick", "Lowther", "Ormsby", "Redfern",
            "Stallard", "Vantree", "Yelland", "Dunmere"]
PLACES = ["Harrowmere, Eastwold, Albrenia", "Little Sallow, Eastwold, Albrenia",
          "Kestlow, Eastwold, Albrenia", "Port Wendle, Coastshire, Albrenia",
          "Brindlecombe, Coastshire, Albrenia", "Oakhollow, Fenmark, Albrenia",
          "Greymoor, Fenmark, Albrenia", "New Harrow, Westerland, Caldera",
          "Millbrook Falls, Westerland, Caldera"]
OCCUPATIONS = ["farmer", "weaver", "blacksmith", "miller", "schoolteacher", "carpenter",
               "fisherman", "innkeeper", "clerk", "nurse", "seamstress", "wheelwright",
               "railway porter", "shopkeeper", "engineer", "bookbinder"]
MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
SOURCES = [
    ("S1", "Parish register of St Aldwin, Harrowmere", "Harrowmere vestry"),
    ("S2", "Census returns of Eastwold", "Eastwold county record office"),
    ("S3", "Letters of the Harrow family", "private collection"),
    ("S4", "Passenger lists, Port Wendle", "Port Wendle harbour office"),
]

rnd = random.Random(SEED)
# Day offsets come from a stream of their own, so the rest of the family stays as it was.
later = random.Random(SEED + 1)


class Person:
    def __init__(self, pid, given, surname, sex, born):
        self.id, self.given, self.surname, self.sex, self.born = pid, given, surname, sex, born
        self.died = None
        self.place = rnd.choice(PLACES[:7] if born < 1870 else PLACES)
        self.occupation = None
        self.famc = []  # (family id, pedigree or None)
        self.fams = []
        self.adoption = None  # family id of an ADOP event
        self.extra = []  # extra lines (deliberate faults and notes)
        self.note = None


class Family:
    def __init__(self, fid, husband, wife, married):
        self.id, self.husband, self.wife, self.married = fid, husband, wife, married
        self.children = []
        self.divorced = None
        self.extra = []


persons, families = [], []


def new_person(given, surname, sex, born):
    p = Person("I%d" % (len(persons) + 1), given, surname, sex, born)
    persons.append(p)
    return p


def new_family(husband, wife, married):
    f = Family("F%d" % (len(families) + 1), husband, wife, married)
    families.append(f)
    if husband:
        husband.fams.append(f.id)
    if wife:
        wife.fams.append(f.id)
    return f


def life(p):
    age = rnd.choice([2, 45, 58, 63, 67, 71, 74, 78, 82, 86, 91]) if p.born < 1900 else rnd.choice([68, 77, 84, 90])
    if p.born + age < 2020:
        p.died = p.born + age
    if p.born > 1830 or rnd.random() < 0.6:
        p.occupation = rnd.choice(OCCUPATIONS[:8] if p.born < 1850 else OCCUPATIONS)


def spouse_for(p):
    sex = "F" if p.sex == "M" else "M"
    s = new_person(rnd.choice(FEMALE if sex == "F" else MALE), rnd.choice(SURNAMES), sex,
                   p.born + rnd.randint(-4, 4))
    life(s)
    if s.died is not None and s.died < p.born + 22:
        s.died = p.born + 40
    return s


def add_child(f, surname, born, pedigree=None):
    sex = rnd.choice("MF")
    c = new_person(rnd.choice(MALE if sex == "M" else FEMALE), surname, sex, born)
    life(c)
    f.children.append(c)
    c.famc.append((f.id, pedigree))
    return c


def marry(p, year):
    s = spouse_for(p)
    h, w = (p, s) if p.sex == "M" else (s, p)
    return new_family(h, w, year)


def children_of(f, count):
    surname = f.husband.surname if f.husband else f.wife.surname
    born = f.married + 1
    for _ in range(count):
        if f.wife and born > f.wife.born + 44:
            break
        add_child(f, surname, born)
        born += rnd.randint(1, 4)


# Generation 1: the founders.
founder = new_person("Josiah", "Harrow", "M", 1702)
founder.died, founder.occupation = 1771, "farmer"
founder.note = "Josiah came to Harrowmere as a hired hand and bought the Long Field farm in 1731."
wife = new_person("Martha", "Pellow", "F", 1706)
wife.died = 1768
f = new_family(founder, wife, 1727)
children_of(f, 5)

generation = [c for c in f.children]
for gen in range(2, 10):
    # At most a few lines of descent go on, so the tree stays about two hundred persons.
    rnd.shuffle(generation)
    carriers = [c for c in generation if c.died is None or c.died - c.born > 30][:4 if gen < 8 else 3]
    nxt = []
    for c in carriers:
        fam = marry(c, c.born + rnd.randint(21, 29))
        children_of(fam, rnd.randint(3, 5))
        nxt.extend(fam.children)
    generation = nxt

# A second marriage: a widower of generation 5 marries again and has more children.
widower = next(p for p in persons if p.sex == "M" and p.fams and 1800 < p.born < 1890 and p.famc)
first = next(f for f in families if f.husband is widower)
first.wife.died = first.married + 9
first.wife.note = "Died in childbed; buried beside her mother at St Aldwin."
second = marry(widower, first.married + 11)
children_of(second, 3)

# An adoption: an orphaned nephew is adopted by an aunt's family.
adoptive = next(f for f in families if f.children and 1860 < f.married < 1900 and f is not second)
orphan = new_person("Wendell", "Tansley", "M", adoptive.married + 6)
life(orphan)
orphan_parents = new_family(new_person("Hollis", "Tansley", "M", adoptive.married - 24),
                            new_person("Greta", "Fennick", "F", adoptive.married - 22), adoptive.married - 1)
orphan_parents.husband.died = orphan_parents.wife.died = adoptive.married + 8
orphan_parents.children.append(orphan)
orphan.famc.append((orphan_parents.id, None))
adoptive.children.append(orphan)
orphan.famc.append((adoptive.id, "adopted"))
orphan.adoption = adoptive.id
orphan.note = "Taken in by his aunt's family after the fever of that winter."

# A marriage of cousins: two grandchildren of one couple marry each other.
def grandchildren(couple):
    return [g for c in couple.children for fam in families if c.id in (fam.husband.id if fam.husband else "",
            fam.wife.id if fam.wife else "") for g in fam.children]

cousins = None
for fam in families:
    gs = grandchildren(fam)
    males = [g for g in gs if g.sex == "M" and not g.fams]
    females = [g for g in gs if g.sex == "F" and not g.fams]
    for m in males:
        for w in females:
            if m.famc[0][0] != w.famc[0][0] and abs(m.born - w.born) < 8:
                cousins = (m, w)
                break
        if cousins:
            break
    if cousins:
        break
m, w = cousins
cf = new_family(m, w, max(m.born, w.born) + 23)
children_of(cf, 2)
cf.extra.append("1 NOTE The partners were first cousins; the banns were read with a dispensation.")

# FAULTS: a few deliberate errors of the kinds the checks look for.
late = [p for p in persons if p.famc and p.born > 1800]
p = late[3]
p.died = p.born - 2  # died before being born
late[7].extra.append("1 BIRT\n2 DATE %d\n2 NOTE A second birth record from another register." % (late[7].born + 1))
child_first = late[11]
parent_family = next(f for f in families if f.id == child_first.famc[0][0])
if parent_family.husband:
    parent_family.husband.born = child_first.born + 3  # father born after his child
late[15].extra.append("1 FAMC @F999@")  # a child link to a family that does not exist
stray = families[4]
stray.extra.append("1 HUSB @I9999@")  # a second partner pointer to nobody
missing = families[6]
unlinked = add_child(missing, missing.husband.surname if missing.husband else "Harrow", missing.married + 2)
missing.children.remove(unlinked)  # FAMC without the matching CHIL line
old_mother = next(f for f in families if f.wife and f.children and f.married > 1900)
old_mother.children[-1].born = old_mother.wife.born + 61  # a mother of sixty-one


def date(year, rnd_day=True):
    if year is None:
        return None
    if rnd_day:
        return "%d %s %d" % (rnd.randint(1, 28), rnd.choice(MONTHS), year)
    return str(year)


def days_after(text, low, high):
    """The date `low`..`high` days after the exact date `text` ("3 MAR 1850"); a year stays a year."""
    parts = text.split()
    if len(parts) != 3:
        return text
    day = datetime.date(int(parts[2]), MONTHS.index(parts[1]) + 1, int(parts[0]))
    day += datetime.timedelta(days=later.randint(low, high))
    return "%d %s %d" % (day.day, MONTHS[day.month - 1], day.year)


def event(lines, tag, year, place, source=None, qualifier="", after=None):
    """Writes an event; `after` = (date text, low, high) puts it a few days after that date."""
    lines.append("1 " + tag)
    text = date(year, not qualifier)
    if after:
        text = days_after(after[0], after[1], after[2])
    lines.append("2 DATE " + qualifier + text)
    lines.append("2 PLAC " + place)
    if source:
        lines.append("2 SOUR @%s@" % source)
        lines.append("3 PAGE folio %d" % rnd.randint(2, 240))
    return text


out = ["0 HEAD", "1 SOUR HARROWGEN", "2 NAME Harrow sample maker", "2 VERS 1.0",
       "1 DEST ANY", "1 DATE 12 DEC 2026", "1 SUBM @U1@", "1 GEDC", "2 VERS 5.5.1", "2 FORM LINEAGE-LINKED",
       "1 CHAR UTF-8", "1 LANG English", "1 NOTE A fictional family made for testing; every person and place is invented.",
       "0 @U1@ SUBM", "1 NAME Eleanor Harrow-Quill"]
for p in persons:
    out.append("0 @%s@ INDI" % p.id)
    out.append("1 NAME %s /%s/" % (p.given, p.surname))
    out.append("2 GIVN " + p.given)
    out.append("2 SURN " + p.surname)
    out.append("1 SEX " + p.sex)
    src = "S1" if p.born < 1850 else rnd.choice(["S1", "S2", None])
    qualifier = "ABT " if p.born < 1720 else ""
    born = event(out, "BIRT", p.born, p.place, src, qualifier)
    if p.born < 1900 and rnd.random() < 0.5:
        # Christened within a few weeks of the birth (an "about" birth keeps its year only).
        event(out, "CHR", p.born, PLACES[0] if p.born < 1860 else p.place, after=(born, 2, 20))
    if p.occupation:
        out.append("1 OCCU " + p.occupation)
    if p.died is not None:
        place = p.place if p.born < 1870 else rnd.choice(PLACES)
        died = event(out, "DEAT", p.died, place, "S3" if rnd.random() < 0.2 else None)
        if rnd.random() < 0.7:
            event(out, "BURI", p.died, place, after=(died, 2, 9))
    if p.place.endswith("Caldera") and p.born < 1930:
        out.append("1 EMIG")
        out.append("2 DATE %d" % (p.born + 20))
        out.append("2 SOUR @S4@")
    for fid, pedigree in p.famc:
        out.append("1 FAMC @%s@" % fid)
        if pedigree:
            out.append("2 PEDI " + pedigree)
    if p.adoption:
        out.append("1 ADOP")
        out.append("2 FAMC @%s@" % p.adoption)
        out.append("3 ADOP BOTH")
    for fid in p.fams:
        out.append("1 FAMS @%s@" % fid)
    if p.note:
        out.append("1 NOTE @N%s@" % p.id)
    out.extend("\n".join(p.extra).split("\n") if p.extra else [])
for f in families:
    out.append("0 @%s@ FAM" % f.id)
    if f.husband:
        out.append("1 HUSB @%s@" % f.husband.id)
    if f.wife:
        out.append("1 WIFE @%s@" % f.wife.id)
    event(out, "MARR", f.married, f.husband.place if f.husband else PLACES[0], "S1" if f.married < 1850 else None)
    for c in f.children:
        out.append("1 CHIL @%s@" % c.id)
    out.extend(f.extra)
for p in persons:
    if p.note:
        out.append("0 @N%s@ NOTE %s" % (p.id, p.note))
for sid, title, repository in SOURCES:
    out.append("0 @%s@ SOUR" % sid)
    out.append("1 TITL " + title)
    out.append("1 PUBL " + repository)
out.append("0 TRLR")

path = sys.argv[1] if len(sys.argv) > 1 else "data/samples/harrow-family.ged"
with open(path, "w", encoding="utf-8", newline="\r\n") as fh:
    fh.write("\ufeff" + "\n".join(out) + "\n")
print("%s: %d persons, %d families" % (path, len(persons), len(families)), file=sys.stderr)
