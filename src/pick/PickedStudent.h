#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a pick tells of each student once the class sees the name.
struct PickedStudent
{
    qint32 number = 0;
    QString name;
    // The roster line that gives the name, its number first; empty where no line does.
    QStringList fields;
    // False for a chosen number, and for a count that stopped on a number that has had its turn
    // this round: neither uses up a turn.
    bool tookTurn = false;

    bool operator==(const PickedStudent &) const = default;
};

// The students a pick shows at once, in order: one, or a whole group. Replacing a member of a
// group shows one more.
using PickedStudents = QList<PickedStudent>;
