#include "HeldFile.h"

// Makes the file owner-read-only, and counts it as held only if opening it for appending then
// fails.
HeldFile::HeldFile(const QString &path, Sharing) : m_path(path)
{
    m_permissions = QFile::permissions(path);
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser))
        return;
    QFile probe(path);
    m_held = !probe.open(QIODevice::Append);
}

HeldFile::~HeldFile()
{
    QFile::setPermissions(m_path, m_permissions);
}
