// The real speech-dispatcher, speaking into nothing: a server of the test's own, with libao's
// null driver for a sound card and every text it receives in its log.
#include "PrivateSpeechServer.h"

#include "ui/SystemSpeech.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSystemSpeech : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chineseNameReachesTheServiceInAChineseVoice();

private:
    PrivateSpeechServer m_server;
};

void TestSystemSpeech::initTestCase()
{
    if (!PrivateSpeechServer::installed())
        QSKIP("speech-dispatcher is not installed: scripts/install-deps.sh installs it");
    QVERIFY(m_server.start());
}

void TestSystemSpeech::chineseNameReachesTheServiceInAChineseVoice()
{
    SystemSpeech speech;
    speech.hasVoice(Speech::Language::Chinese);
    // Reading every voice takes its time, on the speech thread, never the window's.
    QTRY_VERIFY_WITH_TIMEOUT(speech.isStarted(), 30000);
    QVERIFY(speech.hasVoice(Speech::Language::Chinese));
    speech.say(u"陳怡君"_s, Speech::Language::Chinese);
    QTRY_VERIFY_WITH_TIMEOUT(m_server.log().contains(u"|陳怡君|"_s), 10000);
    // Chosen by name: the first voice of the list would be some other language's.
    QVERIFY2(m_server.log().contains(u"SYNTHESIS_VOICE Chinese (Mandarin"_s)
                 || m_server.log().contains(u"SYNTHESIS_VOICE cmn"_s),
             qPrintable(m_server.log().right(2000)));
}

QTEST_GUILESS_MAIN(TestSystemSpeech)
#include "tst_system_speech.moc"
