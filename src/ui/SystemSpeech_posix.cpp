#include "SystemSpeech.h"

#include <QTextToSpeech>
#include <QVoice>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct FoundVoice
{
    QLocale locale;
    QVoice voice;
};

// speech-dispatcher calls Mandarin "cmn", which QLocale does not know: such voices come with
// the C locale, and only their names tell what they speak.
int chineseRank(const FoundVoice &found)
{
    const QString name = found.voice.name().toLower();
    if (found.locale.language() == QLocale::Chinese && found.locale.territory() == QLocale::Taiwan)
        return 0;
    if (found.locale.language() == QLocale::Chinese || name.contains(u"mandarin") || name == u"cmn"
        || name.startsWith(u"cmn-"))
        return 1;
    if (found.locale.language() == QLocale::Cantonese || name.contains(u"cantonese")
        || name == u"yue")
        return 2;
    return -1;
}

} // namespace

struct SystemSpeech::Engine
{
    Engine()
    {
        if (!QTextToSpeech::availableEngines().contains(u"speechd"_s))
            return;
        tts.emplace(u"speechd"_s);
        if (tts->state() == QTextToSpeech::Error)
            return;
        std::optional<int> bestChinese;
        for (const QLocale &locale : tts->availableLocales()) {
            tts->setLocale(locale);
            for (const QVoice &voice : tts->availableVoices()) {
                const FoundVoice found{locale, voice};
                // A voice's variants ("...+Adam") follow it; the plain voice comes first.
                const int rank = chineseRank(found);
                if (rank >= 0 && (!bestChinese || rank < *bestChinese)) {
                    bestChinese = rank;
                    chinese = found;
                }
                if (!english && locale.language() == QLocale::English)
                    english = found;
            }
        }
    }

    void say(const FoundVoice &found, const QString &text)
    {
        tts->stop();
        tts->setLocale(found.locale);
        tts->setVoice(found.voice);
        tts->say(text);
    }

    std::optional<QTextToSpeech> tts;
    std::optional<FoundVoice> chinese;
    std::optional<FoundVoice> english;
};

SystemSpeech::SystemSpeech() = default;
SystemSpeech::~SystemSpeech() = default;

SystemSpeech::Engine &SystemSpeech::engine()
{
    if (!m_engine)
        m_engine = std::make_unique<Engine>();
    return *m_engine;
}

bool SystemSpeech::hasVoice(Language language)
{
    Engine &speech = engine();
    if (language == Language::Chinese)
        return speech.chinese.has_value();
    return speech.tts && speech.tts->state() != QTextToSpeech::Error;
}

void SystemSpeech::say(const QString &text, Language language)
{
    Engine &speech = engine();
    if (!hasVoice(language))
        return;
    if (language == Language::Chinese) {
        speech.say(*speech.chinese, text);
    } else if (speech.english) {
        speech.say(*speech.english, text);
    } else {
        // No English voice: the service's own default.
        speech.tts->stop();
        speech.tts->say(text);
    }
}

void SystemSpeech::stop()
{
    // Nothing is being said before the service has started.
    if (m_engine && m_engine->tts)
        m_engine->tts->stop();
}
