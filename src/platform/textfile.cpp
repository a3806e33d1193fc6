// Reads the add-on's text files whole and splits them into lines.
#include "platform/textfile.h"

#include "platform/messages.h"
#include "platform/winpath.h"

#include <QFile>
#include <QFileInfo>

namespace textfile {

Status read(const QString &path, QByteArray *bytes, QString *reason)
{
    // Cleared before any check, so bytes from an earlier read never outlive an Absent or
    // Unreadable result.
    bytes->clear();
    const QString host = winpath::hostPath(path);
    const QFileInfo info(host);
    // QFileInfo follows symbolic links, so a link whose target is gone counts as Absent too;
    // `reason` is left untouched here.
    if (!info.exists())
        return Status::Absent;
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return Status::Unreadable;
    };
    if (info.isDir())
        return refuse(messages::text(messages::FileIsFolder));
    if (!info.isFile())
        return refuse(messages::text(messages::FileNotRegular));
    QFile file(host);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    *bytes = file.readAll();
    // readAll returns whatever it got before a failure and an empty array may be just an empty
    // file, so only the error state tells; a partial text is dropped.
    if (file.error() != QFileDevice::NoError) {
        bytes->clear();
        return refuse(file.errorString());
    }
    return Status::Read;
}

QList<Line> lines(const QByteArray &bytes)
{
    static const QByteArray crlf = QByteArray::fromRawData("\r\n", 2);
    static const QByteArray lf = QByteArray::fromRawData("\n", 1);
    static const QByteArray cr = QByteArray::fromRawData("\r", 1);
    QList<Line> out;
    const char *const data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    while (at < size) {
        qsizetype stop = at;
        while (stop < size && data[stop] != '\r' && data[stop] != '\n')
            ++stop;
        Line line{bytes.sliced(at, stop - at), QByteArray()};
        if (stop < size) {
            // The bound check covers a CR as the very last byte.
            const bool pair = data[stop] == '\r' && stop + 1 < size && data[stop + 1] == '\n';
            line.end = pair ? crlf : (data[stop] == '\r' ? cr : lf);
        }
        // "a\r\n\nb" gives "a" (at becomes 3), an empty line (4), then "b" with an empty end (5),
        // which stops the loop.
        at = stop + line.end.size();
        out.append(std::move(line));
    }
    return out;
}

} // namespace textfile
