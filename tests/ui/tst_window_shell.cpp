// The link labels, the error dialog and the folder dialog, through the real window and dialogs.
#include "TestProgram.h"

#include "ClassFolder.h"
#include "ExpectedTexts.h"
#include "FileTesting.h"
#include "errors/Messages.h"
#include "files/HistoryFile.h"
#include "pick/Texts.h"
#include "ui/ClassOpener.h"
#include "ui/QtDesktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QOperatingSystemVersion>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

class TestShell : public ShownClassTest
{
    Q_OBJECT

public:
    // Stands in for the browser.
    Q_INVOKABLE void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    void init();
    void cleanup();
    void addressToDesktop_data();
    void addressToDesktop();
    void aboutOnDoubleClickOnly();
    void errorAtStartUp();
    void closingEndsThePick();
    void closingAsksForPicksTheHistoryHolds();
    void openClassDialogWritesNoSettings();

private:
    // The addresses the desktop was asked to open, in order; init clears it so every data row
    // counts from zero.
    QList<QUrl> m_opened;
};

void TestShell::init()
{
    QVERIFY(startShown({u"王小明"_s}));
    m_opened.clear();
    // Each click on the address then calls openUrl here instead of a browser; cleanup unsets the
    // handler for the same scheme, so the next test's init registers it afresh.
    QDesktopServices::setUrlHandler(QUrl(Texts::webAddress()).scheme(), this, "openUrl");
}

void TestShell::cleanup()
{
    QDesktopServices::unsetUrlHandler(QUrl(Texts::webAddress()).scheme());
    stopShown();
}

void TestShell::addressToDesktop_data()
{
    // Each row gives the clicks made, the button used and how many times the address must be
    // opened.
    QTest::addColumn<int>("clicks");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("opened");
    QTest::newRow("a click opens the address") << 1 << Qt::LeftButton << 1;
    QTest::newRow("a double-click opens it once, not twice") << 2 << Qt::LeftButton << 1;
    QTest::newRow("the right button opens nothing") << 1 << Qt::RightButton << 0;
}

void TestShell::addressToDesktop()
{
    QFETCH(int, clicks);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, opened);
    auto *label = m_program->find("webLink");
    // A double-click is a click, then a press that arrives as the double-click.
    QTest::mouseClick(label, button);
    if (clicks == 2)
        QTest::mouseDClick(label, button);
    // QList<QUrl>(opened, address) holds opened copies of the address: none for the right button,
    // one for a click and one for a double-click.
    QCOMPARE(m_opened, QList<QUrl>(opened, QUrl(Texts::webAddress())));
    // Clicks elsewhere do nothing.
    QTest::mouseClick(m_program->find("headingLabel"), Qt::LeftButton);
    QTest::mouseClick(m_program->find("creditLabel"), Qt::LeftButton);
    // The count is unchanged, so clicks on the heading and the credit line open nothing.
    QCOMPARE(m_opened.size(), opened);
}

void TestShell::aboutOnDoubleClickOnly()
{
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        QSKIP("the About box on Windows is shell32's own, which no Qt test can close");
    // The closer checks the About box by its labels' object names and closes it; seen counts the
    // boxes it met.
    ModalCloser closer([&](QDialog *dialog) {
        QCOMPARE(dialog->findChild<QLabel *>(u"appName"_s)->text(), u"Tombolix"_s);
        QCOMPARE(dialog->findChild<QLabel *>(u"extraText"_s)->text(), u"Programmed by: Orvanel"_s);
        QVERIFY(!dialog->findChild<QLabel *>(u"icon"_s)->pixmap().isNull());
    });
    auto *label = m_program->find("creditLabel");
    QTest::mouseClick(label, Qt::LeftButton);
    // A single click opens no box.
    QCOMPARE(closer.seen, 0);

    QTest::mouseDClick(label, Qt::LeftButton);
    // QTRY_COMPARE keeps events flowing until the closer has met the box.
    QTRY_COMPARE(closer.seen, 1);
    // Closing the About box leaves the program running.
    QVERIFY(!m_program->controller.ended());
}

void TestShell::errorAtStartUp()
{
    // No settings file exists in this empty folder, so start must fail with the no-settings error.
    QTemporaryDir empty;
    TestProgram program;
    // Cleared first, so the clipboard holding the box's text can only come from the Ctrl+C below.
    QGuiApplication::clipboard()->clear();
    ModalCloser closer([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), errorTitle);
        QCOMPARE(box->text(), errorDialogText(noSettingsFile));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons(), QList<QAbstractButton *>{box->button(QMessageBox::Ok)});
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Ctrl+C pressed with the focus on the button reaches the box and copies its text.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C,
                        Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), box->text());
    });

    // The closer answers the error box while start runs, so seen is already 1 when start returns.
    QVERIFY(!program.start(empty.filePath(u"rand.ini"_s)));
    QCOMPARE(closer.seen, 1);
    // The end is requested once with a failure status, and the window never shows.
    QCOMPARE(program.endRequests, QList<int>{1});
    QVERIFY(!program.window.isVisible());
}

void TestShell::closingEndsThePick()
{
    QTest::mouseClick(m_button, Qt::LeftButton);
    // The count timer is running, so the close below comes in the middle of a pick.
    QVERIFY(m_program->window.findChild<QTimer *>(u"countTimer"_s)->isActive());
    QVERIFY(m_program->window.close());
    QVERIFY(m_program->controller.ended());
    for (auto *timer : m_program->window.findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    // Closing this way records no end request, unlike the failed start.
    QVERIFY(m_program->endRequests.isEmpty());
}

// Picks that wait for a history another program holds are not lost by closing: the window asks,
// Cancel keeps the class, and Retry once the file is free writes them and closes.
void TestShell::closingAsksForPicksTheHistoryHolds()
{
    // The shared program is stopped because this test needs its own settings with Remember=1 and
    // one student.
    stopShown();
    ClassFolder folder({u"王小明"_s});
    folder.writeSettings("File=" + folder.rosterPath().toUtf8()
                         + "\r\nMaxClassNo=1\r\nRemember=1\r\n");
    TestProgram program;
    QVERIFY(program.start(folder.settingsPath()));
    program.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.window));
    const QString history = QFileInfo(folder.settingsPath()).dir().filePath(historyFileName());
    QVERIFY(QDir().mkdir(history)); // held: a folder in its place
    QVERIFY(pickThroughWindow(program));
    QStringList texts;
    // The answers are taken in order: the first close gets Cancel, the second Retry.
    QList<QMessageBox::StandardButton> answers{QMessageBox::Cancel, QMessageBox::Retry};
    ModalCloser closer([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        texts.append(box->text());
        // The folder goes only before Retry, so the first answer still finds the history held and
        // the second finds it free.
        if (answers.first() == QMessageBox::Retry)
            QDir().rmdir(history);
        box->button(answers.takeFirst())->click();
    });
    // Cancel makes close return false and keeps the window shown; the second close then succeeds
    // after Retry.
    QVERIFY(!program.window.close());
    QVERIFY(program.window.isVisible());
    QVERIFY(program.window.close());
    // Both boxes show the same message, naming the history's native path and one waiting pick.
    QCOMPARE(texts,
             QStringList(2, Messages::historyRowsWaiting(QDir::toNativeSeparators(history), 1)));
    const QByteArray written = readAll(history);
    // The header line plus one row for student 1 gives exactly two line ends.
    QVERIFY2(written.startsWith(historyHeader) && written.endsWith(",1,王小明\r\n")
                 && written.count('\n') == 2,
             written.constData());
}

void TestShell::openClassDialogWritesNoSettings()
{
    if (onWindows())
        QSKIP(
            "Windows's folder dialog is the shell's own; scripts/wine-test.sh checks the registry");
    // Qt's file dialog keeps its history in the user's config folder, here an empty one.
    QTemporaryDir home;
    const QString config = home.filePath(u".config"_s);
    // HOME and XDG_CONFIG_HOME both point into the temporary folder, so any settings the dialog
    // writes land there.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // Qt may have settled on a config folder before the environment changed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    // The guard puts the working directory back when the test ends, whatever the opener leaves it
    // at.
    const auto restore = qScopeGuard([dir = QDir::currentPath()] { QDir::setCurrent(dir); });

    ClassOpener opener([](int) {});
    // The test expects no value from start here, then waits for the opened program's window.
    QCOMPARE(opener.start({u"tombolix"_s, m_folder->settingsPath()}), std::nullopt);
    QVERIFY(QTest::qWaitForWindowActive(&opener.program()->window));
    QString title;
    ModalCloser closer([&](QDialog *dialog) {
        title = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Ctrl+O opens the folder dialog; the closer notes its title and closes it with Esc.
    QTest::keyClick(&opener.program()->window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(closer.seen, 1);
    QCOMPARE(title, u"Open class"_s);
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // The temporary home must still be empty: no settings and no dialog history were written.
    QCOMPARE(QDir(home.path()).entryList(everything), QStringList());
}

QTEST_MAIN(TestShell)
#include "tst_window_shell.moc"
