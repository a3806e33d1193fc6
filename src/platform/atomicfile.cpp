// Replaces files all or nothing, where the platform's own writes leave a file truncated on failure.
#include "platform/atomicfile.h"

#include "platform/messages.h"
#include "platform/winpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace atomicfile {
namespace {

FaultHook &faultHook()
{
    static FaultHook hook;
    return hook;
}

int injected(Step step, const QString &hostPath)
{
    const FaultHook &hook = faultHook();
    return hook ? hook(step, hostPath) : 0;
}

QString failure(const QString &path, const QString &reason)
{
    return messages::text(messages::CannotWrite).arg(winpath::shownPath(path), reason);
}

QString reasonOf(int errnum)
{
    return qt_error_string(errnum);
}

// Why an entry standing where a file is to be written is not written.
QString notAFile(bool folder)
{
    return messages::text(folder ? messages::FileIsFolder : messages::FileNotRegular);
}

QByteArray native(const QString &hostPath)
{
    return QFile::encodeName(hostPath);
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

// A name of ours beside `target`: a kill at any step leaves nothing that
// could pass for a file of the user's, and the next save recognises it.
QString temporaryName(const QString &target, const char *kind)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return target + QStringLiteral(".quorva-") + QLatin1String(kind) + QLatin1Char('-') + suffix;
}

// The file a target finally names: a symbolic link (a dangling one too) is
// followed, so that its target is replaced and the link itself stays.
bool followLinks(const QString &hostPath, QString *finalPath)
{
    QFileInfo info(hostPath);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    *finalPath = info.filePath();
    return !info.isSymLink();
}

// Writes `bytes` whole into a new temporary file beside `target` and flushes
// it to disk. Qt cannot do this part: QSaveFile picks its own temporary name,
// and in Qt 6.4 its commit() reports success when the flush of its buffer
// failed (a full disk) and renames the partial file over the target; so the
// file is written here with the system calls, each result looked at.
// Returns 0 or the errno of the step that failed; nothing is left on failure.
int writeTemporary(const QString &target, const QByteArray &bytes, const struct stat *old, QString *temporary)
{
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        *temporary = temporaryName(target, "new");
        fd = ::open(native(*temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int err = errno;
        temporary->clear();
        return err;
    }
    // The replaced file keeps its owner and mode, as far as the file system
    // and our rights allow (a file system without modes refuses both).
    if (old) {
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
        ::fchmod(fd, old->st_mode & 07777);
    }
    int err = injected(Step::Write, target);
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (!err && left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno != EINTR)
                err = errno;
            continue;
        }
        data += n;
        left -= n;
    }
    if (!err)
        err = injected(Step::Sync, target);
    if (!err && ::fsync(fd) != 0)
        err = errno;
    // close() reports a write that the file system could only fail late.
    if (::close(fd) != 0 && !err)
        err = errno;
    if (err) {
        ::unlink(native(*temporary).constData());
        temporary->clear();
    }
    return err;
}

int renameOver(const QString &from, const QString &to, Step step)
{
    if (const int err = injected(step, to))
        return err;
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

// Makes the renames themselves durable. Some file systems refuse to sync a
// folder; the files are on disk already, so that is not a failure.
void syncFolder(const QString &file)
{
    const int fd = ::open(native(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

struct Previous {
    QString hostPath;
    QString finalPath;      // symbolic links followed
    bool existed = false;
    struct stat mode {};
    QString temporary;      // the new content until it is renamed
    QString backup;         // a hard link to the previous content
    QByteArray bytes;       // the previous content where no hard link can be made
};

// Gives a renamed target its previous content back: the hard link kept of
// it is renamed back (which needs no room on the disk), or where none could
// be made the previous bytes are written again; a target that did not exist
// is removed. Returns 0 or the errno.
int putBack(Previous &p)
{
    if (const int err = injected(Step::PutBack, p.finalPath))
        return err;
    if (!p.existed)
        return ::unlink(native(p.finalPath).constData()) == 0 || errno == ENOENT ? 0 : errno;
    if (!p.backup.isEmpty()) {
        if (::rename(native(p.backup).constData(), native(p.finalPath).constData()) != 0)
            return errno;
        p.backup.clear();
        return 0;
    }
    QString temporary;
    if (const int err = writeTemporary(p.finalPath, p.bytes, &p.mode, &temporary))
        return err;
    if (::rename(native(temporary).constData(), native(p.finalPath).constData()) != 0) {
        const int err = errno;
        ::unlink(native(temporary).constData());
        return err;
    }
    return 0;
}

} // namespace

QString temporaryTarget(const QString &fileName)
{
    // Anchored on the whole name: "$" alone would also match before a final
    // line break, and a user's file so named is not ours.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("(.+)\\.quorva-(?:new|old)-[A-Za-z0-9]{6}")));
    return pattern.match(fileName).captured(1);
}

void setFaultHook(FaultHook hook)
{
    faultHook() = std::move(hook);
}

bool replaceFiles(const QList<Replacement> &files, QString *error, QStringList *leftNew)
{
    auto fail = [error](const QString &path, const QString &reason) {
        if (error)
            *error = failure(path, reason);
        return false;
    };
    if (leftNew)
        leftNew->clear();

    // Every target is looked at before any is touched, so an obviously
    // refused target leaves all of them as they were.
    QList<Previous> previous;
    for (const Replacement &r : files) {
        Previous p;
        p.hostPath = winpath::hostPath(r.path);
        const QFileInfo info(p.hostPath);
        if (isReadOnly(info))
            return fail(r.path, messages::text(messages::FileReadOnly));
        // A FIFO or a device is never opened: reading its old content would
        // wait for a writer that never comes.
        if (info.exists() && !info.isFile())
            return fail(r.path, notAFile(info.isDir()));
        p.existed = info.exists();
        if (!followLinks(p.hostPath, &p.finalPath))
            return fail(r.path, reasonOf(ELOOP));
        if (p.existed && ::stat(native(p.finalPath).constData(), &p.mode) != 0)
            return fail(r.path, reasonOf(errno));
        previous.append(p);
    }

    auto removeLeftovers = [&previous] {
        for (const Previous &p : std::as_const(previous)) {
            if (!p.temporary.isEmpty())
                ::unlink(native(p.temporary).constData());
            if (!p.backup.isEmpty())
                ::unlink(native(p.backup).constData());
        }
    };

    // Every new content is on the disk before any target is replaced: a full
    // disk or a failing write stops the save here, with every target whole.
    for (qsizetype i = 0; i < files.size(); ++i) {
        Previous &p = previous[i];
        if (const int err = writeTemporary(p.finalPath, files[i].bytes, p.existed ? &p.mode : nullptr,
                                           &p.temporary)) {
            removeLeftovers();
            return fail(files[i].path, reasonOf(err));
        }
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        Previous &p = previous[i];
        if (!p.existed || i == files.size() - 1)
            continue;  // the last target is never put back
        for (int attempt = 0; attempt < 100 && p.backup.isEmpty(); ++attempt) {
            p.backup = temporaryName(p.finalPath, "old");
            if (::link(native(p.finalPath).constData(), native(p.backup).constData()) != 0) {
                const bool taken = errno == EEXIST;
                p.backup.clear();
                if (!taken)
                    break;
            }
        }
        if (p.backup.isEmpty()) {
            // A file system without hard links: the content itself is kept.
            QFile old(p.finalPath);
            if (!old.open(QIODevice::ReadOnly)) {
                removeLeftovers();
                return fail(files[i].path, old.errorString());
            }
            p.bytes = old.readAll();
        }
    }

    for (qsizetype i = 0; i < files.size(); ++i) {
        Previous &p = previous[i];
        if (const int err = renameOver(p.temporary, p.finalPath, Step::Rename)) {
            QString message = failure(files[i].path, reasonOf(err));
            for (qsizetype j = i - 1; j >= 0; --j) {
                if (const int back = putBack(previous[j])) {
                    const messages::Id what = previous[j].existed ? messages::OldContentNotPutBack
                                                                  : messages::NewFileNotRemoved;
                    message += QStringLiteral("\r\n")
                               + messages::text(what).arg(winpath::shownPath(files[j].path), reasonOf(back));
                    if (leftNew)
                        leftNew->prepend(files[j].path);
                }
            }
            removeLeftovers();
            if (error)
                *error = message;
            return false;
        }
        p.temporary.clear();
    }
    removeLeftovers();
    for (const Previous &p : std::as_const(previous))
        syncFolder(p.finalPath);
    return true;
}

FolderLock::FolderLock(const QString &folder, int waitMs)
    : m_folder(folder), m_hostFolder(winpath::hostPath(folder)), m_wait(waitMs)
{
}

FolderLock::~FolderLock()
{
    unlock();
}

QString FolderLock::lockPath() const
{
    return m_folder + QLatin1Char('\\') + QLatin1String(LockFileName);
}

bool FolderLock::lock(QString *error)
{
    unlock();
    auto refuse = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    const QByteArray path = native(QDir(m_hostFolder).filePath(QLatin1String(LockFileName)));
    // Another save ends within a few milliseconds: the lock is tried again
    // that often until the wait is over.
    const QDeadlineTimer deadline(m_wait);
    for (;;) {
        // Nothing but a regular file is opened as the lock: a FIFO or a
        // device could wait or act on being opened, and a link would lock
        // some other file. Whatever stands there blocks every save until
        // the user moves it, so the message names it.
        struct stat entry {};
        if (::lstat(path.constData(), &entry) == 0 && !S_ISREG(entry.st_mode))
            return refuse(failure(lockPath(), notAFile(S_ISDIR(entry.st_mode))));
        const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int err = errno;
            if (::lstat(path.constData(), &entry) != 0)
                return true;  // no lock file can be made: the save fails and names its file
            if (!S_ISREG(entry.st_mode))
                return refuse(failure(lockPath(), notAFile(S_ISDIR(entry.st_mode))));
            return refuse(failure(lockPath(), reasonOf(err)));
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return refuse(failure(lockPath(), notAFile(S_ISDIR(opened.st_mode))));
        }
        int locked;
        while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && (errno == EINTR || errno == EWOULDBLOCK)
               && !deadline.hasExpired())
            QThread::msleep(5);
        if (locked != 0) {
            const int err = errno;
            ::close(fd);
            if (err != EWOULDBLOCK && err != EINTR)
                return true;  // a file system without locks: the save goes on as without a lock file
            return refuse(messages::text(messages::SaveInProgress)
                              .arg(winpath::shownPath(m_folder), QLatin1String(LockFileName)));
        }
        // The owner before us removes the lock file at its end: a file we
        // opened before that is no longer the lock file, and locking it
        // says nothing. The file the name gives now is tried instead.
        if (::lstat(path.constData(), &entry) != 0 || entry.st_dev != opened.st_dev
            || entry.st_ino != opened.st_ino) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_device = opened.st_dev;
        m_inode = opened.st_ino;
        return true;
    }
}

void FolderLock::unlock()
{
    if (m_fd < 0)
        return;
    // Removed before the lock ends, so that no other save can lock this file
    // through its name once we let it go; the file is removed only while it
    // is still ours.
    const QByteArray path = native(QDir(m_hostFolder).filePath(QLatin1String(LockFileName)));
    struct stat entry {};
    if (::lstat(path.constData(), &entry) == 0 && entry.st_dev == m_device && entry.st_ino == m_inode)
        ::unlink(path.constData());
    ::close(m_fd);
    m_fd = -1;
}

void FolderLock::removeLeftovers(const QStringList &targetNames) const
{
    if (m_fd < 0)
        return;
    const QDir dir(m_hostFolder);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString target = temporaryTarget(name);
        if (target.isEmpty() || !targetNames.contains(target, Qt::CaseInsensitive))
            continue;
        const QByteArray path = native(dir.filePath(name));
        struct stat entry {};
        if (::lstat(path.constData(), &entry) != 0 || !S_ISREG(entry.st_mode))
            continue;
        // Our temporary files have one name, but for the hard link that
        // keeps a target's previous content: until the target is renamed
        // over, it is a second name of the target itself.
        if (entry.st_nlink > 1) {
            struct stat of {};
            if (::lstat(native(dir.filePath(target)).constData(), &of) != 0 || of.st_dev != entry.st_dev
                || of.st_ino != entry.st_ino)
                continue;
        }
        ::unlink(path.constData());
    }
}

} // namespace atomicfile
