/*
 * Tests readSettings, which reads a settings file whose first line gives the roster path and whose
 * second gives the class size, followed by optional lines such as Remember, Speak and Sheet.
 * settingsIn flattens the result into one string, so each row compares a single value: the fields,
 * "no settings" when readSettings gives nothing, or the failure text through outcomeOf. The rows
 * set out the reader's rules: keys are matched by line and in any letter case, the path ends at a
 * second equals sign, the size is rounded half to even and must fit 16 signed bits, and a missing
 * file or a folder yields no settings rather than a failure.
 */
#include "FileTesting.h"

#include "files/Settings.h"
#include "files/TextLineReader.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The settings read as "roster|size", then "|remember", "|speak" and "|sheet=name" as asked.
QString settingsIn(const QString &path)
{
    const std::optional<ClassSettings> settings = readSettings(path);
    if (!settings)
        return u"no settings"_s;
    // The size is always printed, so "|0" appears both for a size of 0 and when no size key
    // matched.
    QString shown = settings->rosterPath + u'|' + QString::number(settings->classSize.value());
    if (settings->remember)
        shown += u"|remember"_s;
    if (settings->speak)
        shown += u"|speak"_s;
    if (!settings->sheet.isEmpty())
        shown += u"|sheet="_s + settings->sheet;
    return shown;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void readsSettingsFile_data();
    void readsSettingsFile();
    void reportsMissingFile_data();
    void reportsMissingFile();

private:
    QTemporaryDir m_dir;
};

void TestSettings::readsSettingsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("outcome");

    const auto row = [](const char *name, const QByteArray &content, const QString &outcome) {
        QTest::newRow(name) << content << outcome;
    };
    // A line whose key does not match leaves the path empty and the size 0.
    const QString untouched = u"|0"_s;

    row("well-formed file", "File=class.txt\r\nMaxClassNo=40\r\n", u"class.txt|40"_s);
    row("keys in another letter case", "file=class.txt\r\nMAXCLASSNO=40\r\n", u"class.txt|40"_s);
    // File is looked for on the first line and MaxClassNo on the second, so swapped lines leave
    // both fields at their defaults instead of failing.
    row("swapped lines match neither", "MaxClassNo=40\r\nFile=class.txt\r\n", untouched);
    // Only the text between the first and second equals signs is kept: File=a=b gives a.
    row("second equals sign ends the path", "File=a=b\r\nMaxClassNo=40\r\n", u"a|40"_s);
    row("blanks around the path are kept", "File= class.txt \r\nMaxClassNo=40\r\n",
        u" class.txt |40"_s);
    row("blank before equals sign does not match", "File =a\r\nMaxClassNo =40\r\n", untouched);
    row("empty path is still a match", "File=\r\nMaxClassNo=40\r\n", u"|40"_s);
    // Half to even: 40.5 gives 40 and 41.5 gives 42, so a .5 value does not always round up.
    row("half rounds down to even", "File=a\r\nMaxClassNo=40.5\r\n", u"a|40"_s);
    row("half rounds up to even", "File=a\r\nMaxClassNo=41.5\r\n", u"a|42"_s);
    row("blanks around the class size", "File=a\r\nMaxClassNo= 40 \r\n", u"a|40"_s);
    // Reading only checks that the size is a number in range, so 0 is accepted.
    row("class size 0 passes reading", "File=a\r\nMaxClassNo=0\r\n", u"a|0"_s);
    row("largest 16-bit class size", "File=a\r\nMaxClassNo=32767\r\n", u"a|32767"_s);
    row("lines after the second are ignored", "File=a\r\nMaxClassNo=40\r\n\r\nnoise", u"a|40"_s);
    row("lone LF line ends", "File=a\nMaxClassNo=40", u"a|40"_s);
    row("byte-order mark before the first key",
        "\xEF\xBB\xBF"
        "File=a\r\nMaxClassNo=40\r\n",
        u"a|40"_s);
    row("UTF-16 settings file",
        utf16WithBom(u"File=名單.txt\r\nMaxClassNo=40\r\n"_s, QStringConverter::Utf16LE),
        u"名單.txt|40"_s);
    row("Big5 path whose trail bytes are backslashes",
        "File=\xB3\x5C\xA5\x5C.txt\r\nMaxClassNo=40\r\n", u"許功.txt|40"_s);

    // An empty line has no key and no value, so either line being empty fails with
    // IndexOutOfRange, as does a key without an equals sign.
    row("empty first line", "\r\nMaxClassNo=40\r\n", failed(Failure::IndexOutOfRange));
    row("empty second line", "File=a\r\n\r\n", failed(Failure::IndexOutOfRange));
    row("path key without equals sign", "File\r\nMaxClassNo=40\r\n",
        failed(Failure::IndexOutOfRange));
    row("class size key without equals sign", "File=a\r\nMaxClassNo\r\n",
        failed(Failure::IndexOutOfRange));
    row("class size in words", "File=a\r\nMaxClassNo=forty\r\n", failed(Failure::NotANumber));
    row("empty class size", "File=a\r\nMaxClassNo=\r\n", failed(Failure::NotANumber));
    row("class size followed by a word", "File=a\r\nMaxClassNo=40 students\r\n",
        failed(Failure::NotANumber));
    // An infinity written out counts as no number, while 1e400, too large for a double, counts as
    // overflow below.
    row("class size written as infinity", "File=a\r\nMaxClassNo=inf\r\n",
        failed(Failure::NotANumber));
    // The size must lie from -32768 to 32767: 32768 and -32769 overflow, and 32767.5 rounds to
    // 32768 and overflows as well.
    row("class size above 16 bits", "File=a\r\nMaxClassNo=32768\r\n", failed(Failure::Overflow));
    row("class size below 16 bits", "File=a\r\nMaxClassNo=-32769\r\n", failed(Failure::Overflow));
    row("half that rounds out of 16 bits", "File=a\r\nMaxClassNo=32767.5\r\n",
        failed(Failure::Overflow));
    row("exponent beyond any number", "File=a\r\nMaxClassNo=1e400\r\n", failed(Failure::Overflow));
    // Both lines are required; a file with fewer runs past the end.
    row("only one line", "File=a\r\n", failed(Failure::ReadPastEnd));
    row("empty file", QByteArray(), failed(Failure::ReadPastEnd));

    // The lines after File and MaxClassNo.
    const auto options = [](const char *name, const QByteArray &tail, const QString &outcome) {
        // Each options row starts with a valid path and size, so only the tail decides the
        // outcome.
        QTest::newRow(name) << "File=a.txt\r\nMaxClassNo=40\r\n" + tail << outcome;
    };
    // A file with only the two required lines still reads, with every option off.
    options("no third line: today's behaviour", QByteArray(), u"a.txt|40"_s);
    options("Remember=1", "Remember=1\r\n", u"a.txt|40|remember"_s);
    options("key in any letter case", "rEMEMBER=1", u"a.txt|40|remember"_s);
    options("Remember=0", "Remember=0\r\n", u"a.txt|40"_s);
    options("after blank and other lines", "\r\n; my class\r\nColour=red\r\nRemember=1\r\n",
            u"a.txt|40|remember"_s);
    // The first Remember line decides; a later one with another value does not change it.
    options("the first Remember line counts", "Remember=0\r\nRemember=1\r\n", u"a.txt|40"_s);
    // A line over maxLineBytes after the two required lines ends the reading of options without a
    // failure, so Remember after it stays off while path and size are kept.
    options("unreadable tail still starts as before",
            QByteArray(TextLineReader::maxLineBytes + 1, 'x') + "\r\nRemember=1\r\n",
            u"a.txt|40"_s);
    // The value must be a number: a word fails instead of being taken as off.
    options("Remember=yes is a settings error, not a silent no", "Remember=yes\r\n",
            failed(Failure::NotANumber));
    options("Remember without a value", "Remember\r\n", failed(Failure::IndexOutOfRange));
    options("a sheet's name keeps its blanks and equals signs", "Sheet= 乙 = 2\r\n",
            u"a.txt|40|sheet= 乙 = 2"_s);
    // Sheet also takes its first line's value, while Remember may stand before or after it.
    options("Sheet and Remember in either order", "Sheet=名單\r\nRemember=1\r\nSheet=other\r\n",
            u"a.txt|40|remember|sheet=名單"_s);
    options("Speak=1 in any letter case reads names aloud, beside Remember",
            "Remember=1\r\nsPEAK=1\r\n", u"a.txt|40|remember|speak"_s);
    options("the first Speak line counts", "Speak=0\r\nSpeak=1\r\n", u"a.txt|40"_s);
}

void TestSettings::readsSettingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, outcome);
    const QString path = writeFile(m_dir, u"rand.ini"_s, content);
    QCOMPARE(outcomeOf([&] { return settingsIn(path); }), outcome);
}

void TestSettings::reportsMissingFile_data()
{
    QTest::addColumn<bool>("directory");
    QTest::newRow("no settings file") << false;
    QTest::newRow("directory named rand.ini") << true;
}

void TestSettings::reportsMissingFile()
{
    QFETCH(bool, directory);

    // A folder of its own rather than m_dir, where readsSettingsFile leaves a rand.ini that would
    // be found.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"rand.ini"_s);
    // A folder standing at the settings path must count as no settings too, not as a file that
    // fails to open.
    if (directory)
        QVERIFY(QDir(dir.path()).mkdir(u"rand.ini"_s));
    QCOMPARE(settingsIn(path), u"no settings"_s);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
