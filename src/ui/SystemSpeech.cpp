/*
 * Builds the platform engine on a thread of its own at the first call, then queues every request
 * to a worker object living on that thread, so requests run in the order made and only after the
 * engine exists. The voices found come back through an atomic bit mask that is read on the
 * caller's thread.
 */
#include "SystemSpeech.h"

namespace {

int bitOf(Speech::Language language)
{
    return 1 << int(language);
}

} // namespace

SystemSpeech::SystemSpeech() = default;

SystemSpeech::~SystemSpeech()
{
    if (!m_worker)
        return;
    // The engine goes on its own thread, after anything still asked of it.
    QThread *home = m_thread.thread();
    // Blocks until the engine is stopped and destroyed on its own thread, and moves the worker
    // back here so it can be deleted once the thread has ended.
    QMetaObject::invokeMethod(
        m_worker,
        [this, home] {
            if (m_engine)
                m_engine->stop();
            m_engine.reset();
            m_worker->moveToThread(home);
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

template<typename Work>
void SystemSpeech::onSpeechThread(Work work)
{
    if (!m_worker) {
        m_worker = new QObject;
        m_worker->moveToThread(&m_thread);
        m_thread.setObjectName(QStringLiteral("speech"));
        m_thread.start(QThread::LowPriority);
        // Queued first, so every later request finds m_engine already made.
        QMetaObject::invokeMethod(m_worker, [this] {
            m_engine = makeSpeechEngine();
            int voices = 0;
            for (Language language : {Language::Chinese, Language::English}) {
                if (m_engine->hasVoice(language))
                    voices |= bitOf(language);
            }
            m_voices = voices;
        });
    }
    QMetaObject::invokeMethod(m_worker, std::move(work));
}

bool SystemSpeech::hasVoice(Language language)
{
    if (!m_worker)
        onSpeechThread([] {});
    const int voices = m_voices;
    return voices < 0 || (voices & bitOf(language)) != 0;
}

void SystemSpeech::say(const QString &text, Language language)
{
    onSpeechThread([this, text, language] { m_engine->say(text, language); });
}

void SystemSpeech::stop()
{
    // Nothing is being said before the service has been asked for anything.
    if (m_worker)
        onSpeechThread([this] { m_engine->stop(); });
}
