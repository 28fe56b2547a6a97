/*
 * Runs each window event through dispatch, which returns at once after the program has ended and
 * otherwise runs the event's body under runHandled with the procedure's report name. Loading
 * replaces the open class, resets the count and history, and opens kept turns and the pick history
 * only when the class remembers them. Each pick is passed to listeners that save turns, record
 * history and read names aloud. end() sets the ended flag, stops speech and disables every timer;
 * endWithReport and unload both go through it.
 */
#include "PickController.h"

#include "app/StartChecks.h"
#include "pick/NumberKeys.h"
#include "pick/ReportNames.h"
#include "pick/Texts.h"

PickController::PickController(View &view, UniformSource &source, ErrorDialog &dialog,
                               Desktop &desktop, Speech &speech)
    : m_view(view),
      m_dialog(dialog),
      m_desktop(desktop),
      m_pick(m_state, view, source, *this),
      m_reader(speech)
{
    // A turn is kept the moment the class sees the name, before anything else hears of it.
    m_pick.addPickListener([this](const PickedStudents &) { m_turns.save(); });
    m_pick.addPickListener([this](const PickedStudents &picked) { m_pickHistory.record(picked); });
    m_pick.addPickListener(
        [this](const PickedStudents &picked) { m_reader.studentsPicked(picked); });
}

template<typename Body>
void PickController::dispatch(QStringView reportName, Body &&body)
{
    if (m_ended)
        return;
    try {
        // The last net: a failure that no procedure on the way reported is reported here, in
        // the event procedure's name, instead of unwinding into the event loop.
        runHandled(*this, reportName, std::forward<Body>(body));
    } catch (const ProgramEnded &) {
        // The report has been shown and the end requested; nothing more runs.
    }
}

void PickController::endWithReport(const QString &message)
{
    // Stop every timer first, so that no tick can raise a second dialog behind this one.
    end();
    m_dialog.showError(errorDialogTitle(), errorDialogText(message));
    m_dialog.endProgram(1);
}

void PickController::initialize()
{
    dispatch(reportName(Procedure::Initialize), [this] { m_desktop.initialiseControls(); });
}

void PickController::load(const QString &settingsPath)
{
    dispatch(reportName(Procedure::Load), [&] {
        // Assigning a fresh OpenClass drops the previous class's kept turns along with its
        // settings.
        m_class = OpenClass(settingsPath);
        readClassSettings(m_class, m_state, *this);
        // The count restarts and the history empties on every load, whether or not the class
        // remembers turns.
        m_state.currentNumber = 0;
        m_state.history = {};
        if (m_class.settings().remember) {
            m_turns.open();
            m_pickHistory.open(m_class.folder());
        }
        // setOn stops any speech when reading was on and the new class turns it off.
        m_reader.setOn(m_class.settings().speak);
    });
}

void PickController::refuseStart(const QString &message)
{
    // An empty report name; dispatch still ignores a refusal that comes after the program has
    // ended.
    dispatch({}, [&] { reportError(message); });
}

void PickController::unload()
{
    end();
}

void PickController::end()
{
    m_ended = true;
    m_reader.stop();
    for (TimerId timer : allTimers)
        m_view.setTimerEnabled(timer, false);
}

void PickController::pickButtonClicked()
{
    dispatch(reportName(Procedure::PickButtonClick), [this] {
        m_reader.stop();
        m_pick.start();
    });
}

void PickController::pickGroup(int size)
{
    // Checked before dispatch, so a rejected size leaves m_groupSize unchanged: with 27 present,
    // sizes 2 to 27 pass and 28 returns at once.
    if (picking() || size < 2 || size > presentCount())
        return;
    m_groupSize = size;
    dispatch(reportName(Procedure::GroupPick), [this] {
        m_reader.stop();
        m_pick.start(m_groupSize);
    });
}

bool PickController::replaceGroupMember(int index)
{
    bool replaced = false;
    dispatch(reportName(Procedure::GroupMemberReplace), [&] {
        m_reader.stop();
        replaced = m_pick.replaceGroupMember(index);
    });
    // The body may have set replaced before a failure ended the program, so an ended run always
    // answers false.
    return replaced && !m_ended;
}

void PickController::closeGroup()
{
    dispatch(reportName(Procedure::GroupMemberReplace), [this] { m_pick.closeGroup(); });
}

int PickController::presentCount() const
{
    // Class size less those marked absent, e.g. 30 in the class with 3 absent gives 27.
    return m_state.classSize.value() - int(m_state.absent.size());
}

void PickController::timerTicked(TimerId timer)
{
    switch (timer) {
    case TimerId::Count:
        dispatch(reportName(Procedure::CountTimer), [this] { m_pick.countTick(); });
        break;
    case TimerId::Flash:
        dispatch(reportName(Procedure::FlashTimer), [this] { m_pick.flashTick(); });
        break;
    case TimerId::Slide:
        dispatch(reportName(Procedure::SlideTimer), [this] { m_pick.slideTick(); });
        break;
    }
}

void PickController::chosenNumberKeyPressed(Int16 &keyCode)
{
    dispatch(reportName(Procedure::NumberKeyPress), [&] { filterNumberKey(keyCode); });
    // Nothing typed is kept once the program has ended.
    if (m_ended)
        keyCode = 0;
}

void PickController::webLinkClicked()
{
    dispatch(reportName(Procedure::WebLinkClick),
             [this] { m_desktop.openAddress(Texts::webAddress()); });
}

void PickController::creditDoubleClicked()
{
    dispatch(reportName(Procedure::CreditDoubleClick),
             [this] { m_desktop.showAbout(Texts::aboutName(), Texts::aboutExtra()); });
}

QList<ClassListEntry> PickController::classList() const
{
    return m_classList.entries();
}

std::optional<AbsentToggle> PickController::toggleAbsent(int number)
{
    std::optional<AbsentToggle> result;
    // A number outside the class returns empty before dispatch, so it is never reported as a
    // failure.
    if (!m_classList.holds(number))
        return result;
    dispatch(reportName(Procedure::AbsentToggle),
             [&] { result = m_classList.toggleAbsent(qint16(number)); });
    // As in replaceGroupMember, a result set before the program ended is not returned.
    return m_ended ? std::nullopt : result;
}

void PickController::startNewRound()
{
    dispatch(reportName(Procedure::NewRoundClick), [this] { m_classList.startNewRound(); });
}
