// Replaces files all or nothing, where the platform's own writes leave a file truncated on failure.
#include "platform/atomicfile.h"

#include "platform/winpath.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace atomicfile {
namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Impossible d'écrire %1 : %2").arg(path, reason);
}

// Windows refuses to write a file with the read-only attribute even for an
// administrator; root ignores the mode here, so the mode's write bits are
// read instead. WriteUser is left out: Qt asks the system whether the current
// user may write, which is always yes for root.
bool isReadOnly(const QFileInfo &info)
{
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.exists() && !info.isDir() && !(info.permissions() & anyWrite);
}

// QSaveFile writes a temporary file beside the target, flushes it to disk
// and renames it over the target, keeping the target's permissions.
bool saveWhole(const QString &hostPath, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(hostPath);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *reason = file.errorString();
    return false;
}

struct Previous {
    QString hostPath;
    bool existed = false;
    QByteArray bytes;
};

// Puts back what the targets held before this replacement, last one first.
void restore(const QList<Previous> &done)
{
    for (auto it = done.crbegin(); it != done.crend(); ++it) {
        QString ignored;
        if (it->existed)
            saveWhole(it->hostPath, it->bytes, &ignored);
        else
            QFile::remove(it->hostPath);
    }
}

} // namespace

bool replaceFiles(const QList<Replacement> &files, QString *error)
{
    auto fail = [error](const QString &path, const QString &reason) {
        if (error)
            *error = failure(path, reason);
        return false;
    };

    // Every target is looked at before any is touched, so an obviously
    // refused target leaves all of them as they were.
    QList<Previous> previous;
    for (const Replacement &r : files) {
        Previous p;
        p.hostPath = winpath::hostPath(r.path);
        const QFileInfo info(p.hostPath);
        if (isReadOnly(info))
            return fail(r.path, QStringLiteral("le fichier est en lecture seule"));
        if (info.isDir())
            return fail(r.path, QStringLiteral("c'est un dossier"));
        // A FIFO or a device is never opened: reading its old content would
        // wait for a writer that never comes.
        if (info.exists() && !info.isFile())
            return fail(r.path, QStringLiteral("ce n'est pas un fichier ordinaire"));
        p.existed = info.exists();
        if (p.existed) {
            QFile old(p.hostPath);
            if (!old.open(QIODevice::ReadOnly))
                return fail(r.path, old.errorString());
            p.bytes = old.readAll();
        }
        previous.append(p);
    }

    QList<Previous> done;
    for (qsizetype i = 0; i < files.size(); ++i) {
        QString reason;
        if (!saveWhole(previous[i].hostPath, files[i].bytes, &reason)) {
            restore(done);
            return fail(files[i].path, reason);
        }
        done.append(previous[i]);
    }
    return true;
}

} // namespace atomicfile
