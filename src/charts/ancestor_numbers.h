#pragma once
// Ancestor numbers: the proband is 1, the father of n is 2n and the mother 2n + 1. Numbers are 64-bit,
// so every ancestor up to the 62nd generation gets the exact number (below 2^62). Beyond, the parents
// get numbers from 2^62 upwards out of a counter the build keeps: every run of the same chart numbers
// the same way, and these numbers never equal an exact one or each other (they are no longer true
// ancestor numbers).
#include <QtGlobal>

namespace AncestorNumbers {

// Persons numbered below this (2^61) get exact parent numbers.
constexpr qint64 exactLimit = qint64(1) << 61;
// Where the numbers given by the counter start (2^62).
constexpr qint64 overflowLimit = qint64(1) << 62;

// Counts the fallback numbers given out in one build; a fresh counter per build.
struct Fallback {
    qint64 next = 0;
};

// The father's number of the person numbered `n`; the mother's is one more.
constexpr qint64 fatherOf(qint64 n, Fallback &fallback)
{
    if (n < exactLimit)
        return 2 * n;
    const qint64 father = overflowLimit + 2 * (fallback.next % (overflowLimit / 2));
    ++fallback.next;
    return father;
}

} // namespace AncestorNumbers
