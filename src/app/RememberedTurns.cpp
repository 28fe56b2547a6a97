#include "RememberedTurns.h"

#include "files/PlatformFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A lock from another computer says nothing of whether its program still runs; one that its
// window has not refreshed for this long was left by a crash or a power cut.
constexpr auto refreshInterval = 20s;
constexpr auto foreignLockStale = 60s;
// A lock without its holder's details may be one that is being written this instant.
constexpr auto unreadableLockStale = 2s;

bool olderThan(const QString &path, std::chrono::milliseconds age)
{
    const qint64 msecs = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTimeUtc());
    return std::chrono::milliseconds(qAbs(msecs)) > age;
}

} // namespace

RememberedTurns::RememberedTurns(const QString &folder)
    : m_folder(QDir::toNativeSeparators(QDir(folder).absolutePath())), m_lock(lockPath())
{
    // Only a lock whose program has gone counts as stale, however old; a crashed run's lock is
    // then taken over. Qt cannot tell that of another computer's lock, or of one without
    // details: lock() decides those.
    m_lock.setStaleLockTime(0);
    m_refresh.setInterval(refreshInterval);
    m_refresh.callOnTimeout([this] { touchFile(lockPath()); });
}

QString RememberedTurns::filePath() const
{
    return QDir::toNativeSeparators(QDir(m_folder).filePath(turnsFileName()));
}

QString RememberedTurns::lockPath() const
{
    return QDir::toNativeSeparators(QDir(m_folder).filePath(u"turns.lock"_s));
}

bool RememberedTurns::lock()
{
    if (m_lock.tryLock(0))
        return true;
    if (m_lock.error() != QLockFile::LockFailedError)
        return false;
    qint64 pid = 0;
    QString host;
    QString program;
    const bool known = m_lock.getLockInfo(&pid, &host, &program);
    const bool foreign = known && !host.isEmpty() && host != lockHostName();
    const bool stale = known ? foreign && olderThan(lockPath(), foreignLockStale)
                             : olderThan(lockPath(), unreadableLockStale);
    if (stale && m_lock.removeStaleLockFile() && m_lock.tryLock(0))
        return true;
    m_holderHost = foreign ? host : QString();
    return false;
}

RememberedTurns::Opening RememberedTurns::open()
{
    if (!lock()) {
        return m_lock.error() == QLockFile::LockFailedError ? Opening::AlreadyOpen
                                                            : Opening::FolderNotWritable;
    }
    m_refresh.start();
    return read();
}

RememberedTurns::Opening RememberedTurns::read()
{
    const QFileInfo info(filePath());
    if (info.isSymLink() && !info.exists())
        return Opening::DanglingLink;
    if (!info.exists())
        return Opening::Ready;
    // A read-only file would make the first save of the lesson fail in front of the class.
    if (info.isFile() && (!info.isReadable() || !info.isWritable()))
        return Opening::NoAccess;
    QFile file(filePath());
    if (!openPlainFile(file))
        return Opening::Unreadable;
    const std::optional<SavedTurns> saved = parseTurns(file.read(maxTurnsFileBytes + 1));
    if (!saved || file.error() != QFileDevice::NoError)
        return Opening::Unreadable;
    m_loaded = *saved;
    return Opening::Ready;
}

bool RememberedTurns::save(const SavedTurns &saved, const QStringList &names)
{
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = formatTurns(saved, names);
    // The bytes wait in Qt's buffer until the flush, and commit() does not see the flush fail: a
    // full disk would otherwise replace the file with an empty one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
