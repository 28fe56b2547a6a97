#pragma once

#include "app/Speech.h"

#include <QThread>

#include <atomic>
#include <memory>

// The platform's speech service: speech-dispatcher through Qt TextToSpeech on Debian, the SAPI
// voices on Windows. It starts at its first use, which comes after the window's first paint, on
// a thread of its own: reading every voice takes a second or more, and the window must not wait.
// A service that is missing or fails leaves it silent, never the pick.
class SystemSpeech final : public Speech
{
public:
    SystemSpeech();
    ~SystemSpeech() override;

    // As far as known: until the service has started, a voice is taken to be there.
    bool hasVoice(Language language) override;
    void say(const QString &text, Language language) override;
    void stop() override;
    // Whether the service has started and told which voices it has.
    bool isStarted() const { return m_voices >= 0; }

    // One platform's service, made and used on the speech thread only.
    class Engine
    {
    public:
        virtual ~Engine() = default;
        virtual bool hasVoice(Language language) const = 0;
        // In a voice of the language, or not at all where there is none.
        virtual void say(const QString &text, Language language) = 0;
        virtual void stop() = 0;
    };

private:
    // Runs work on the speech thread, after what was asked before it.
    template<typename Work>
    void onSpeechThread(Work work);

    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread
    std::unique_ptr<Engine> m_engine;
    // A bit for each language with a voice; -1 until the service has started.
    std::atomic<int> m_voices{-1};
};

// The platform's engine; it may take its time.
std::unique_ptr<SystemSpeech::Engine> makeSpeechEngine();
