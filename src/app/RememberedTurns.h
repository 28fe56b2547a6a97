#pragma once

#include "files/TurnsFile.h"

#include <QLockFile>
#include <QString>
#include <QTimer>

// The turns file of one class folder, held for the run. The folder is locked while the class is
// open, so two windows never overwrite each other's turns.
class RememberedTurns
{
public:
    enum class Opening {
        Ready,
        AlreadyOpen,
        FolderNotWritable,
        Unreadable,   // not a turns file: deleting it starts a new round
        NoAccess,     // there, but this user may not read or write it
        DanglingLink, // a link to a file that is not there
    };

    // folder is the class folder, where rand.ini is.
    explicit RememberedTurns(const QString &folder);

    // Locks the folder, makes sure the file can be written there and reads it; an absent file is
    // an empty round.
    Opening open();
    const SavedTurns &loaded() const { return m_loaded; }
    // Replaces the file in one step, so a failure, a full disk or a power cut leaves the last
    // good state.
    bool save(const SavedTurns &saved, const QStringList &names);

    QString folder() const { return m_folder; }
    QString filePath() const;
    QString lockPath() const;
    // The computer whose window holds the class, once open() has found it open; empty when it
    // is this one.
    QString holderHost() const { return m_holderHost; }

private:
    bool lock();
    Opening read();

    QString m_folder; // before m_lock, whose path is made from it
    QLockFile m_lock;
    // Keeps the lock fresh, so that on a shared folder another computer can tell a window that
    // is open from one that went with a power cut.
    QTimer m_refresh;
    QString m_holderHost;
    SavedTurns m_loaded;
};
