#pragma once

#include "app/Desktop.h"
#include "app/Speech.h"
#include "errors/ReportError.h"

#include <QList>
#include <QStringList>

class FakeErrorDialog final : public ErrorDialog
{
public:
    // Titles and texts are appended together, so the same index pairs a title with its text.
    void showError(const QString &title, const QString &text) override
    {
        titles.append(title);
        texts.append(text);
    }
    void endProgram(int exitStatus) override
    {
        // Only counts and keeps the last status, so the test process goes on running.
        ++endRequests;
        lastStatus = exitStatus;
    }

    QStringList titles;
    QStringList texts;
    int endRequests = 0;
    int lastStatus = 0;
};

// Says nothing; records what it was asked to say, in the order asked, and each stop as "stop".
class FakeSpeech final : public Speech
{
public:
    bool hasVoice(Language language) override { return voices.contains(language); }
    void say(const QString &text, Language language) override
    {
        // A language missing from voices is dropped silently, as having no voice would do.
        if (!hasVoice(language))
            return;
        said.append((language == Language::Chinese ? QStringLiteral("zh:") : QStringLiteral("en:"))
                    + text);
    }
    // Recorded inline with the spoken texts, so tests can check where a stop fell.
    void stop() override { said.append(QStringLiteral("stop")); }

    QList<Language> voices{Language::Chinese, Language::English};
    QStringList said;
};

class FakeDesktop final : public Desktop
{
public:
    void openAddress(const QString &address) override { opened.append(address); }
    void showAbout(const QString &appName, const QString &extraText) override
    {
        aboutShown.append(appName + u'|' + extraText);
    }

    QStringList opened;
    QStringList aboutShown;
};
