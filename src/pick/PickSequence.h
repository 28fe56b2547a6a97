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
    void addPickListener(std::function<void(const PickedStudents &)> listener)
    {
        m_pickListeners.push_back(std::move(listener));
    }
    // From the button's press until it is back, after the flashing.
    bool running() const { return m_running; }
    // The history's last entry is the turn of a pick whose name is not on show yet: a student
    // has their turn when the class sees them.
    bool turnUnshown() const { return m_turnUnshown; }

    // A group of groupSize students is shown at once when the count, which lands on the first,
    // reveals the name; the others are drawn then. groupSize must not exceed those present.
    void start(int groupSize = 1);
    // The group on show, in order; empty once it is closed or the next pick starts.
    const PickedStudents &group() const { return m_group; }
    // Draws another student in place of the group's member at index, who keeps their turn, as
    // an absent student does. False, changing nothing, during a pick or where no one is left.
    bool replaceGroupMember(qsizetype index);
    // Back to the window as it is after a pick, showing the group's first member.
    void closeGroup();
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
    PickedStudent student(qint32 number, bool tookTurn);
    void drawRestOfGroup();
    void tell(const PickedStudents &picked);
    void showPickButton(bool shown);

    PickState &m_state;
    View &m_view;
    UniformSource &m_source;
    ErrorReporter &m_reporter;
    std::vector<std::function<void(const PickedStudents &)>> m_pickListeners;
    int m_groupSize = 1;
    PickedStudents m_group;
    bool m_turnUnshown = false;
    bool m_running = false;
};
