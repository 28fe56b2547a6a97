#include "ClassOpener.h"

#include "HistoryWaitingDialog.h"

#include "FolderDialog.h"
#include "app/ClassFolders.h"
#include "app/CommandLine.h"
#include "files/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString askWithFolderDialog(QWidget *parent, const QString &startFolder)
{
    return askForFolder(parent, u"Open class"_s, startFolder);
}

} // namespace

ClassOpener::ClassOpener(Quit quit, AskFolder askFolder)
    : m_quit(std::move(quit)), m_askFolder(std::move(askFolder))
{
    if (!m_quit)
        m_quit = [](int status) { QCoreApplication::exit(status); };
    if (!m_askFolder)
        m_askFolder = askWithFolderDialog;
}

ClassOpener::~ClassOpener()
{
    delete m_chooser;
}

std::unique_ptr<Program> ClassOpener::makeProgram()
{
    auto program = std::make_unique<Program>([this](int status) { programEnded(status); });
    connect(&program->window, &PickerWindow::openClassRequested, this, &ClassOpener::openAnother);
    return program;
}

QString ClassOpener::openFolder() const
{
    return m_program->controller.openedClass().folder();
}

void ClassOpener::programEnded(int status)
{
    // A class on trial that fails its checks has shown its report; the class open stays.
    if (!m_onTrial)
        m_quit(status);
}

std::optional<int> ClassOpener::start(const QStringList &arguments)
{
    m_program = makeProgram();
    const std::optional<LaunchOptions> options = openClass(arguments, m_program->controller);
    if (!options)
        return 1;
    m_startZoom = options->zoomPercent;
    m_startFullScreen = options->fullScreen;
    const QStringList classes = classesIn(options->classFolder);
    if (!classes.isEmpty()) {
        showChooser(options->classFolder, classes);
        return std::nullopt;
    }
    if (!m_program->start(settingsPathIn(options->classFolder)))
        return 1;
    showWindow(*m_program, m_startZoom, m_startFullScreen);
    return std::nullopt;
}

void ClassOpener::showWindow(Program &program, int zoomPercent, bool fullScreen)
{
    m_startingUp = false;
    program.window.setZoom(zoomPercent);
    program.window.setFullScreenView(fullScreen);
    program.window.show();
}

void ClassOpener::showChooser(const QString &folder, const QStringList &classes)
{
    closeChooser();
    m_chooser = new ClassChooser(classes);
    const QDir dir(folder);
    connect(m_chooser, &ClassChooser::chosen, this,
            [this, dir](const QString &name) { openChosen(dir.absoluteFilePath(name)); });
    connect(m_chooser, &ClassChooser::cancelled, this, [this] {
        // Before any class opened, closing the list ends the program, having read no class.
        if (m_startingUp) {
            m_quit(0);
            return;
        }
        closeChooser();
        m_program->window.activateWindow();
        m_program->window.focusChosenNumberField();
    });
    if (m_startingUp) {
        m_chooser->showAt(m_startZoom, m_startFullScreen);
    } else {
        m_chooser->showAt(m_program->window.zoom(), m_program->window.isFullScreenView());
    }
}

void ClassOpener::closeChooser()
{
    if (!m_chooser)
        return;
    // Its own signal may be running: delete it once that has returned.
    m_chooser->hide();
    m_chooser->deleteLater();
    m_chooser = nullptr;
}

void ClassOpener::openChosen(const QString &folder)
{
    if (!m_startingUp) {
        closeChooser();
        reopen(folder);
        return;
    }
    // Exactly as if the program had been started with this folder; a failed check ends it.
    // The chooser stays up meanwhile, so the report never finds the program without a window.
    if (checkClassFolder(folder, m_program->controller) && m_program->start(settingsPathIn(folder)))
        showWindow(*m_program, m_startZoom, m_startFullScreen);
    closeChooser();
}

void ClassOpener::openAnother()
{
    QDir start(openFolder());
    // Most classes sit side by side in one folder of classes.
    start.cdUp();
    const QString folder = m_askFolder(&m_program->window, start.absolutePath());
    if (folder.isEmpty()) {
        m_program->window.focusChosenNumberField();
        return;
    }
    if (const QStringList classes = classesIn(folder); !classes.isEmpty()) {
        showChooser(folder, classes);
        return;
    }
    reopen(QDir(folder).absolutePath());
}

void ClassOpener::reopen(const QString &folder)
{
    // The class already open stays as it is, turns and all: a second program on it would find
    // the class's lock held and report the class as open elsewhere.
    if (QFileInfo(folder).canonicalFilePath() == QFileInfo(openFolder()).canonicalFilePath()) {
        m_program->window.focusChosenNumberField();
        return;
    }
    std::unique_ptr<Program> fresh = makeProgram();
    m_onTrial = true;
    const bool opened = checkClassFolder(folder, fresh->controller)
        && fresh->start(settingsPathIn(folder));
    m_onTrial = false;
    if (!opened) {
        // The report has been shown. Ending now would lose the open class's turns in the
        // middle of a lesson, so it stays, reading its roster where it did.
        m_program->window.activateWindow();
        m_program->window.focusChosenNumberField();
        return;
    }
    // Picks waiting for the old class's history go with it only as the teacher says.
    if (!m_program->controller.writeWaitingHistory()
        && !letWaitingHistoryGo(&m_program->window, m_program->controller)) {
        m_program->window.focusChosenNumberField();
        return;
    }
    // Reading aloud, once switched from the menu, stays as the teacher switched it; a name the
    // old class is still saying stops.
    fresh->controller.nameReader().followChoice(m_program->controller.nameReader());
    m_program->controller.unload();
    // The projector's view stays as the teacher set it.
    showWindow(*fresh, m_program->window.zoom(), m_program->window.isFullScreenView());
    // Hidden, not closed: closing the last window would end the program.
    m_program->window.hide();
    m_retired.push_back(std::exchange(m_program, std::move(fresh)));
    const auto retire = [this] { m_retired.clear(); };
    QMetaObject::invokeMethod(this, retire, Qt::QueuedConnection);
}
