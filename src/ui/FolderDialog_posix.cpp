#include "FolderDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// While it lives, the user's Qt settings lie under /dev/null, where no folder can ever be made:
// Qt's file dialog fails to save there, silently, and reads nothing back.
class SettingsNowhere
{
public:
    SettingsNowhere() : m_userFolder(userFolder())
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, u"/dev/null/nowhere"_s);
    }
    ~SettingsNowhere()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userFolder);
    }
    SettingsNowhere(const SettingsNowhere &) = delete;
    SettingsNowhere &operator=(const SettingsNowhere &) = delete;

private:
    // Qt has no getter for the path; the file a QSettings would use tells it.
    static QString userFolder()
    {
        return QFileInfo(QSettings(QSettings::UserScope, u"QtProject"_s).fileName()).path();
    }

    const QString m_userFolder;
};

} // namespace

QString askForFolder(QWidget *parent, const QString &title, const QString &startFolder)
{
    const SettingsNowhere nowhere;
    // Qt's own dialog: GTK's or KDE's, which a desktop's Qt theme would bring, saves its state in
    // the desktop's settings, out of our reach.
    return QFileDialog::getExistingDirectory(parent, title, startFolder,
                                             QFileDialog::ShowDirsOnly
                                                 | QFileDialog::DontUseNativeDialog);
}
