#include "NameReader.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The roster line's third field where it says how to speak the name, else the name shown.
QString textToSay(const PickedStudent &picked)
{
    const QString spoken = picked.fields.value(2).trimmed();
    return spoken.isEmpty() ? picked.name.trimmed() : spoken;
}

// Chinese for a text with any Chinese character (or zhuyin) in it, English otherwise.
Speech::Language languageOf(const QString &text)
{
    const bool chinese = std::ranges::any_of(text.toUcs4(), [](char32_t c) {
        const QChar::Script script = QChar::script(c);
        return script == QChar::Script_Han || script == QChar::Script_Bopomofo;
    });
    return chinese ? Speech::Language::Chinese : Speech::Language::English;
}

} // namespace

void NameReader::setOn(bool on)
{
    if (std::exchange(m_on, on) && !on)
        stop();
}

void NameReader::studentsPicked(const PickedStudents &picked)
{
    if (!m_on)
        return;
    QStringList texts;
    for (const PickedStudent &student : picked) {
        if (const QString text = textToSay(student); !text.isEmpty())
            texts.append(text);
    }
    if (texts.isEmpty())
        return;
    // One text, so no name cuts off the one before; the full-width comma is a pause in Chinese.
    const Speech::Language language = languageOf(texts.join(QString()));
    const QString text = texts.join(language == Speech::Language::Chinese ? u"，"_s : u", "_s);
    // Where there is no Chinese voice the name stays unheard: another voice would say gibberish.
    m_speech.say(text, language);
}

void NameReader::prepare()
{
    if (m_on)
        m_speech.hasVoice(Speech::Language::Chinese);
}

QString NameReader::menuText() const
{
    // Asked only once reading is on, so a teacher who never reaches for it starts no service.
    if (m_on && !m_speech.hasVoice(Speech::Language::Chinese))
        return u"Read names aloud (no Chinese voice on this computer)"_s;
    return u"Read names aloud"_s;
}
