#pragma once

class PickController;
class QWidget;

// While picks wait for a history file that another program holds, asks whether to try again
// (once the teacher has closed that program) or to go on without them; true to go on, false to
// keep the class open.
bool letWaitingHistoryGo(QWidget *parent, PickController &controller);
