#pragma once

#include "draw/Turns.h"

#include <QDate>
#include <QString>

// One line of the class list: a number of the class, its name from the roster and where it
// stands in this round.
struct ClassListEntry
{
    qint16 number = 0;
    QString name;
    TurnStatus status = TurnStatus::Waiting;
    // In the history of a class that keeps one: how often, and the day of the latest.
    int picks = 0;
    QDate lastPicked;
};
