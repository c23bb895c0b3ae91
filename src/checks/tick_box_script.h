#pragma once
// The bridge between the tick boxes of an error page shown in a browser and the known-errors list:
// the scripts that read and set the boxes, and the taking over of what the reading script returns.
#include <QString>
#include <QVariant>

class TknownErrorsList;

namespace TickBoxScript {

// A script whose value is a list of [name, checked] pairs, one for every tick box of the page.
QString readStates();
// A script that checks every tick box whose name is in `known` (compared without regard to case)
// and unchecks every other one.
QString showKnown(const TknownErrorsList &known);
// Updates `known` with each [name, checked] pair of `states` (the value of `readStates`); anything
// else in the value is passed over. Returns the number of pairs taken.
int takeStates(TknownErrorsList &known, const QVariant &states);

} // namespace TickBoxScript
