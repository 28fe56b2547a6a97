#include "FileTesting.h"
#include "HeldFile.h"
#include "Workbooks.h"

#include "files/Workbook.h"

#include <QTest>

#include <windows.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A sheet row of two cells typed as text.
QByteArray row(const char *a, const char *b)
{
    const QByteArray cell = "<c t=\"inlineStr\"><is><t>";
    return "<row>" + cell + a + "</t></is></c>" + cell + b + "</t></is></c></row>";
}

QString shown(const QList<RosterLine> &lines)
{
    QStringList parts;
    for (const RosterLine &line : lines)
        parts.append(line.number + u'=' + line.name);
    return parts.join(u' ');
}

} // namespace

// Teachers keep the class's workbook open in Excel while the picker runs. Excel lets others only
// read it, so the roster must be opened for reading with a writer allowed; a program that lets
// nobody in leaves a file that cannot be opened, which is not a damaged workbook.
class TestWorkbookHeldOpen : public QObject
{
    Q_OBJECT

private slots:
    void heldByAnotherProgram_data()
    {
        QTest::addColumn<HeldFile::Sharing>("sharing");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<std::optional<Failure>>("failure");
        QTest::newRow("Excel's lock: others may read, not write")
            << HeldFile::SharesReading << u"1=陳大文 2=李小明"_s << std::optional<Failure>();
        QTest::newRow("a lock that shares nothing is a file that cannot be opened")
            << HeldFile::SharesNothing << QString() << std::optional(Failure::CannotOpen);
    }

    void heldByAnotherProgram()
    {
        QFETCH(HeldFile::Sharing, sharing);
        QFETCH(QString, lines);
        QFETCH(std::optional<Failure>, failure);
        QTemporaryDir dir;
        const QString path = writeFile(dir, u"class.xlsx"_s,
                                       zipOf(xlsxMembers(row("座號", "姓名") + row("1", "陳大文")
                                                         + row("2", "李小明"))));
        const HeldFile held(path, sharing);
        QVERIFY2(held.isHeld(),
                 qPrintable(u"CreateFileW failed: "_s + QString::number(GetLastError())));

        QList<RosterLine> read;
        QCOMPARE(failureOf([&] { read = readWorkbook(path); }), failure);
        QCOMPARE(shown(read), lines);
    }
};

QTEST_GUILESS_MAIN(TestWorkbookHeldOpen)
#include "tst_workbook_held_open.moc"
