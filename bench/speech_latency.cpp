// How late a name reaches the speech service: from SystemSpeech::say, which the window calls as
// the name appears, to the line where speech-dispatcher queues the text, in the log of a server
// of the bench's own (LogLevel 5 stamps each line to the microsecond, by the same clock).
//
//   bench_speech_latency [SAYS]
//
// Prints one line: start_ms=... (the service's start, on its own thread after the first paint)
// say_max_ms=... (how long say() held the window's thread) reach_median_ms=... reach_max_ms=...
#include "PrivateSpeechServer.h"

#include "ui/SystemSpeech.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;
constexpr qint64 dayUs = 86'400'000'000;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Microseconds since local midnight, as the server's log gives its times.
qint64 wallClockUs()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    const std::time_t seconds = us / 1'000'000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1'000'000LL + us % 1'000'000;
}

// The time of the log line that queues text, once it is there. A line the server is still
// writing stays in pending until its end comes.
std::optional<qint64> queuedAt(QFile &log, QByteArray &pending, const QString &text)
{
    static const QRegularExpression stamp(
        u"^\\[\\w+ \\w+ +\\d+ (\\d+):(\\d+):(\\d+) \\d+ : (\\d+)\\]"_s);
    const QByteArray wanted = "Queueing message |" + text.toUtf8() + '|';
    pending += log.readAll();
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
        const QByteArray line = pending.left(end);
        pending.remove(0, end + 1);
        if (!line.contains(wanted))
            continue;
        const QRegularExpressionMatch m = stamp.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            return std::nullopt;
        return ((m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong()) * 60
                + m.captured(3).toLongLong())
            * 1'000'000
            + m.captured(4).toLongLong();
    }
    return std::nullopt;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int says = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    PrivateSpeechServer server;
    if (!server.start()) {
        std::fprintf(stderr, "speech-dispatcher did not start\n");
        return 1;
    }
    QFile log(server.logPath());

    SystemSpeech speech;
    const Clock::time_point start = Clock::now();
    speech.hasVoice(Speech::Language::Chinese); // starts the service, on its own thread
    while (!speech.isStarted() && msSince(start) < 30'000)
        QThread::msleep(1);
    const double startMs = msSince(start);
    if (!speech.hasVoice(Speech::Language::Chinese) || !log.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no Chinese voice, or no server log\n");
        return 1;
    }
    log.seek(log.size());

    const QStringList names{u"陳怡君"_s, u"林冠宇"_s, u"曾家豪"_s, u"許雅婷"_s, u"黃志明"_s};
    std::vector<double> holds, reaches;
    QByteArray pending;
    for (int i = 0; i < says; ++i) {
        // A name never said before, so its line is not an earlier one's.
        const QString text = names[i % names.size()] + QString::number(i);
        const qint64 saidAt = wallClockUs();
        const Clock::time_point said = Clock::now();
        speech.say(text, Speech::Language::Chinese);
        holds.push_back(msSince(said));
        std::optional<qint64> queued;
        while (!(queued = queuedAt(log, pending, text)) && msSince(said) < 10'000) {
            app.processEvents();
            QThread::msleep(1);
        }
        if (!queued) {
            std::fprintf(stderr, "'%s' did not reach the server's log in 10 s\n", qPrintable(text));
            return 1;
        }
        reaches.push_back(double((*queued - saidAt + dayUs) % dayUs) / 1000);
        // A pick takes seconds; let the name be said before the next, as in class.
        while (msSince(said) < 500) {
            app.processEvents();
            QThread::msleep(5);
        }
    }
    std::printf("start_ms=%.1f say_median_ms=%.2f say_max_ms=%.2f reach_median_ms=%.2f "
                "reach_max_ms=%.2f says=%d\n",
                startMs, median(holds), *std::ranges::max_element(holds), median(reaches),
                *std::ranges::max_element(reaches), says);
    return 0;
}
