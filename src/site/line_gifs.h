#pragma once
// The small transparent pictures a timelines page shows its diagonal partner lines with: a square
// GIF named "LBRO<h>.GIF" (a line from the top left to the bottom right) or "LORB<h>.GIF" (top right
// to bottom left), h pixels a side. A page names the ones it uses; they are written after it.
#include <QByteArray>
#include <QString>
#include <QStringList>

class TsiteOutput;

namespace LineGifs {

// The name of the picture of a diagonal `height` pixels high that runs to the right as it goes down
// (`rightDown`) or to the left.
QString imageName(bool rightDown, int height);
// Whether `name` is exactly "LBRO" or "LORB", one or more digits and ".GIF": the names these
// pictures have, and the only files the clean-up deletes.
bool isImageName(const QString &name);
// The side of the picture `name` names: the number after the four-letter prefix; 50 when it is no
// number or lies outside 1 to 10,000 (a larger square would pass the cap of every picture).
int sideOf(const QString &name);
// The GIF file of the picture `name` names: a side x side square, 8 bits a pixel, a white
// background marked transparent and a grey line one pixel wide from corner to corner ("LBRO" from
// top left to bottom right, anything else from top right to bottom left). Empty when encoding fails.
QByteArray imageBytes(const QString &name);
// Deletes the line pictures a former run left in the output folder (only files named as
// `isImageName` says; no symbolic link is followed), then writes one picture for each of `names`.
// A failed write is recorded by `output` ("FileWriteError" with the file name) and the other
// pictures are still written.
void replaceImages(TsiteOutput &output, const QStringList &names);

} // namespace LineGifs
