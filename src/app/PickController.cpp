#include "PickController.h"

#include "errors/Messages.h"
#include "files/Paths.h"
#include "files/Roster.h"
#include "files/Workbook.h"
#include "pick/NumberKeys.h"
#include "pick/ReportNames.h"
#include "pick/Texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The roster's names for the list and the turns file, which show numbers alone rather than fail
// when the roster cannot be read.
QStringList namesOrNone(const PickState &state)
{
    try {
        return rosterNames(state.rosterPath, state.classSize.value(), state.rosterSheet);
    } catch (const RuntimeError &) {
        return {};
    } catch (const FileProblem &) {
        return {};
    }
}

} // namespace

PickController::PickController(View &view, UniformSource &source, ErrorDialog &dialog,
                               Desktop &desktop)
    : m_view(view), m_dialog(dialog), m_desktop(desktop), m_pick(m_state, view, source, *this)
{
    m_pick.setTurnsChanged([this] { saveTurns(); });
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
        const std::optional<ClassSettings> settings = readSettings(settingsPath);
        if (!settings)
            reportError(Messages::settingsMissing(settingsFileName()));
        m_state.rosterPath = settings->rosterPath;
        m_state.rosterSheet = settings->sheet;
        m_state.classSize = settings->classSize;
        if (!fileExists(m_state.rosterPath))
            reportError(Messages::rosterMissing(m_state.rosterPath));
        // A negative class size would overflow at the first pick: refuse it here too.
        if (m_state.classSize <= 0)
            reportError(Messages::classSizeMissing());
        // A text roster fails line by line at a pick; a workbook that cannot be read at all is
        // better refused before the class starts.
        if (isWorkbookRoster(m_state.rosterPath)) {
            try {
                readWorkbook(m_state.rosterPath, m_state.rosterSheet);
            } catch (const WorkbookError &error) {
                reportError(error.message());
            }
        }
        m_state.currentNumber = 0;
        m_state.history = {};
        if (settings->remember)
            openRememberedTurns(settingsPath);
    });
}

void PickController::openRememberedTurns(const QString &settingsPath)
{
    m_turns = std::make_unique<RememberedTurns>(QFileInfo(settingsPath).absolutePath());
    switch (m_turns->open()) {
    case RememberedTurns::Opening::Ready:
        break;
    case RememberedTurns::Opening::AlreadyOpen:
        reportError(Messages::classOpenElsewhere(m_turns->holderHost(), m_turns->lockPath()));
    case RememberedTurns::Opening::FolderNotWritable:
        reportError(Messages::classFolderNotWritable(m_turns->folder()));
    case RememberedTurns::Opening::Unreadable:
        reportError(Messages::turnsUnreadable(m_turns->filePath()));
    case RememberedTurns::Opening::NoAccess:
        reportError(Messages::turnsNoAccess(m_turns->filePath()));
    case RememberedTurns::Opening::DanglingLink:
        reportError(
            Messages::turnsLinkDangling(m_turns->filePath(),
                                        QDir::toNativeSeparators(
                                            QFileInfo(m_turns->filePath()).symLinkTarget())));
    }

    const SavedTurns &saved = m_turns->loaded();
    const qint16 classSize = m_state.classSize.value();
    RoundHistory &history = m_state.history;
    // A number above the class is left out while the class is smaller (a student who left, or
    // a typo in the class size), but stays in the file.
    m_outsideClass = {};
    for (qint16 number : saved.turns) {
        if (number > classSize) {
            m_outsideClass.turns.append(number);
        } else {
            history.numbers[history.count] = number;
            history.count += 1;
        }
    }
    // Absent marks are for the day they were made.
    if (saved.absentDate != m_today())
        return;
    for (qint16 number : saved.absent) {
        if (number > classSize)
            m_outsideClass.absent.append(number);
        else
            m_state.absent.insert(number);
    }
    // A class made smaller may leave nobody present; then nobody is absent.
    if (m_state.absent.size() >= classSize)
        m_state.absent.clear();
    m_absentDate = saved.absentDate;
}

void PickController::saveTurns()
{
    if (!m_turns)
        return;
    SavedTurns saved;
    saved.turns = m_outsideClass.turns;
    // A turn counts once the class has seen the name.
    const qint16 shown = m_state.history.count.value() - (m_pick.turnUnshown() ? 1 : 0);
    for (qint16 i = 0; i < shown; ++i)
        saved.turns.append(m_state.history.numbers[i].value());
    // The numbers outside the class are the oldest; the file holds one round at most.
    if (saved.turns.size() > maxTurnsInRound)
        saved.turns.remove(0, saved.turns.size() - maxTurnsInRound);
    saved.absent = m_state.absent.values() + m_outsideClass.absent;
    if (!saved.absent.isEmpty()) {
        saved.absentDate = m_absentDate;
        std::sort(saved.absent.begin(), saved.absent.end());
    }
    if (!m_turns->save(saved, namesOrNone(m_state)))
        reportError(Messages::turnsNotSaved(m_turns->filePath()));
}

void PickController::refuseStart(const QString &message)
{
    dispatch({}, [&] { reportError(message); });
}

void PickController::unload()
{
    end();
}

void PickController::end()
{
    m_ended = true;
    for (TimerId timer : allTimers)
        m_view.setTimerEnabled(timer, false);
}

void PickController::pickButtonClicked()
{
    dispatch(reportName(Procedure::PickButtonClick), [this] { m_pick.start(); });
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
    const QStringList names = namesOrNone(m_state);
    QList<ClassListEntry> entries;
    for (int number = 1; number <= m_state.classSize.value(); ++number)
        entries.append(
            {qint16(number), names.value(number - 1), turnStatus(m_state, qint16(number))});
    return entries;
}

std::optional<AbsentToggle> PickController::toggleAbsent(int number)
{
    std::optional<AbsentToggle> result;
    if (number < 1 || number > m_state.classSize.value())
        return result;
    dispatch(reportName(Procedure::AbsentToggle), [&] {
        result = ::toggleAbsent(m_state, qint16(number));
        if (*result == AbsentToggle::RefusedLastPresent)
            return;
        m_absentDate = m_today();
        saveTurns();
    });
    return m_ended ? std::nullopt : result;
}

void PickController::startNewRound()
{
    dispatch(reportName(Procedure::NewRoundClick), [this] {
        ::startNewRound(m_state, m_pick.turnUnshown());
        m_outsideClass.turns.clear();
        saveTurns();
    });
}
