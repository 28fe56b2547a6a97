#include "PickSequence.h"

#include "draw/Draw.h"
#include "draw/Turns.h"
#include "files/Roster.h"
#include "pick/NumberKeys.h"
#include "pick/ReportNames.h"
#include "pick/Texts.h"

#include <limits>

namespace {

constexpr int numberCountingLeft = 1900;
constexpr int slideStep = 50;
constexpr int flashChanges = 6;

QList<qint16> numbersOf(const PickedStudents &students)
{
    QList<qint16> numbers;
    for (const PickedStudent &student : students)
        numbers.append(qint16(student.number));
    return numbers;
}

} // namespace

PickSequence::PickSequence(PickState &state, View &view, UniformSource &source,
                           ErrorReporter &reporter)
    : m_state(state), m_view(view), m_source(source), m_reporter(reporter)
{
}

void PickSequence::start(int groupSize)
{
    closeGroup();
    m_groupSize = groupSize;
    // The button's own handler, in PickController, reports a failure here, the redraw's among
    // them.
    m_state.drawnSteps = toInt16(drawSteps());
    redrawUntilNew(m_state, [this] { return drawSteps(); });
    m_turnUnshown = true;
    m_state.countTicks = 0;
    m_view.setCaption(CaptionLabel::Name, QString());
    m_view.setNumberColour(Colours::countingGrey);
    m_view.setNumberLeft(numberCountingLeft);
    m_view.setCaption(CaptionLabel::Heading, Texts::luckyNumber());
    m_view.setTimerEnabled(TimerId::Count, true);
    showPickButton(false);
}

void PickSequence::showPickButton(bool shown)
{
    m_running = !shown;
    if (shown) {
        m_view.setPickButtonEnabled(true);
        m_view.setPickButtonVisible(true);
    } else {
        m_view.setPickButtonVisible(false);
        m_view.setPickButtonEnabled(false);
    }
}

double PickSequence::drawSteps()
{
    return runHandled(m_reporter, reportName(Procedure::DrawSteps),
                      [this] { return ::drawSteps(m_state.classSize, m_source); });
}

void PickSequence::countTick()
{
    if (!m_view.chosenNumberText().isEmpty())
        countToChosenNumber();
    else
        countToRandomStep();
}

void PickSequence::countToRandomStep()
{
    runHandled(m_reporter, reportName(Procedure::CountToRandomStep), [this] {
        if (m_state.drawnSteps >= m_state.countTicks) {
            showNextNumber();
            m_state.countTicks += 1;
        } else {
            land();
            recordLanding();
        }
    });
}

void PickSequence::countToChosenNumber()
{
    runHandled(m_reporter, reportName(Procedure::CountToChosenNumber), [this] {
        showNextNumber();
        // A number that is never reached keeps the count cycling; the tick counter stops at
        // its ceiling instead of overflowing and ending the program.
        if (m_state.countTicks < std::numeric_limits<qint16>::max())
            m_state.countTicks += 1;

        const QString text = m_view.chosenNumberText();
        bool isNumber = false;
        const double designated = text.toDouble(&isNumber);
        if (!isNumber && keepDigits(text) != text)
            throw RuntimeError(Failure::NotANumber);
        // Digits too many to convert name a number no count can reach.
        if (!isNumber || designated != m_state.currentNumber.value())
            return;

        land();
        m_view.setChosenNumberText(QString());
        // The chosen number does not use up a turn: the draw's entry for this pick is undone.
        m_state.history.count -= 1;
        m_state.history.numbers[m_state.history.count] = 0;
        m_turnUnshown = false;
    });
}

// The count goes on from the number on show and wraps from the last number of the class to 1.
void PickSequence::showNextNumber()
{
    if (m_state.currentNumber == m_state.classSize.value())
        m_state.currentNumber = 0;
    m_state.currentNumber += 1;
    m_view.setCaption(CaptionLabel::Number, QString::number(m_state.currentNumber.value()));
}

void PickSequence::land()
{
    m_state.countTicks = 0;
    m_state.flashTicks = 0;
    m_view.setTimerEnabled(TimerId::Count, false);
    m_view.setNumberColour(Colours::resultRed);
    m_view.setTimerEnabled(TimerId::Flash, true);
    m_view.setTimerEnabled(TimerId::Slide, true);
}

// Digits cleared during the count hand it back to the drawn steps, which may run out anywhere: the
// turn goes to the number the count stopped on, not the one drawn.
void PickSequence::recordLanding()
{
    RoundHistory &history = m_state.history;
    const Int16 last = history.count - 1;
    const qint32 landed = m_state.currentNumber.value();
    if (history.numbers[last] == landed)
        return;
    for (qint16 i = 0; i < last.value(); ++i) {
        if (history.numbers[i] == landed) {
            // Already had a turn this round: the pick takes none, as a chosen number does.
            history.numbers[last] = 0;
            history.count = last;
            m_turnUnshown = false;
            return;
        }
    }
    history.numbers[last] = toInt16(landed);
}

void PickSequence::flashTick()
{
    if (m_state.flashTicks > flashChanges - 1) {
        m_view.setTimerEnabled(TimerId::Flash, false);
        showPickButton(true);
        return;
    }
    const bool black = !m_state.blackBackground;
    m_view.setBackgroundColour(black ? Colours::black : Colours::white);
    m_state.blackBackground = black;
    m_state.flashTicks += 1;
}

void PickSequence::slideTick()
{
    const int left = m_view.numberLeft();
    if (left == numberRestingLeft) {
        m_view.setCaption(CaptionLabel::Heading, Texts::luckyStudent());
        const PickedStudent picked = student(m_state.currentNumber.value(), m_turnUnshown);
        m_view.setCaption(CaptionLabel::Name, picked.name);
        m_view.setTimerEnabled(TimerId::Slide, false);
        m_turnUnshown = false;
        if (m_groupSize < 2) {
            tell({picked});
            return;
        }
        m_group = {picked};
        drawRestOfGroup();
        m_view.setCaption(CaptionLabel::Heading, Texts::luckyStudents());
        m_view.showGroup(m_group);
        tell(m_group);
    } else {
        m_view.setNumberLeft(left - slideStep);
    }
}

PickedStudent PickSequence::student(qint32 number, bool tookTurn)
{
    PickedStudent picked;
    picked.number = number;
    picked.fields = runHandled(m_reporter, reportName(Procedure::StudentName),
                               [&] { return ::studentFields(m_state.roster, Int32(number)); });
    picked.name = picked.fields.value(1);
    picked.tookTurn = tookTurn;
    return picked;
}

// Each member after the first is drawn on from the one before, as the count would go on.
void PickSequence::drawRestOfGroup()
{
    const auto getRand = [this] { return drawSteps(); };
    while (m_group.size() < m_groupSize) {
        const qint16 next = drawGroupMember(m_state, m_group.constLast().number, numbersOf(m_group),
                                            getRand);
        m_group.append(student(next, true));
    }
}

bool PickSequence::replaceGroupMember(qsizetype index)
{
    QList<qint16> taken = numbersOf(m_group);
    if (m_running || index < 0 || index >= m_group.size() || !anyoneLeftBesides(m_state, taken))
        return false;
    // A chosen number, or one that had its turn already, took none to give back.
    if (m_group[index].tookTurn)
        forgetTurn(m_state.history, taken[index]);
    const qint16 next = drawGroupMember(m_state, m_group.constLast().number, taken,
                                        [this] { return drawSteps(); });
    m_group[index] = student(next, true);
    m_view.showGroup(m_group);
    tell({m_group[index]});
    return true;
}

void PickSequence::closeGroup()
{
    if (m_group.isEmpty())
        return;
    // The window as after a pick of the group's first member: the next count goes on from it.
    const PickedStudent first = m_group.constFirst();
    m_group.clear();
    m_view.showGroup({});
    m_state.currentNumber = first.number;
    m_view.setCaption(CaptionLabel::Number, QString::number(first.number));
    m_view.setCaption(CaptionLabel::Name, first.name);
    m_view.setCaption(CaptionLabel::Heading, Texts::luckyStudent());
}

void PickSequence::tell(const PickedStudents &picked)
{
    for (const auto &listener : m_pickListeners)
        listener(picked);
}
