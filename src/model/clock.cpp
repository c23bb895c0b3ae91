/*
 * Keeps a fixed year in an atomic, where 0 means none and the system date answers.
 */
#include "model/clock.h"

#include <QDate>

#include <atomic>

namespace {
std::atomic<int> fixedYear{0};
}

int ModelClock::currentYear()
{
    const int fixed = fixedYear.load(std::memory_order_relaxed);
    return fixed != 0 ? fixed : QDate::currentDate().year();
}

void ModelClock::setCurrentYear(int year) { fixedYear.store(year, std::memory_order_relaxed); }
