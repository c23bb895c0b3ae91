#pragma once
// The base of every drawing element: a logical position in layout units, its pixel position, and
// the one-line text form labels are saved in. Lines and filled areas (TdrawConnection) live here too.
#include "foundation/colors.h"

#include <QRect>
#include <QString>

class StringList;

// The conversion from layout units to pixels that the owning area publishes before scaling.
struct ScaleParams {
    float Xscale = 0;
    float Yscale = 0;
    int xC = 0;
    int yC = 0;
};

// What an element asks of the area that owns it: the current scale, the box size and the width
// and height of texts in the area's current font. Implemented by TpaintArea.
class TelementOwner {
public:
    virtual ~TelementOwner() = default;
    virtual ScaleParams exportedScale() const = 0;
    virtual int BoxW() const = 0;
    virtual int BoxH() const = 0;
    virtual double textWidth(const QString &text) const = 0;
    virtual double textHeight(const QString &text) const = 0;
};

class TdrawElement {
public:
    TdrawElement(float x, float y, TelementOwner *owner_) : xx(x), yy(y), owner(owner_) {}
    virtual ~TdrawElement() = default;
    TdrawElement(const TdrawElement &) = delete;
    TdrawElement &operator=(const TdrawElement &) = delete;

    float xx, yy; // logical position
    int xP = 0, yP = 0;
    TelementOwner *owner; // not owned
    bool handled = false; // work flag of building algorithms

    // Recomputes xP, yP from xx, yy with the owner's exported scale.
    virtual void scale();
    // The occupied rectangle in pixels (inclusive corners); here the point (xP, yP).
    virtual QRect extent() const;

    // "xx=X,yy=Y,x=xP,y=yP"; X and Y always with "." as the decimal point.
    virtual QString SaveToString() const;
    virtual void LoadFromString(const QString &text);
    // Reads the items this class knows from an already split name=value list.
    virtual void LoadFromStringlist(const StringList &items);
    void Assign(const TdrawElement &source);

    // xx × scale rounded half to even, plus the offset.
    static int toPixel(float logical, float scale, int offset);
    // Shortest text that reads back as the same float, "." as decimal point.
    static QString floatText(float value);
};

enum TconnectType { ctHorLine, ctVertLine, ctLeftTable, ctFreeLine, ctCorner, ctArea, ctHighlight };
enum TpenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

// A line between (xx, yy) and (x1, y1), or a filled area spanning them.
class TdrawConnection : public TdrawElement {
public:
    // Classifies the type from the ends: equal x is vertical, else differing y a bracket, else
    // horizontal.
    TdrawConnection(float x0, float y0, float x1, float y1, TelementOwner *owner);
    static TconnectType classify(float x0, float y0, float x1, float y1);

    float x1, y1;
    int xP1 = 0, yP1 = 0;
    TpenStyle style = psSolid;
    Colors::Color color = 0; // black
    int strength = 1;
    TconnectType connectType;

    void scale() override;
    QRect extent() const override;
};
