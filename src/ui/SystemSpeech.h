#pragma once

#include "app/Speech.h"

#include <memory>

// The platform's speech service: speech-dispatcher through Qt TextToSpeech on Debian, the SAPI
// desktop voices on Windows. Started at its first use, which comes after the window's first
// paint; a service that is missing or fails leaves it silent, never the pick.
class SystemSpeech final : public Speech
{
public:
    SystemSpeech();
    ~SystemSpeech() override;

    bool hasVoice(Language language) override;
    void say(const QString &text, Language language) override;
    void stop() override;

private:
    struct Engine;
    Engine &engine();

    std::unique_ptr<Engine> m_engine;
};
