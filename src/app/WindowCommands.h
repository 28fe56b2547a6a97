#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>

#include <optional>

// Every command of the main window, each with its keys and its right-click menu item.
enum class WindowCommand {
    FullScreen,
    ZoomIn,
    ZoomOut,
    ActualSize,
    ClassList,
    // Several students at once: asks how many, then picks them in one count.
    PickGroup,
    OpenClass,
    // Reading each picked name aloud, on or off for the rest of the run; it has no key.
    ReadAloud,
    // While a group is shown: the arrows choose a member, Delete replaces that member and Esc
    // puts the window back as after a pick. They come before the keys they share.
    SelectLeft,
    SelectRight,
    SelectUp,
    SelectDown,
    ReplaceMember,
    CloseGroup,
    // Enter, and the "next" keys of a presenter remote: Page Down and the Right arrow.
    Pick,
    // The "start the show" key of a presenter remote: it only ever switches full screen on.
    StartShow,
    LeaveFullScreen,
};

// What decides whether a command can act now.
struct WindowState
{
    bool picking = false;
    bool fullScreen = false;
    bool canZoomIn = false;
    bool canZoomOut = false;
    // At least two students are present.
    bool groupPossible = false;
    bool groupShown = false;
};

struct WindowCommandInfo
{
    WindowCommand command;
    const char *objectName;
    // Empty for a command the menu does not list; the menu lists the others in table order.
    QString menuText;
    // The menu draws a separator before this item.
    bool startsMenuGroup;
    // The first is the one the menu shows.
    QList<QKeyCombination> keys;
    // Most keyboards need Shift for plus, and browsers take Ctrl + = as well.
    bool anyShift;
    // A key held down acts again with every repeat; otherwise only when first pressed.
    bool repeats;
    // Zoom and full screen work from the class list too; the keys that pick stay the list's own.
    bool fromClassList;
    // When the command cannot act, its key is still used up, so nothing else acts on it.
    bool keepsKeyWhenIdle;
    bool (*enabled)(const WindowState &state);
};

// In the order of the right-click menu; the commands it does not list come last.
const QList<WindowCommandInfo> &windowCommands();
const WindowCommandInfo &windowCommandInfo(WindowCommand command);

// The first command whose key this is, whatever keypad flag it carries.
std::optional<WindowCommand> windowCommandForKey(QKeyCombination key);

enum class KeyRoute { Window, ClassList };
enum class KeyOutcome { PassedOn, UsedUp, Acts };
struct KeyAnswer
{
    KeyOutcome outcome = KeyOutcome::PassedOn;
    std::optional<WindowCommand> command;
};

// What a key pressed in the window, or in the class list, does now.
KeyAnswer answerKey(QKeyCombination key, bool autoRepeat, const WindowState &state,
                    KeyRoute route = KeyRoute::Window);

// Enter reaches the window through the number field's key press procedure, as typed characters
// do; the field would take the other command keys as cursor movement, so they come first.
bool passesThroughNumberField(QKeyCombination key);
