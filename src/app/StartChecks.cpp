#include "StartChecks.h"

#include "errors/Messages.h"
#include "files/Paths.h"
#include "files/Workbook.h"

#include <QDir>
#include <QFileInfo>

void readClassSettings(OpenClass &openClass, PickState &state, ErrorReporter &reporter)
{
    if (!openClass.readSettings())
        reporter.reportError(Messages::settingsMissing(settingsFileName()));
    const RosterFile &roster = openClass.roster();
    state.roster = roster;
    state.classSize = openClass.settings().classSize;
    if (!fileExists(roster.path))
        reporter.reportError(Messages::rosterMissing(roster.written));
    // A negative class size would overflow at the first pick: refuse it here too.
    if (state.classSize <= 0)
        reporter.reportError(Messages::classSizeMissing());
    // A text roster fails line by line at a pick; a workbook that cannot be read at all is
    // better refused before the class starts.
    if (isWorkbookRoster(roster.path)) {
        try {
            readWorkbook(roster.path, roster.sheet, roster.written);
        } catch (const WorkbookError &error) {
            reporter.reportError(error.message());
        }
    }
}

void checkTurnsOpening(RememberedTurns::Opening opening, const RememberedTurns &turns,
                       ErrorReporter &reporter)
{
    switch (opening) {
    case RememberedTurns::Opening::Ready:
        return;
    case RememberedTurns::Opening::AlreadyOpen:
        reporter.reportError(Messages::classOpenElsewhere(turns.holderHost(), turns.lockPath()));
    case RememberedTurns::Opening::FolderNotWritable:
        reporter.reportError(Messages::classFolderNotWritable(turns.folder()));
    case RememberedTurns::Opening::Unreadable:
        reporter.reportError(Messages::turnsUnreadable(turns.filePath()));
    case RememberedTurns::Opening::NoAccess:
        reporter.reportError(Messages::turnsNoAccess(turns.filePath()));
    case RememberedTurns::Opening::DanglingLink:
        reporter.reportError(
            Messages::turnsLinkDangling(turns.filePath(),
                                        QDir::toNativeSeparators(
                                            QFileInfo(turns.filePath()).symLinkTarget())));
    }
}
