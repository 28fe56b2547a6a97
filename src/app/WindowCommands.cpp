#include "WindowCommands.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool always(const WindowState &)
{
    return true;
}

bool notPicking(const WindowState &state)
{
    return !state.picking;
}

bool groupPickable(const WindowState &state)
{
    return !state.picking && state.groupPossible;
}

bool groupShown(const WindowState &state)
{
    return state.groupShown;
}

bool groupSettled(const WindowState &state)
{
    return state.groupShown && !state.picking;
}

bool inFullScreen(const WindowState &state)
{
    return state.fullScreen;
}

// In full screen the picture already fills the screen.
bool notFullScreen(const WindowState &state)
{
    return !state.fullScreen;
}

bool zoomsIn(const WindowState &state)
{
    return !state.fullScreen && state.canZoomIn;
}

bool zoomsOut(const WindowState &state)
{
    return !state.fullScreen && state.canZoomOut;
}

constexpr auto ctrl = Qt::ControlModifier;

QList<WindowCommandInfo> makeTable()
{
    using C = WindowCommand;
    return {
        // command, object name, menu text, separator before, keys, any Shift, repeats,
        // from the class list, keeps its key when it cannot act, enabled
        {C::FullScreen,
         "fullScreenItem",
         u"Full screen"_s,
         false,
         {Qt::Key_F11},
         false,
         false,
         true,
         true,
         always},
        {C::ZoomIn,
         "zoomInItem",
         u"Zoom in"_s,
         true,
         {ctrl | Qt::Key_Plus, ctrl | Qt::Key_Equal},
         true,
         true,
         true,
         false,
         zoomsIn},
        {C::ZoomOut,
         "zoomOutItem",
         u"Zoom out"_s,
         false,
         {ctrl | Qt::Key_Minus},
         true,
         true,
         true,
         false,
         zoomsOut},
        {C::ActualSize,
         "actualSizeItem",
         u"Actual size"_s,
         false,
         {ctrl | Qt::Key_0},
         true,
         true,
         true,
         false,
         notFullScreen},
        // A key held down would open and close the list in turn.
        {C::ClassList,
         "classListItem",
         u"Class list"_s,
         true,
         {Qt::Key_F2},
         false,
         false,
         false,
         true,
         always},
        {C::PickGroup,
         "pickGroupItem",
         u"Pick a group…"_s,
         false,
         {ctrl | Qt::Key_G},
         false,
         false,
         false,
         true,
         groupPickable},
        // The class must not change under a running pick.
        {C::OpenClass,
         "openClassItem",
         u"Open class…"_s,
         false,
         {ctrl | Qt::Key_O},
         false,
         true,
         false,
         true,
         notPicking},
        {C::ReadAloud,
         "readAloudItem",
         u"Read names aloud"_s,
         true,
         {},
         false,
         false,
         false,
         false,
         always},
        {C::SelectLeft,
         "selectLeftAction",
         {},
         false,
         {Qt::Key_Left},
         false,
         true,
         false,
         false,
         groupShown},
        {C::SelectRight,
         "selectRightAction",
         {},
         false,
         {Qt::Key_Right},
         false,
         true,
         false,
         false,
         groupShown},
        {C::SelectUp, "selectUpAction", {}, false, {Qt::Key_Up}, false, true, false, false, groupShown},
        {C::SelectDown,
         "selectDownAction",
         {},
         false,
         {Qt::Key_Down},
         false,
         true,
         false,
         false,
         groupShown},
        {C::ReplaceMember,
         "replaceMemberAction",
         {},
         false,
         {Qt::Key_Delete},
         false,
         false,
         false,
         false,
         groupSettled},
        {C::CloseGroup,
         "closeGroupAction",
         {},
         false,
         {Qt::Key_Escape},
         false,
         false,
         false,
         false,
         groupShown},
        // Only while the button can be pressed, so Enter during a pick is ignored.
        {C::Pick,
         "pickAction",
         {},
         false,
         {Qt::Key_Return, Qt::Key_Enter, Qt::Key_PageDown, Qt::Key_Right},
         false,
         true,
         false,
         true,
         notPicking},
        {C::StartShow, "startShowAction", {}, false, {Qt::Key_F5}, false, true, true, true, always},
        {C::LeaveFullScreen,
         "leaveFullScreenAction",
         {},
         false,
         {Qt::Key_Escape},
         false,
         true,
         true,
         false,
         inFullScreen},
    };
}

bool matches(const WindowCommandInfo &info, QKeyCombination key)
{
    // The keypad sends Enter, digits and arrows with a flag of its own.
    Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::KeypadModifier;
    if (info.anyShift)
        modifiers &= ~Qt::ShiftModifier;
    const QKeyCombination plain(modifiers, key.key());
    return std::ranges::find(info.keys, plain) != info.keys.end();
}

} // namespace

const QList<WindowCommandInfo> &windowCommands()
{
    static const QList<WindowCommandInfo> table = makeTable();
    return table;
}

const WindowCommandInfo &windowCommandInfo(WindowCommand command)
{
    return *std::ranges::find(windowCommands(), command, &WindowCommandInfo::command);
}

std::optional<WindowCommand> windowCommandForKey(QKeyCombination key)
{
    const auto &table = windowCommands();
    const auto found = std::ranges::find_if(table, [key](const WindowCommandInfo &info) {
        return matches(info, key);
    });
    if (found == table.end())
        return std::nullopt;
    return found->command;
}

KeyAnswer answerKey(QKeyCombination key, bool autoRepeat, const WindowState &state, KeyRoute route)
{
    // Of the commands that share a key, the first that can act has it: Esc closes a group on
    // show before it leaves full screen. Where none can, the key is used up if one keeps it.
    bool keeps = false;
    for (const WindowCommandInfo &info : windowCommands()) {
        if (!matches(info, key) || (route == KeyRoute::ClassList && !info.fromClassList))
            continue;
        if (!info.enabled(state)) {
            keeps = keeps || info.keepsKeyWhenIdle;
            continue;
        }
        if (autoRepeat && !info.repeats)
            return {KeyOutcome::UsedUp, {}};
        return {KeyOutcome::Acts, info.command};
    }
    return {keeps ? KeyOutcome::UsedUp : KeyOutcome::PassedOn, {}};
}

bool passesThroughNumberField(QKeyCombination key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}
