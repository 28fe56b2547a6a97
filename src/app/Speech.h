#pragma once

#include <QString>

// The computer's voice. Every call returns at once and none fails: a computer without a speech
// service or without a voice stays silent, and the pick goes on as it would without speech.
class Speech
{
public:
    enum class Language { Chinese, English };

    virtual ~Speech() = default;
    // Whether a voice for the language is there.
    virtual bool hasVoice(Language language) = 0;
    // Stops whatever is still being said, then says text in a voice of the language, or says
    // nothing where there is none.
    virtual void say(const QString &text, Language language) = 0;
    virtual void stop() = 0;
};
