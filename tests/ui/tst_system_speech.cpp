// The real speech-dispatcher, speaking into nothing: a server of the test's own, with libao's
// null driver for a sound card and every text it receives in its log.
#include "ui/SystemSpeech.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSystemSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void chineseNameReachesTheServiceInAChineseVoice();

private:
    QString log() const;

    QTemporaryDir m_dir;
    QProcess m_server;
};

void TestSystemSpeech::initTestCase()
{
    const QString server = QStandardPaths::findExecutable(u"speech-dispatcher"_s);
    if (server.isEmpty())
        QSKIP("speech-dispatcher is not installed: scripts/install-deps.sh installs it");
    const QString root = m_dir.path();
    QVERIFY(QDir(root).mkpath(u"conf/modules"_s) && QDir(root).mkpath(u"log"_s)
            && QDir(root).mkpath(u"home"_s));
    QVERIFY(QFile::copy(u"/etc/speech-dispatcher/modules/espeak-ng.conf"_s,
                        root + u"/conf/modules/espeak-ng.conf"_s));
    QFile conf(root + u"/conf/speechd.conf"_s);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("AudioOutputMethod \"libao\"\nLogLevel 5\nLogDir \"" + root.toUtf8()
               + "/log\"\nAddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                 "DefaultModule espeak-ng\n");
    conf.close();
    QFile libao(root + u"/home/.libao"_s);
    QVERIFY(libao.open(QIODevice::WriteOnly) && libao.write("default_driver=null\n") > 0);
    libao.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, root + u"/home"_s);
    m_server.setProcessEnvironment(environment);
    const QString socket = root + u"/socket"_s;
    m_server.start(server,
                   {u"-s"_s, u"-t"_s, u"0"_s, u"-C"_s, root + u"/conf"_s, u"-c"_s, u"unix_socket"_s,
                    u"-S"_s, socket, u"-P"_s, root + u"/pid"_s, u"-L"_s, root + u"/log"_s});
    QVERIFY(m_server.waitForStarted());
    QTRY_VERIFY(QFile::exists(socket));
    // The program's client finds the server here instead of starting the user's own.
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + socket.toUtf8());
}

void TestSystemSpeech::cleanupTestCase()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QString TestSystemSpeech::log() const
{
    QFile file(m_dir.filePath(u"log/speech-dispatcher.log"_s));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestSystemSpeech::chineseNameReachesTheServiceInAChineseVoice()
{
    SystemSpeech speech;
    speech.hasVoice(Speech::Language::Chinese);
    // Reading every voice takes its time, on the speech thread, never the window's.
    QTRY_VERIFY_WITH_TIMEOUT(speech.isStarted(), 30000);
    QVERIFY(speech.hasVoice(Speech::Language::Chinese));
    speech.say(u"陳怡君"_s, Speech::Language::Chinese);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(u"|陳怡君|"_s), 10000);
    // Chosen by name: the first voice of the list would be some other language's.
    QVERIFY2(log().contains(u"SYNTHESIS_VOICE Chinese (Mandarin"_s)
                 || log().contains(u"SYNTHESIS_VOICE cmn"_s),
             qPrintable(log().right(2000)));
}

QTEST_GUILESS_MAIN(TestSystemSpeech)
#include "tst_system_speech.moc"
