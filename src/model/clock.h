#pragma once
// The one place the model asks for the current year. Tests set a fixed year, so results that
// depend on "now" (a partner older than the maximum age, estimated end years) stay reproducible.

namespace ModelClock {

// The calendar year of the system clock, or the year set with setCurrentYear.
int currentYear();
// Fixes the current year; 0 goes back to the system clock.
void setCurrentYear(int year);

} // namespace ModelClock
