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
    ComPtr() = default;
    ComPtr(const ComPtr &) = delete;
    ComPtr &operator=(const ComPtr &) = delete;
    ~ComPtr() { reset(); }
    void reset()
    {
        if (p)
            p->Release();
        p = nullptr;
    }
    T *p = nullptr;
};

// The first voice whose language is one of these, in this order: the desktop voices, then those
// that Windows' Settings add (OneCore), which SAPI reads too. None if there is none.
ISpObjectToken *voiceFor(std::initializer_list<const wchar_t *> languages)
{
    for (const wchar_t *voices :
         {L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices",
          L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech_OneCore\\Voices"}) {
        for (const wchar_t *language : languages) {
            ComPtr<ISpObjectTokenCategory> category;
            ComPtr<IEnumSpObjectTokens> tokens;
            ISpObjectToken *token = nullptr;
            if (SUCCEEDED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                           IID_ISpObjectTokenCategory,
                                           reinterpret_cast<void **>(&category.p)))
                && SUCCEEDED(category.p->SetId(voices, FALSE))
                && SUCCEEDED(category.p->EnumTokens(language, nullptr, &tokens.p))
                && tokens.p->Next(1, &token, nullptr) == S_OK)
                return token;
        }
    }
    return nullptr;
}

class Sapi final : public SystemSpeech::Engine
{
public:
    Sapi()
    {
        // The speech thread's own apartment, for the voice's asynchronous calls.
        m_com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                    reinterpret_cast<void **>(&m_voice.p))))
            return;
        // Traditional Chinese (Taiwan) first, then Simplified, then Cantonese (Hong Kong).
        m_chinese.p = voiceFor({L"Language=404", L"Language=804", L"Language=C04"});
        m_english.p = voiceFor({L"Language=409", L"Language=809"});
    }

    ~Sapi() override
    {
        // Released before the apartment they belong to ends.
        m_voice.reset();
        m_chinese.reset();
        m_english.reset();
        if (m_com)
            CoUninitialize();
    }

    bool hasVoice(Speech::Language language) const override
    {
        // Any text can go to the default voice, but a Chinese one only to a Chinese voice.
        return m_voice.p && (language != Speech::Language::Chinese || m_chinese.p);
    }

    void say(const QString &text, Speech::Language language) override
    {
        if (!hasVoice(language))
            return;
        ISpObjectToken *token = language == Speech::Language::Chinese ? m_chinese.p : m_english.p;
        if (token)
            m_voice.p->SetVoice(token);
        const std::wstring wide = text.toStdWString();
        m_voice.p->Speak(wide.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr);
    }

    void stop() override
    {
        if (m_voice.p)
            m_voice.p->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
    }

private:
    bool m_com = false;
    ComPtr<ISpVoice> m_voice;
    ComPtr<ISpObjectToken> m_chinese;
    ComPtr<ISpObjectToken> m_english;
};

} // namespace

std::unique_ptr<SystemSpeech::Engine> makeSpeechEngine()
{
    return std::make_unique<Sapi>();
}
