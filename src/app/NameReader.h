#pragma once

#include "app/Speech.h"
#include "pick/PickedStudent.h"

#include <QString>

// Reads the picked names aloud once the class sees it, while reading is on: from the class's
// Speak=1, or from the menu for the rest of the run. A name is never heard during the next
// count: a new pick, another class, the window's closing and an error report all stop it.
class NameReader
{
public:
    explicit NameReader(Speech &speech) : m_speech(speech) {}

    // As the class's Speak= line says.
    void setOn(bool on);
    // From the menu: on or off for the rest of the run, whatever another class's Speak= says.
    void choose(bool on)
    {
        m_chosen = true;
        setOn(on);
    }
    // A class opened after previous keeps the menu's choice, where one was made.
    void followChoice(const NameReader &previous)
    {
        if (previous.m_chosen)
            choose(previous.m_on);
    }
    bool isOn() const { return m_on; }
    // A group's names are read one after the other, in order.
    void studentsPicked(const PickedStudents &picked);
    void stop() { m_speech.stop(); }
    // Starts the speech service ahead of the first name where reading is on, so that name is
    // not late; called once the window is on screen, so start-up is not slower.
    void prepare();
    // The menu item's text, which says so when reading is on and Chinese names would go unheard.
    QString menuText() const;

private:
    Speech &m_speech;
    bool m_on = false;
    bool m_chosen = false;
};
