// Reading of date texts. The common forms take a shortcut; the other forms of GEDCOM (periods,
// interpreted dates, phrases, dual years, calendar escapes) and the free forms take the full search.
// Figures are times per text and ratios to the common forms, measured in the same run.
//
//   date_reading_bench [ROUNDS]
#include "gedcom/date_interpretor.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

namespace {

const QStringList common = {QStringLiteral("1850"), QStringLiteral("JAN 1850"), QStringLiteral("12 JAN 1850"),
                            QStringLiteral("ABT 1850"), QStringLiteral("BEF 3 MAR 1850"), QStringLiteral("EST 1850")};
const QStringList keywords = {QStringLiteral("FROM 1779 TO 1787"), QStringLiteral("FROM 1779"), QStringLiteral("TO 1787"),
                              QStringLiteral("INT 1755 (from the age at death)"),
                              QStringLiteral("(date illegible in the register)"), QStringLiteral("1 JAN 1696/97"),
                              QStringLiteral("@#DJULIAN@ 1 JAN 1500"), QStringLiteral("1500 BCE")};
const QStringList freeForms = {QStringLiteral("BET 1850 AND 1860"), QStringLiteral("1850-60"), QStringLiteral("12-15 JAN 1850"),
                          QStringLiteral("3-9-1900"), QStringLiteral(">ABT 1850"), QStringLiteral("sometime")};

double nanosPerText(const TdateInterpretor &in, const QStringList &texts, int rounds)
{
    QElapsedTimer t;
    t.start();
    qint64 sum = 0;
    for (int i = 0; i < rounds; ++i)
        for (const QString &text : texts)
            sum += in.translate(text).year;
    const double ns = double(t.nsecsElapsed()) / (double(rounds) * texts.size());
    if (sum == 42)
        std::printf(" ");
    return ns;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const TdateInterpretor in;
    const double base = nanosPerText(in, common, rounds);
    const double gedcom = nanosPerText(in, keywords, rounds);
    const double other = nanosPerText(in, freeForms, rounds);
    std::printf("common forms (shortcut):  %7.0f ns per text (baseline 1.0)\n", base);
    std::printf("GEDCOM keyword forms:     %7.0f ns per text (%.2f x baseline)\n", gedcom, gedcom / base);
    std::printf("other free forms:         %7.0f ns per text (%.2f x baseline)\n", other, other / base);
    return 0;
}
