#pragma once

#include <QFile>
#include <QString>

// Another program's hold on a file that keeps this one from writing it, for as long as this
// lives. On Windows a handle open for reading and writing that shares only what sharing says, as
// Excel holds a workbook it shows; where programs cannot hold each other off, the file made
// read-only, which some users (root) write all the same: isHeld says whether it holds.
class HeldFile
{
public:
    enum Sharing { SharesNothing, SharesReading };

    HeldFile(const QString &path, Sharing sharing);
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool isHeld() const { return m_held; }

private:
    QString m_path;
    bool m_held = false;
    quintptr m_handle = 0;            // Windows
    QFile::Permissions m_permissions; // elsewhere
};
