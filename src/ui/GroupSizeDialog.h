#pragma once

#include <QWidget>

#include <optional>

// Asks how many students the group takes, from 2 to most, offering preset; none if cancelled.
std::optional<int> askGroupSize(QWidget *parent, int preset, int most);
