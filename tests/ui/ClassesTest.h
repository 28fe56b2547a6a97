#pragma once

#include "TestProgram.h"

#include "ExpectedTexts.h"
#include "FileTesting.h"
#include "ui/ClassOpener.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

// A folder of classes (班級) with three classes and a folder that is none, and one more class
// (壞班級/缺名單) whose roster is missing; the program started on them as a teacher starts it,
// the folder dialog answering what the test says.
class ClassesTest : public QObject
{
protected:
    inline static const QString class2 = QStringLiteral("三年2班");
    inline static const QString class10 = QStringLiteral("三年10班");
    inline static const QString noClass = QStringLiteral("照片");

    void writeClasses()
    {
        // Each class names its roster relative to its folder, with its own first student.
        for (const QString &name : {class10, class2, QStringLiteral("四年 甲班")})
            writeMovableClass(m_root, QStringLiteral("班級/") + name,
                              name + QStringLiteral("的學生"));
        QVERIFY(QDir(m_root.path()).mkpath(classPath(noClass)));
        writeFile(m_root, QStringLiteral("壞班級/缺名單/rand.ini"),
                  "File=不在.txt\r\nMaxClassNo=2\r\n");
        m_previousDir = QDir::currentPath();
    }

    void makeOpener()
    {
        QVERIFY(QDir::setCurrent(m_root.path()));
        m_ends.clear();
        m_asked = 0;
        m_answer.clear();
        m_dialogMoves = false;
        m_opener = std::make_unique<ClassOpener>([this](int status) { m_ends.append(status); },
                                                 [this](QWidget *, const QString &from) {
                                                     ++m_asked;
                                                     m_askedFrom = from;
                                                     if (m_dialogMoves)
                                                         QDir::setCurrent(from);
                                                     return m_answer;
                                                 });
    }

    void endOpener()
    {
        m_opener.reset();
        QDir::setCurrent(m_previousDir);
    }

    std::optional<int> start(const QStringList &arguments)
    {
        return m_opener->start(QStringList{QStringLiteral("tombolix")} + arguments);
    }
    Program &program() const { return *m_opener->program(); }
    QString openFolder() const { return program().controller.openedClass().folder(); }
    QString shown(const char *label) const
    {
        return program().window.findChild<QLabel *>(QString::fromLatin1(label))->text();
    }
    // A folder in 班級, the folder of classes; the folder itself for an empty name.
    QString classPath(const QString &name = {}) const
    {
        return m_root.filePath(name.isEmpty() ? QStringLiteral("班級")
                                              : QStringLiteral("班級/") + name);
    }
    QListWidget *chooserList() const
    {
        return m_opener->chooser()->findChild<QListWidget *>(QStringLiteral("classList"));
    }
    static QLineEdit *fieldOf(const Program &program)
    {
        return program.window.findChild<QLineEdit *>(QStringLiteral("chosenNumberField"));
    }

    QTemporaryDir m_root;
    QString m_previousDir;
    std::unique_ptr<ClassOpener> m_opener;
    QList<int> m_ends;
    QString m_askedFrom;
    QString m_answer; // what the folder dialog returns
    // The dialog leaves the working directory where it opened, as older Windows dialogs did.
    bool m_dialogMoves = false;
    int m_asked = 0;
};
