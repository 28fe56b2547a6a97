// The window's command table without a window: which key does what, in which state, from the
// window and from the class list.
#include "app/WindowCommands.h"

#include <QTest>

namespace {

// Both modifiers combine with a key by | into the QKeyCombination that a row passes on.
constexpr auto ctrl = Qt::ControlModifier;
constexpr auto keypad = Qt::KeypadModifier;
// Fields not named in these states keep their defaults, so each state sets only the flags that its
// rows rely on.
const WindowState idle{.canZoomIn = true, .canZoomOut = true, .groupPossible = true};
// Differs from idle only in lacking groupPossible, so that flag alone makes Ctrl + G used up.
const WindowState onePresent{.canZoomIn = true, .canZoomOut = true};
const WindowState group{.canZoomIn = true, .canZoomOut = true, .groupShown = true};
// A group still flashing: picking and groupShown are both set, and neither zoom direction is
// allowed.
const WindowState groupFlashing{.picking = true, .groupShown = true};
const WindowState groupFullScreen{.fullScreen = true, .groupShown = true};
const WindowState picking{.picking = true, .canZoomIn = true, .canZoomOut = true};
// Zoom is allowed here, so a zoom key passed on in this state is passed on for the full screen,
// not for a zoom limit.
const WindowState fullScreen{.fullScreen = true, .canZoomIn = true, .canZoomOut = true};
// largest allows only zooming out and smallest only zooming in, to reach both ends of the zoom.
const WindowState largest{.canZoomOut = true};
const WindowState smallest{.canZoomIn = true};

} // namespace

// A single table-driven slot: each row gives a state, a key, its repeat flag and route, and the
// outcome and command answerKey must give.
class TestWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void keyAnswers_data();
    void keyAnswers();
};

void TestWindowCommands::keyAnswers_data()
{
    QTest::addColumn<WindowState>("state");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<KeyRoute>("route");
    QTest::addColumn<KeyOutcome>("outcome");
    QTest::addColumn<int>("command"); // -1: none

    // Trailing defaults let most rows give only a name, state, key and outcome; the values are
    // streamed in the order of the columns, not of the parameters.
    const auto row = [](const char *name, WindowState state, QKeyCombination key,
                        KeyOutcome outcome, int command = -1, bool autoRepeat = false,
                        KeyRoute route = KeyRoute::Window) {
        QTest::newRow(name) << state << key << autoRepeat << route << outcome << command;
    };
    using O = KeyOutcome;
    // Commands go into an int column so that -1 can stand for none.
    constexpr int pick = int(WindowCommand::Pick);
    row("Enter picks", idle, Qt::Key_Return, O::Acts, pick);
    row("keypad Enter picks", idle, keypad | Qt::Key_Enter, O::Acts, pick);
    row("a remote's Page Down picks", idle, Qt::Key_PageDown, O::Acts, pick);
    row("a remote's Right picks", idle, Qt::Key_Right, O::Acts, pick);
    row("keypad Right with Num Lock off picks", idle, keypad | Qt::Key_Right, O::Acts, pick);
    row("keypad Page Down with Num Lock off picks", idle, keypad | Qt::Key_PageDown, O::Acts, pick);
    // The same key that picks in idle only uses up the press while a pick runs, so a second pick
    // cannot start.
    row("Page Down during a pick is used up: no second pick", picking, Qt::Key_PageDown, O::UsedUp);
    row("Shift + Right is no remote key", idle, Qt::ShiftModifier | Qt::Key_Right, O::PassedOn);
    row("Enter during a pick is used up, not typed", picking, Qt::Key_Return, O::UsedUp);
    row("Shift + Enter is no pick key", idle, Qt::ShiftModifier | Qt::Key_Return, O::PassedOn);
    row("Ctrl + O during a pick is used up: the class must not change", picking, ctrl | Qt::Key_O,
        O::UsedUp);
    row("Ctrl + O asks for another class", idle, ctrl | Qt::Key_O, O::Acts,
        int(WindowCommand::OpenClass));
    row("F2 opens the class list", idle, Qt::Key_F2, O::Acts, int(WindowCommand::ClassList));
    row("F11 switches full screen", idle, Qt::Key_F11, O::Acts, int(WindowCommand::FullScreen));
    // These two rows set autoRepeat: a repeated press is used up and gives no command, while the
    // first press acts.
    row("F2 held down would open and close the list in turn", idle, Qt::Key_F2, O::UsedUp, -1, true);
    row("F11 held down switches the projector once, not to and fro", idle, Qt::Key_F11, O::UsedUp,
        -1, true);
    // Esc depends on full screen alone: passed on outside it, leaving it inside.
    row("Esc outside full screen goes on to the window", idle, Qt::Key_Escape, O::PassedOn);
    row("Esc leaves full screen", fullScreen, Qt::Key_Escape, O::Acts,
        int(WindowCommand::LeaveFullScreen));
    // A remote's F5 starts the show; pressed again it must not drop back to the small window.
    row("F5 in full screen is no second F11", fullScreen, Qt::Key_F5, O::Acts,
        int(WindowCommand::StartShow));
    row("Ctrl + plus in full screen goes on to the window", fullScreen, ctrl | Qt::Key_Plus,
        O::PassedOn);
    // Shift is accepted with Ctrl + plus, since plus is typed with Shift on many layouts, while
    // Ctrl + Shift + O below is passed on.
    row("Ctrl + plus typed with Shift zooms in", idle, ctrl | Qt::ShiftModifier | Qt::Key_Plus,
        O::Acts, int(WindowCommand::ZoomIn));
    row("Ctrl + = zooms in, as in browsers", idle, ctrl | Qt::Key_Equal, O::Acts,
        int(WindowCommand::ZoomIn));
    row("Ctrl + keypad plus, which the field would type, zooms in", idle,
        ctrl | keypad | Qt::Key_Plus, O::Acts, int(WindowCommand::ZoomIn));
    row("Ctrl + plus at the largest zoom goes on to the window", largest, ctrl | Qt::Key_Plus,
        O::PassedOn);
    row("Ctrl + minus at the smallest zoom goes on to the window", smallest, ctrl | Qt::Key_Minus,
        O::PassedOn);
    row("Ctrl + keypad minus zooms out", idle, ctrl | keypad | Qt::Key_Minus, O::Acts,
        int(WindowCommand::ZoomOut));
    row("Ctrl + Alt + plus is no zoom key", idle, ctrl | Qt::AltModifier | Qt::Key_Plus,
        O::PassedOn);
    row("Ctrl + Shift + O is no command", idle, ctrl | Qt::ShiftModifier | Qt::Key_O, O::PassedOn);
    row("Ctrl + G asks for a group", idle, ctrl | Qt::Key_G, O::Acts, int(WindowCommand::PickGroup));
    row("Ctrl + G with one student present is used up", onePresent, ctrl | Qt::Key_G, O::UsedUp);
    row("Ctrl + G during a pick is used up", picking, ctrl | Qt::Key_G, O::UsedUp);
    // In the group state groupPossible is not set, and Right selects a member while Page Down
    // still picks.
    row("with a group on show Right chooses a member, not a pick", group, Qt::Key_Right, O::Acts,
        int(WindowCommand::SelectRight));
    row("with a group on show a remote's Page Down picks again", group, Qt::Key_PageDown, O::Acts,
        pick);
    row("Delete replaces the chosen member", group, Qt::Key_Delete, O::Acts,
        int(WindowCommand::ReplaceMember));
    // Delete replaces a member only once the group has stopped flashing.
    row("Delete while the group still flashes goes on to the window", groupFlashing, Qt::Key_Delete,
        O::PassedOn);
    // With a group shown in full screen, Esc closes the group first; leaving full screen then
    // needs a second Esc.
    row("Esc in full screen closes the group before it leaves full screen", groupFullScreen,
        Qt::Key_Escape, O::Acts, int(WindowCommand::CloseGroup));
    // Rows with route ClassList give the last two arguments; only Ctrl + 0 acts from there, while
    // the list keeps Enter and Ctrl + O.
    row("from the class list Ctrl + 0 shows the actual size", idle, ctrl | Qt::Key_0, O::Acts,
        int(WindowCommand::ActualSize), false, KeyRoute::ClassList);
    row("from the class list Enter stays the list's own", idle, Qt::Key_Return, O::PassedOn, -1,
        false, KeyRoute::ClassList);
    row("from the class list Ctrl + O stays the list's own", idle, ctrl | Qt::Key_O, O::PassedOn,
        -1, false, KeyRoute::ClassList);
}

void TestWindowCommands::keyAnswers()
{
    QFETCH(WindowState, state);
    QFETCH(QKeyCombination, key);
    QFETCH(bool, autoRepeat);
    QFETCH(KeyRoute, route);
    QFETCH(KeyOutcome, outcome);
    QFETCH(int, command);

    const KeyAnswer answer = answerKey(key, autoRepeat, state, route);
    QCOMPARE(answer.outcome, outcome);
    // An empty command becomes -1, so a row that expects no command fails if any command comes
    // back.
    QCOMPARE(answer.command ? int(*answer.command) : -1, command);
}

QTEST_GUILESS_MAIN(TestWindowCommands)
#include "tst_window_commands.moc"
