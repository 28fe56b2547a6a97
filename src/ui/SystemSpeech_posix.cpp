/*
 * Speaks through Qt TextToSpeech's speechd engine. As it is made, it picks one Chinese and one
 * English voice from every locale the service lists: the Chinese voice of lowest chineseRank, and
 * the first voice of an English locale. say switches to the chosen voice before each text. If the
 * engine is missing or in error, hasVoice is false and say does nothing.
 */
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
    // Lower is preferred: 0 for Taiwan Chinese, 1 for any other Chinese or Mandarin voice, 2 for
    // Cantonese, and -1 for a voice that is not Chinese.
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

class SpeechDispatcher final : public SystemSpeech::Engine
{
public:
    SpeechDispatcher()
    {
        if (!QTextToSpeech::availableEngines().contains(u"speechd"_s))
            return;
        m_tts.emplace(u"speechd"_s);
        if (m_tts->state() == QTextToSpeech::Error)
            return;
        std::optional<int> bestChinese;
        for (const QLocale &locale : m_tts->availableLocales()) {
            // Voices are listed for the current locale, so the locale is set before each listing.
            m_tts->setLocale(locale);
            for (const QVoice &voice : m_tts->availableVoices()) {
                // A voice's variants ("...+Adam") follow it; the plain voice comes first.
                const FoundVoice found{locale, voice};
                const int rank = chineseRank(found);
                // Only a strictly lower rank replaces the pick, so among voices of equal rank the
                // first found is kept, and a plain voice wins over its later variants.
                if (rank >= 0 && (!bestChinese || rank < *bestChinese)) {
                    bestChinese = rank;
                    m_chinese = found;
                }
                if (!m_english && locale.language() == QLocale::English)
                    m_english = found;
            }
        }
    }

    bool hasVoice(Speech::Language language) const override
    {
        if (!m_tts || m_tts->state() == QTextToSpeech::Error)
            return false;
        // Any text can go to the service's default voice, but a Chinese one only to a Chinese.
        return language != Speech::Language::Chinese || m_chinese;
    }

    void say(const QString &text, Speech::Language language) override
    {
        if (!hasVoice(language))
            return;
        // Stops any speech still running before the voice is changed.
        m_tts->stop();
        const std::optional<FoundVoice> &found = language == Speech::Language::Chinese ? m_chinese
                                                                                       : m_english;
        // With no voice found for the language, the text goes out in the locale and voice as they
        // were last set.
        if (found) {
            m_tts->setLocale(found->locale);
            m_tts->setVoice(found->voice);
        }
        m_tts->say(text);
    }

    void stop() override
    {
        if (m_tts)
            m_tts->stop();
    }

private:
    std::optional<QTextToSpeech> m_tts;
    std::optional<FoundVoice> m_chinese;
    std::optional<FoundVoice> m_english;
};

} // namespace

std::unique_ptr<SystemSpeech::Engine> makeSpeechEngine()
{
    return std::make_unique<SpeechDispatcher>();
}
