/*
 * Builds a private speech-dispatcher inside a temporary directory: its own configuration, log
 * folder and home. It then starts the server on a Unix socket and points the program's client at
 * that socket through the environment. The log lets a test see what was spoken, and the destructor
 * stops the server.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

// A speech-dispatcher of the caller's own, speaking into libao's null driver, with every text it
// receives in its log; the user's own would write into $HOME and need a sound card. Sets
// SPEECHD_ADDRESS, so the program's client finds it.
class PrivateSpeechServer
{
public:
    // Lets a test skip when no server program is found on the path.
    static bool installed() { return !QStandardPaths::findExecutable(program()).isEmpty(); }

    // False when the server did not start.
    bool start()
    {
        const QString root = m_dir.path();
        // Copies the system's espeak-ng module configuration. It also writes a config with libao
        // output, log level 5 and the private log folder, plus a .libao in the private home that
        // selects the null driver. Any failed step returns false.
        if (!QDir(root).mkpath(QStringLiteral("conf/modules"))
            || !QDir(root).mkpath(QStringLiteral("log"))
            || !QDir(root).mkpath(QStringLiteral("home"))
            || !QFile::copy(QStringLiteral("/etc/speech-dispatcher/modules/espeak-ng.conf"),
                            root + QStringLiteral("/conf/modules/espeak-ng.conf"))
            || !write(root + QStringLiteral("/conf/speechd.conf"),
                      "AudioOutputMethod \"libao\"\nLogLevel 5\nLogDir \"" + root.toUtf8()
                          + "/log\"\nAddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                            "DefaultModule espeak-ng\n")
            || !write(root + QStringLiteral("/home/.libao"), "default_driver=null\n"))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME points at the private home, so libao reads the null-driver setting from there.
        environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        m_server.setProcessEnvironment(environment);
        const QString socket = root + QStringLiteral("/socket");
        m_server.start(QStandardPaths::findExecutable(program()),
                       {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"),
                        QStringLiteral("-C"), root + QStringLiteral("/conf"), QStringLiteral("-c"),
                        QStringLiteral("unix_socket"), QStringLiteral("-S"), socket,
                        QStringLiteral("-P"), root + QStringLiteral("/pid"), QStringLiteral("-L"),
                        root + QStringLiteral("/log")});
        if (!m_server.waitForStarted())
            return false;
        // Polls for the socket up to 100 times at 50 ms, about five seconds in all.
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
            QThread::msleep(50);
        // Set even when the socket never appeared; the return value reports whether it did.
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket.toUtf8());
        return QFile::exists(socket);
    }

    ~PrivateSpeechServer()
    {
        // Terminates the server and waits, so it does not outlive the test.
        m_server.terminate();
        m_server.waitForFinished();
    }

    QString logPath() const { return m_dir.filePath(QStringLiteral("log/speech-dispatcher.log")); }
    QString log() const
    {
        QFile file(logPath());
        // An unreadable or absent log gives an empty string.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    static QString program() { return QStringLiteral("speech-dispatcher"); }
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    QProcess m_server;
};
