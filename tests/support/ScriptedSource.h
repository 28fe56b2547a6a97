#pragma once

#include "draw/UniformSource.h"
#include "errors/Checked.h"

#include <QList>

// Hands out preset uniform values in order, so tests can assert exact outcomes.
// Running dry is a test fault: it answers 0 and counts the underrun.
class ScriptedSource final : public UniformSource
{
public:
    void push(std::initializer_list<float> values) { m_values.append(values); }
    void reseed() override { ++reseeds; }
    float next() override;
    qsizetype remaining() const { return m_values.size(); }

    int reseeds = 0;
    int draws = 0;
    int underruns = 0;

private:
    QList<float> m_values;
};

// Makes the next draw for a class of classSize take exactly this many steps: a draw takes a
// quarter of the class, and up to one and a half times the class more.
inline void scriptSteps(ScriptedSource &source, int classSize, int steps)
{
    const double spread = roundHalfEven(classSize * 1.5);
    const double base = roundHalfEven(classSize * 0.25);
    if (steps < base || steps >= base + spread)
        qFatal("%d steps cannot be drawn for a class of %d", steps, classSize);
    source.push({0.75f, float((steps - base + 0.5) / spread)});
}
