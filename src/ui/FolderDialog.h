#pragma once

#include <QString>

class QWidget;

// The folder dialog of Ctrl+O. Qt's QFileDialog keeps its history in the user's QtProject
// settings (a file on Linux, the registry on Windows) whenever it closes; this one leaves none.
// Modal; returns the folder chosen, or an empty string when the teacher cancels.
QString askForFolder(QWidget *parent, const QString &title, const QString &startFolder);
