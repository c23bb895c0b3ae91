#pragma once
// Report pictures: the files of a folder with their modification times, and the small JPEG copies
// ("thumbnails") made for a site's "images/" folder.
#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QSize>
#include <QString>

class TphotoList {
public:
    // Re-reads the files of `folder` (none when it is empty or missing).
    void fill(const QString &folder);
    void Clear() { m_files.clear(); }
    bool contains(const QString &name) const { return m_files.contains(name); }
    QDateTime modified(const QString &name) const { return m_files.value(name); }
    void set(const QString &name, const QDateTime &time) { m_files.insert(name, time); }
    int count() const { return int(m_files.size()); }

private:
    QMap<QString, QDateTime> m_files;
};

namespace Thumbnails {

constexpr int maxWidth = 240;
constexpr int maxHeight = 200;
constexpr int jpegQuality = 66;

// "ID-n.jpg" made safe as one file name. An ID of ASCII letters, digits, "-" and "_" is used as it
// is. In any other ID each character outside those becomes "_", so no ID can name a file outside
// the images folder, and "." with a short hash of the whole ID follows: "P.1" and "P_1" then get
// files of their own ("P_1.<hash>-1.jpg" and "P_1-1.jpg"), the same on every run.
QString targetName(const QString &id, int number);
// Whether a picture file name has an extension the report converts (.jpg .png .gif .bmp).
bool convertible(const QString &fileName);
// The size of a picture file, read by the image reader (invalid when unreadable).
QSize pictureSize(const QString &path);
struct Jpeg {
    QByteArray bytes;
    QSize size; // invalid when the source could not be read
};
// The thumbnail of `source`: scaled to fit within 240 x 200 (never enlarged), as JPEG at quality 66,
// in memory. Whoever writes it puts it in place whole.
Jpeg make(const QString &source);

} // namespace Thumbnails
