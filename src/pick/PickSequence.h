#pragma once

#include "draw/UniformSource.h"
#include "errors/ReportError.h"
#include "pick/PickState.h"
#include "pick/PickedStudent.h"
#include "pick/View.h"

#include <QString>

#include <functional>
#include <vector>

// One pick from the button press to the button's return: counting, the chosen number,
// the flashing and the slide with the reveal of the name.
class PickSequence
{
public:
    PickSequence(PickState &state, View &view, UniformSource &source, ErrorReporter &reporter);

    // Told of every pick on the reveal of the name, when its turn is settled, in the order
    // added.
    void addPickListener(std::function<void(const PickedStudent &)> listener)
    {
        m_pickListeners.push_back(std::move(listener));
    }
    // From the button's press until it is back, after the flashing.
    bool running() const { return m_running; }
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
    QStringList studentFields();
    void showPickButton(bool shown);

    PickState &m_state;
    View &m_view;
    UniformSource &m_source;
    ErrorReporter &m_reporter;
    std::vector<std::function<void(const PickedStudent &)>> m_pickListeners;
    bool m_turnUnshown = false;
    bool m_running = false;
};
