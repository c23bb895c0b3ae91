#pragma once
// The facts panel of the all-persons tableau on screen: the person's principal name, the
// occupation, birth, baptism, death and burial ("* : ", "~ : ", "+ : ", "# : " with the date as the
// report language writes it and the place without the home country), and a line per relation
// ("x : " or, with two or more, "x (n) : ", the start's date and place, ": " and the partner).
// The program's own screen: nobody is hidden.
#include <QStringList>

class Program;
class Tindividual;

namespace ShowAllFacts {

// The lines, the name first; a line only when something follows its sign.
QStringList lines(Program &p, const Tindividual &person);

} // namespace ShowAllFacts
