#pragma once
// Report pictures: the files of a folder with their modification times, and the small JPEG copies
// ("thumbnails") written into a site's "images/" folder.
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

// "ID-n.jpg" made safe as one file name: every character outside letters, digits, "-" and "_"
// becomes "_", so no ID can name a file outside the images folder.
QString targetName(const QString &id, int number);
// Whether a picture file name has an extension the report converts (.jpg .png .gif .bmp).
bool convertible(const QString &fileName);
// The size of a picture file, read by the image reader (invalid when unreadable).
QSize pictureSize(const QString &path);
// Scales `source` to fit within 240 x 200 (never enlarging) and writes it as JPEG at quality 66;
// returns the written size, invalid on failure. The folder is made when missing.
QSize convert(const QString &source, const QString &target);

} // namespace Thumbnails
