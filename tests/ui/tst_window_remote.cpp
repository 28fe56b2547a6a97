// A presenter remote in the teacher's hand: its "next" keys pick as Enter does, F5 starts the
// show.
#include "TestProgram.h"

#include "pick/Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    void nextKeyPicks_data();
    void nextKeyPicks();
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

void TestRemote::nextKeyPicks_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("duringPick");

    const QKeyCombination pageDown(Qt::Key_PageDown);
    const QKeyCombination right(Qt::Key_Right);
    QTest::newRow("Page Down picks") << pageDown << QString() << false;
    QTest::newRow("Right, which the field would take as a cursor move, picks")
        << right << QString() << false;
    QTest::newRow("Page Down with typed digits stops on them") << pageDown << u"4"_s << false;
    QTest::newRow("Right with typed digits stops on them, the digits kept")
        << right << u"3"_s << false;
    QTest::newRow("Right during a pick starts no second one") << right << QString() << true;
}

void TestRemote::nextKeyPicks()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, typed);
    QFETCH(bool, duringPick);

    QTest::keyClicks(m_field, typed);
    if (duringPick)
        QTest::keyClick(m_field, Qt::Key_Return);
    QTest::keyClick(m_field, key.key(), key.keyboardModifiers());
    QVERIFY(!m_button->isVisible());
    QCOMPARE(shown("headingLabel"), Texts::luckyNumber());
    if (duringPick)
        QTest::keyClick(m_field, key.key(), key.keyboardModifiers());
    QTRY_VERIFY_WITH_TIMEOUT(pickShown(*m_program), pickTimeoutMs);
    const PickState &state = m_program->controller.state();
    if (typed.isEmpty()) {
        QCOMPARE(state.history.count, 1);
    } else {
        // Designated: the typed number, kept out of the history, the field cleared.
        QCOMPARE(shown("numberLabel"), typed);
        QCOMPARE(state.history.count, 0);
    }
    QCOMPARE(m_field->text(), QString());
    QCOMPARE(shown("nameLabel"), names[shown("numberLabel").toInt() - 1]);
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
