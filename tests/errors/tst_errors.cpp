/*
 * Tests failures and their reporting: toInt16 rounding and where it overflows, checked 16- and
 * 32-bit arithmetic and a checked array of 100 entries, the number and description of every
 * Failure, the exact error dialog text, and runHandled, which ends a body at its first failure.
 * outcomeOf and failureOf turn a thrown failure into a value the rows compare, and
 * RecordingReporter keeps the reports in place of ending the program.
 */
#include "ExpectedTexts.h"
#include "Failures.h"

#include "BuildConfig.h"
#include "errors/Checked.h"
#include "errors/ReportError.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Keeps each message passed to endWithReport, so the test can see how many reports were made and
// what they said.
class RecordingReporter final : public ErrorReporter
{
public:
    QStringList reports;

protected:
    void endWithReport(const QString &message) override { reports.append(message); }
};

} // namespace

class TestErrors : public QObject
{
    Q_OBJECT

private slots:
    void conversionTo16Bits_data();
    void conversionTo16Bits();
    void checkedArithmetic_data();
    void checkedArithmetic();
    void everyFailureHasItsOwnNumberAndText();
    void dialogTextIsExact();
    void handlerReportsOnceAndStopsTheBody();
};

void TestErrors::conversionTo16Bits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("outcome");

    const QString overflow = failed(Failure::Overflow);
    QTest::newRow("half rounds down to even: class size 40.5 gives 40") << 40.5 << u"40"_s;
    QTest::newRow("half rounds up to even: class size 41.5 gives 42") << 41.5 << u"42"_s;
    QTest::newRow("negative half to even") << -2.5 << u"-2"_s;
    QTest::newRow("just below the top rounds in") << 32767.4 << u"32767"_s;
    // 32767.5 rounds to the even 32768, one past the top, while -32768.5 below rounds to the even
    // -32768, still in range.
    QTest::newRow("top half rounds out to 32768") << 32767.5 << overflow;
    QTest::newRow("bottom half rounds in to even") << -32768.5 << u"-32768"_s;
    QTest::newRow("one past the bottom") << -32769.0 << overflow;
    QTest::newRow("not a number is no number") << std::nan("") << overflow;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << overflow;
}

void TestErrors::conversionTo16Bits()
{
    QFETCH(double, value);
    QFETCH(QString, outcome);
    // The text is either the converted number or the failure text from failed, so one column holds
    // both kinds of outcome.
    QCOMPARE(outcomeOf([&] { return QString::number(toInt16(value).value()); }), outcome);
}

void TestErrors::checkedArithmetic_data()
{
    QTest::addColumn<std::function<void()>>("work");
    QTest::addColumn<std::optional<Failure>>("failure");

    // The work comes last, so every clang-format lays the rows out alike.
    const auto row = [](const char *name, std::optional<Failure> failure,
                        const std::function<void()> &work) {
        QTest::newRow(name) << work << failure;
    };
    using Array = CheckedArray<Int16, 100>;
    // The sums are thrown away; the rows only check whether forming them fails.
    row("16-bit increment past the top", Failure::Overflow, [] { Int16(32767) + 1; });
    row("16-bit decrement past the bottom", Failure::Overflow, [] { Int16(-32768) - 1; });
    row("32-bit increment past the top", Failure::Overflow,
        [] { Int32(std::numeric_limits<qint32>::max()) + 1; });
    // 32768 fits in 32 bits, so the same sum that overflows 16 bits gives no failure here.
    row("32-bit holds what 16 bits cannot", std::nullopt, [] { Int32(32767) + 1; });
    row("history index below 0", Failure::IndexOutOfRange, [] { Array()[-1] = 1; });
    row("history index 100", Failure::IndexOutOfRange, [] { Array()[Int16(100)] = 1; });
    row("history index 99 is the last entry", std::nullopt, [] { Array()[99] = 1; });
}

void TestErrors::checkedArithmetic()
{
    QFETCH(std::function<void()>, work);
    QFETCH(std::optional<Failure>, failure);
    QCOMPARE(failureOf(work), failure);
}

void TestErrors::everyFailureHasItsOwnNumberAndText()
{
    QSet<int> numbers;
    QSet<QString> texts;
    for (Failure kind : {Failure::Overflow, Failure::IndexOutOfRange, Failure::ReadPastEnd,
                         Failure::CannotOpen, Failure::NotANumber}) {
        const RuntimeError error(kind);
        QVERIFY(!error.description().isEmpty());
        numbers.insert(error.number());
        texts.insert(error.description());
    }
    // Five kinds went in, so five numbers and five texts mean no two kinds share either.
    QCOMPARE(numbers.size(), 5);
    QCOMPARE(texts.size(), 5);
}

void TestErrors::dialogTextIsExact()
{
    // Line breaks are CRLF, and the text must match to the character, the maintainer address from
    // the build settings included.
    const QString expected = QStringLiteral("錯誤 ERROR：\r\nmessage\r\n\r\n"
                                            "如果你認為此錯誤並不尋常，又或者你不清楚發生了什麼事，"
                                            "請按 Ctrl + C 複製此訊息，\r\n並電郵至 ")
        + QStringLiteral(TOMBOLIX_MAINTAINER_EMAIL)
        + QStringLiteral(" ，謝謝！因為我很需要你的錯誤報告來改進此程式！");
    QCOMPARE(errorDialogText(QStringLiteral("message")), expected);
    QCOMPARE(errorDialogTitle(), errorTitle);
}

void TestErrors::handlerReportsOnceAndStopsTheBody()
{
    RecordingReporter reporter;
    bool ranPastFailure = false;
    bool ended = false;
    try {
        runHandled(reporter, u"(Function GetRand)", [&] {
            // The overflow throws here, so the flag on the next line is never set.
            Int16(32767) + 1;
            ranPastFailure = true;
        });
    } catch (const ProgramEnded &) {
        ended = true;
    }
    QVERIFY(ended);
    QVERIFY(!ranPastFailure);
    // A single report: the failure's own line, here "6: Overflow", followed at once by the context
    // string given to runHandled.
    QCOMPARE(reporter.reports, QStringList{QStringLiteral("6: Overflow(Function GetRand)")});
}

QTEST_APPLESS_MAIN(TestErrors)
#include "tst_errors.moc"
