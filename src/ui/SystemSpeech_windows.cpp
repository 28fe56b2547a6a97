// SAPI directly: Qt's TextToSpeech for Windows needs Qt Multimedia, and keeps only the language
// of a voice's locale, so every Chinese voice would look alike.
#include "SystemSpeech.h"

#include <windows.h>

#include <sapi.h>

#include <initializer_list>
#include <string>

namespace {

// Releases a COM interface when it goes.
template<typename T>
struct ComPtr
{
    ~ComPtr()
    {
        if (p)
            p->Release();
    }
    T *p = nullptr;
};

// The first desktop voice whose language is one of these, in this order; none if there is none.
ISpObjectToken *voiceFor(std::initializer_list<const wchar_t *> languages)
{
    ComPtr<ISpObjectTokenCategory> category;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                IID_ISpObjectTokenCategory, reinterpret_cast<void **>(&category.p)))
        || FAILED(
            category.p->SetId(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices", FALSE)))
        return nullptr;
    for (const wchar_t *language : languages) {
        ComPtr<IEnumSpObjectTokens> tokens;
        ISpObjectToken *token = nullptr;
        if (SUCCEEDED(category.p->EnumTokens(language, nullptr, &tokens.p))
            && tokens.p->Next(1, &token, nullptr) == S_OK)
            return token;
    }
    return nullptr;
}

} // namespace

struct SystemSpeech::Engine
{
    Engine()
    {
        if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                    reinterpret_cast<void **>(&voice.p))))
            return;
        // Traditional Chinese (Taiwan) first, then Simplified, then Cantonese (Hong Kong).
        chinese.p = voiceFor({L"Language=404", L"Language=804", L"Language=C04"});
        english.p = voiceFor({L"Language=409", L"Language=809"});
    }

    void say(ISpObjectToken *token, const QString &text)
    {
        if (token)
            voice.p->SetVoice(token);
        const std::wstring wide = text.toStdWString();
        voice.p->Speak(wide.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr);
    }

    ComPtr<ISpVoice> voice;
    ComPtr<ISpObjectToken> chinese;
    ComPtr<ISpObjectToken> english;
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
    if (!speech.voice.p)
        return false;
    return language == Language::Chinese ? speech.chinese.p != nullptr : true;
}

void SystemSpeech::say(const QString &text, Language language)
{
    if (!hasVoice(language))
        return;
    Engine &speech = engine();
    // No English voice: the system's default one.
    speech.say(language == Language::Chinese ? speech.chinese.p : speech.english.p, text);
}

void SystemSpeech::stop()
{
    if (m_engine && m_engine->voice.p)
        m_engine->voice.p->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
}
