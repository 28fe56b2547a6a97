#pragma once

#include "app/ClassList.h"
#include "app/ClassListEntry.h"
#include "app/Desktop.h"
#include "app/NameReader.h"
#include "app/OpenClass.h"
#include "app/PickHistory.h"
#include "app/TurnsKeeper.h"
#include "draw/UniformSource.h"
#include "errors/ReportError.h"
#include "pick/PickSequence.h"
#include "pick/PickState.h"
#include "pick/View.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// The main window's state and event procedures. The adapter forwards every event here.
// Every event procedure runs under a handler of its own, so no failure reaches the event loop,
// and once a report has ended the program every event procedure returns at once.
class PickController final : public ErrorReporter
{
public:
    PickController(View &view, UniformSource &source, ErrorDialog &dialog, Desktop &desktop,
                   Speech &speech);

    void initialize();
    // Opens the class whose settings file is settingsPath, an absolute path, and reads it; the
    // window may be shown only if this leaves the program running.
    void load(const QString &settingsPath);
    void unload();
    // A start-up check before load(): reports message as its checks do, so the window is
    // never shown and load() does nothing.
    void refuseStart(const QString &message);

    void pickButtonClicked();
    // A pick of size students at once, 2 up to those present; nothing during a pick.
    void pickGroup(int size);
    // The size of the last group picked, which the next is asked with.
    int lastGroupSize() const { return m_groupSize; }
    int presentCount() const;
    // The group on show after a group pick, in order; empty otherwise.
    const PickedStudents &group() const { return m_pick.group(); }
    // Another student in place of the member at index, who keeps their turn; false where none
    // can take the place, or during a pick.
    bool replaceGroupMember(int index);
    // Esc: back to the window as after a pick.
    void closeGroup();
    // The one place that says which procedure each timer runs.
    void timerTicked(TimerId timer);
    // keyCode is the typed character's code; it comes back 0 when the character is discarded.
    void chosenNumberKeyPressed(Int16 &keyCode);
    void webLinkClicked();
    void creditDoubleClicked();

    // Every number of the class with its name, read from the roster now, and its standing.
    QList<ClassListEntry> classList() const;
    // Marks a number of the class absent today or present again; nothing once ended or for a
    // number outside the class.
    std::optional<AbsentToggle> toggleAbsent(int number);
    void startNewRound();
    // Whether turns and absent marks are kept in the class folder between runs.
    bool remembersTurns() const { return m_turns.isOpen(); }
    // The day absent marks belong to; tests set it.
    void setToday(std::function<QDate()> today) { m_turns.setToday(std::move(today)); }
    // Every pick of a class that keeps its turns, and the time it is recorded at; tests set it.
    const PickHistory &pickHistory() const { return m_pickHistory; }
    void setNow(std::function<QDateTime()> now) { m_pickHistory.setNow(std::move(now)); }
    // Before the window closes: tries once more to write the picks that wait for a history file
    // another program holds; true once none wait.
    bool writeWaitingHistory() { return m_pickHistory.writeWaiting(); }

    // The class load() opened; no folder before that.
    const OpenClass &openedClass() const { return m_class; }
    bool ended() const { return m_ended; }
    const PickState &state() const { return m_state; }
    // Told of every pick once the class sees the name, after its turn is kept.
    void addPickListener(std::function<void(const PickedStudents &)> listener)
    {
        m_pick.addPickListener(std::move(listener));
    }
    // From a press of the pick button until it is back, after the flashing.
    bool picking() const { return m_pick.running(); }
    // Reading the picked names aloud: on from Speak=1, switched by the menu.
    NameReader &nameReader() { return m_reader; }

protected:
    void endWithReport(const QString &message) override;

private:
    template<typename Body>
    void dispatch(QStringView reportName, Body &&body);
    // No timer ticks and no event procedure runs after this.
    void end();

    PickState m_state;
    View &m_view;
    ErrorDialog &m_dialog;
    Desktop &m_desktop;
    PickSequence m_pick;
    OpenClass m_class;
    TurnsKeeper m_turns{m_class, m_state, m_pick, *this};
    PickHistory m_pickHistory;
    ClassList m_classList{m_state, m_pick, m_turns, m_pickHistory};
    NameReader m_reader;
    int m_groupSize = 2;
    bool m_ended = false;
};
