#pragma once
// An element owner with a fixed scale and a fake font: 7 pixels per character, 13 high.
#include "tableau/draw_element.h"

class FakeOwner : public TelementOwner {
public:
    ScaleParams scaleParams{10, 20, 100, 50};
    ScaleParams exportedScale() const override { return scaleParams; }
    int BoxW() const override { return 80; }
    int BoxH() const override { return 16; }
    double textWidth(const QString &text) const override { return 7.0 * text.size(); }
    double textHeight(const QString &) const override { return 13; }
};
