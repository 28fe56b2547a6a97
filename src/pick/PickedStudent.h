#pragma once

#include <QString>
#include <QStringList>

// What a pick tells once the class sees the name.
struct PickedStudent
{
    qint32 number = 0;
    QString name;
    // The roster line that gives the name, its number first; empty where no line does.
    QStringList fields;
    // False for a chosen number, and for a count that stopped on a number that has had its turn
    // this round: neither uses up a turn.
    bool tookTurn = false;
};
