// Replacing files all or nothing, where the platform's own writes empty a
// file first and leave it truncated when a write fails part-way.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace atomicfile {

struct Replacement {
    QString path;      // as the program builds it (see winpath)
    QByteArray bytes;  // the whole new content
};

// Writes each content whole to a temporary file beside its target and
// flushes it to disk; only when every one is written are they renamed over
// the targets, in order. If a rename fails the targets already renamed get
// their previous content back, so every target keeps either its old or its
// new content whole. A target that is a symbolic link keeps the link: the
// file it points to is replaced. A target that exists without any write
// permission bit counts as read-only (as the Windows read-only attribute
// does, whoever runs the program) and is refused.
// On failure `error` names the file (by its host path, see
// winpath::shownPath) and the system's reason. Should a target fail to get
// its previous content back, `error` says so too and `leftNew` gets that
// target's path as given: it holds its new content.
bool replaceFiles(const QList<Replacement> &files, QString *error = nullptr, QStringList *leftNew = nullptr);

inline bool replaceFile(const QString &path, const QByteArray &bytes, QString *error = nullptr)
{
    return replaceFiles({Replacement{path, bytes}}, error);
}

// The target a temporary file of ours is named after, or an empty text for
// any other name: our names are the target's name, ".quorva-new-" (content
// not yet renamed over the target) or ".quorva-old-" (the previous content
// kept while the targets are renamed), then six letters or digits.
QString temporaryTarget(const QString &fileName);

// The lock every save of the program holds on its folder, from reading the
// file it merges into to the last replacement, so that two instances saving
// at once never write over each other's section.
//
// It is the system's lock (flock) on the lock file, held through the open
// file, not the file's existence: the system drops it when its process ends,
// however it ends, so a lock file left by a save that was killed is free at
// once, whatever it holds (nothing, a number, anything) and however young
// it is. A file's content or age can only guess at its owner; a killed save
// that left an empty one made every OK in the folder wait and fail.
class FolderLock {
public:
    // `folder` as the program builds it; a live owner is waited for
    // `waitMs` at most.
    explicit FolderLock(const QString &folder, int waitMs = 10000);
    ~FolderLock();  // unlock()
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Waits for another instance's save to end. False, with a message, when
    // another instance keeps the lock too long, or when something that is no
    // regular file, or a file that cannot be opened, stands in the lock
    // file's place (the message names it: no save can take that lock). Where
    // no lock file can be made at all (no such folder, no right to write in
    // it, a full disk) or the file system has no locks, it returns true
    // without the lock: the save itself then fails and says why, naming its
    // file.
    bool lock(QString *error = nullptr);
    // Ends the lock and removes its file; nothing when the lock is not held.
    void unlock();
    bool held() const { return m_fd >= 0; }

    // While the lock is held, a temporary file of ours in the folder is left
    // from a save that died before its end: each one named after one of
    // `targetNames` (compared without regard to letter case, as the program
    // finds names) is removed, when it is a regular file and no other name
    // of a file of the user's. Every other entry stays, whatever its name.
    // Nothing is removed without the lock: another save may be writing.
    void removeLeftovers(const QStringList &targetNames) const;

private:
    QString lockPath() const;  // as the program builds it, for messages

    QString m_folder;
    QString m_hostFolder;
    int m_wait;
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
};

// The name of the lock file in a folder.
inline constexpr const char *LockFileName = "quorva-save.lock";

// For tests: called before each step of a replacement that can fail with a
// system error; a non-zero result is taken as that step's errno. `hostPath`
// is the target the step is for (for Write and Sync the target whose
// temporary file is written). An empty function removes the hook.
enum class Step { Write, Sync, Rename, PutBack };
using FaultHook = std::function<int(Step step, const QString &hostPath)>;
void setFaultHook(FaultHook hook);

} // namespace atomicfile
