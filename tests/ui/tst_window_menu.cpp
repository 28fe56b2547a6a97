// The right-click menu: each item does what its command does, the keyboard works it, and the
// hidden field has the focus again after it.
#include "TestProgram.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestWindowMenu : public ShownClassTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itemsShowTheirKeys();
    void itemActs_data();
    void itemActs();
    void keyboardWorksTheMenu();
    void menuKeyInHiddenFieldShowsThisMenu();
    void noOpenClassDuringPick();

private:
    // What the items change, in one line that a failure prints.
    QString effects() const;
    QMenu *menu() const { return m_program->find<QMenu>("windowMenu"); }
    void rightClick(QWidget *widget);

    std::unique_ptr<QSignalSpy> m_classList;
    std::unique_ptr<QSignalSpy> m_openClass;
};

void TestWindowMenu::init()
{
    QVERIFY(startShown({u"王小明"_s, u"李美玲"_s}, 150));
    m_classList = std::make_unique<QSignalSpy>(&m_program->window,
                                               &PickerWindow::classListRequested);
    m_openClass = std::make_unique<QSignalSpy>(&m_program->window,
                                               &PickerWindow::openClassRequested);
}

void TestWindowMenu::cleanup()
{
    m_classList.reset();
    m_openClass.reset();
    stopShown();
}

QString TestWindowMenu::effects() const
{
    const PickerWindow &window = m_program->window;
    return u"zoom %1, full screen %2, class list %3, open class %4, read aloud %5"_s
        .arg(window.zoom())
        .arg(window.isFullScreenView())
        .arg(m_classList->count())
        .arg(m_openClass->count())
        .arg(m_program->controller.nameReader().isOn());
}

void TestWindowMenu::rightClick(QWidget *widget)
{
    const QPoint pos = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    QTRY_VERIFY(menu()->isVisible());
}

// Which key does what is the command table's; the menu shows each item's first key.
void TestWindowMenu::itemsShowTheirKeys()
{
    QStringList items;
    for (QAction *action : menu()->actions()) {
        if (!action->isSeparator())
            items.append(action->objectName() + u' ' + action->text() + u' '
                         + action->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(items,
             (QStringList{u"fullScreenItem Full screen F11"_s, u"zoomInItem Zoom in Ctrl++"_s,
                          u"zoomOutItem Zoom out Ctrl+-"_s, u"actualSizeItem Actual size Ctrl+0"_s,
                          u"classListItem Class list F2"_s, u"pickGroupItem Pick a group… Ctrl+G"_s,
                          u"openClassItem Open class… Ctrl+O"_s,
                          u"readAloudItem Read names aloud "_s}));
}

void TestWindowMenu::itemActs_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("effects");

    // From 150 %: one step either way is 125 or 175.
    QTest::newRow("full screen switches it on")
        << u"fullScreenItem"_s
        << u"zoom 150, full screen 1, class list 0, open class 0, read aloud 0"_s;
    QTest::newRow("zoom in steps up")
        << u"zoomInItem"_s
        << u"zoom 175, full screen 0, class list 0, open class 0, read aloud 0"_s;
    QTest::newRow("zoom out steps down")
        << u"zoomOutItem"_s
        << u"zoom 125, full screen 0, class list 0, open class 0, read aloud 0"_s;
    QTest::newRow("actual size goes to 100 %")
        << u"actualSizeItem"_s
        << u"zoom 100, full screen 0, class list 0, open class 0, read aloud 0"_s;
    QTest::newRow("class list opens it")
        << u"classListItem"_s
        << u"zoom 150, full screen 0, class list 1, open class 0, read aloud 0"_s;
    QTest::newRow("open class asks for one")
        << u"openClassItem"_s
        << u"zoom 150, full screen 0, class list 0, open class 1, read aloud 0"_s;
    QTest::newRow("read names aloud turns reading on for the run")
        << u"readAloudItem"_s
        << u"zoom 150, full screen 0, class list 0, open class 0, read aloud 1"_s;
}

void TestWindowMenu::itemActs()
{
    QFETCH(QString, item);
    QFETCH(QString, effects);

    rightClick(m_program->find("headingLabel"));
    // As a click does it: the menu closes, then its item acts.
    menu()->hide();
    m_program->window.findChild<QAction *>(item)->trigger();
    QCOMPARE(this->effects(), effects);
    // The class list takes the keyboard itself; everything else leaves it with the digits.
    if (item == u"classListItem"_s)
        QTRY_VERIFY(m_program->classList->isActiveWindow());
    else
        QTRY_VERIFY(m_field->hasFocus());
}

void TestWindowMenu::keyboardWorksTheMenu()
{
    rightClick(m_program->find("nameLabel"));
    // Down to the second item, Zoom in, and Enter.
    QTest::keyClick(menu(), Qt::Key_Down);
    QTest::keyClick(menu(), Qt::Key_Down);
    QTest::keyClick(menu(), Qt::Key_Return);
    QTRY_VERIFY(!menu()->isVisible());
    QCOMPARE(effects(), u"zoom 175, full screen 0, class list 0, open class 0, read aloud 0"_s);
    QTRY_VERIFY(m_field->hasFocus());

    // Esc closes it doing nothing; digits typed after reach the hidden field.
    rightClick(m_program->find("pickButton"));
    QTest::keyClick(menu(), Qt::Key_Escape);
    QTRY_VERIFY(!menu()->isVisible());
    QTRY_VERIFY(m_field->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), u"2"_s);
    QCOMPARE(m_field->text(), u"2"_s);
    QCOMPARE(effects(), u"zoom 175, full screen 0, class list 0, open class 0, read aloud 0"_s);
}

void TestWindowMenu::menuKeyInHiddenFieldShowsThisMenu()
{
    // The field's own Cut and Paste would edit a number no one sees.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, m_field->rect().center(),
                            m_field->mapToGlobal(m_field->rect().center()));
    QApplication::sendEvent(m_field, &event);
    QTRY_VERIFY(menu()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), menu());
    // Opened over the picture, not below it where the field lies.
    QVERIFY(m_program->window.frameGeometry().contains(menu()->pos()));
    menu()->hide();
    QTRY_VERIFY(m_field->hasFocus());
}

void TestWindowMenu::noOpenClassDuringPick()
{
    QTest::keyClick(m_field, Qt::Key_Return);
    QVERIFY(m_program->window.isPicking());
    rightClick(m_program->find("numberLabel"));
    QVERIFY(!m_program->window.findChild<QAction *>(u"openClassItem"_s)->isEnabled());
    menu()->hide();
}

QTEST_MAIN(TestWindowMenu)
#include "tst_window_menu.moc"
