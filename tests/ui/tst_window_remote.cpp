// A presenter remote in the teacher's hand: its "next" keys pick as Enter does, F5 starts the
// show.
#include "TestProgram.h"

#include "pick/Texts.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList names{u"王小明"_s, u"李美玲"_s, u"陳志豪"_s, u"林雅婷"_s, u"張家豪"_s};

} // namespace

class TestRemote : public ShownClassTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nextKeyPicksTypedNumber();
    void f5StartsTheShow();
};

void TestRemote::init()
{
    QVERIFY(startShown(names));
}

void TestRemote::cleanup()
{
    stopShown();
}

// Which keys pick, and when, is the command table's; Right is also a key the field would take.
void TestRemote::nextKeyPicksTypedNumber()
{
    QTest::keyClicks(m_field, u"3"_s);
    QTest::keyClick(m_field, Qt::Key_Right);
    QVERIFY(!m_button->isVisible());
    QCOMPARE(shown("headingLabel"), Texts::luckyNumber());
    QTRY_VERIFY_WITH_TIMEOUT(pickShown(*m_program), pickTimeoutMs);
    // Designated: the typed number, kept out of the history, the field cleared.
    QCOMPARE(shown("numberLabel"), u"3"_s);
    QCOMPARE(shown("nameLabel"), names[2]);
    QCOMPARE(m_program->controller.state().history.count, 0);
    QCOMPARE(m_field->text(), QString());
    QVERIFY(m_field->hasFocus());
}

void TestRemote::f5StartsTheShow()
{
    PickerWindow &window = m_program->window;
    QTest::keyClick(m_field, Qt::Key_F5);
    QVERIFY(window.isFullScreenView());
    // Pressed again it stays: a remote's F5 is "start", never "stop".
    QTest::keyClick(m_field, Qt::Key_F5);
    QVERIFY(window.isFullScreenView());
    QTest::keyClick(m_field, Qt::Key_Escape);
    QVERIFY(!window.isFullScreenView());
    QVERIFY(m_field->hasFocus());
}

QTEST_MAIN(TestRemote)
#include "tst_window_remote.moc"
