#pragma once

#include "draw/UniformSource.h"
#include "errors/ReportError.h"
#include "pick/PickState.h"
#include "pick/View.h"

#include <QString>

#include <functional>
#include <utility>

// One pick from the button press to the button's return: counting, the chosen number,
// the flashing and the slide with the reveal of the name.
class PickSequence
{
public:
    PickSequence(PickState &state, View &view, UniformSource &source, ErrorReporter &reporter);

    // Called when a pick's turn is settled, on the reveal of the name, so it can be kept at once.
    void setTurnsChanged(std::function<void()> turnsChanged)
    {
        m_turnsChanged = std::move(turnsChanged);
    }
    // The history's last entry is the turn of a pick whose name is not on show yet: a student
    // has their turn when the class sees them.
    bool turnUnshown() const { return m_turnUnshown; }

    void start();
    // One tick of each timer.
    void countTick();
    void flashTick();
    void slideTick();

private:
    void countToRandomStep();
    void countToChosenNumber();
    void showNextNumber();
    void land();
    void recordLanding();
    double drawSteps();
    QString studentName();

    PickState &m_state;
    View &m_view;
    UniformSource &m_source;
    ErrorReporter &m_reporter;
    std::function<void()> m_turnsChanged;
    bool m_turnUnshown = false;
};
