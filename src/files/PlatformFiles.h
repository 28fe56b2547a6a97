#pragma once

#include <QFile>
#include <QString>

// What Qt's files lack for a class folder that others can change under the program's feet.

// Opens file, named but closed, for reading if it is a plain file. A pipe, a device or a folder
// put where a class file was is refused at once, where QFile would wait for a writer forever.
bool openPlainFile(QFile &file);

// Opens file, named but closed, for appending only, made if it is not there; refused as
// openPlainFile refuses, and on Windows while another program holds it without sharing writes.
bool openPlainFileForAppending(QFile &file);

// This computer's name as QLockFile writes it into a lock: on Windows the NetBIOS name, which
// QSysInfo does not give.
QString lockHostName();

// Sets the file's modification time to now without opening it for writing, which the lock's own
// holder cannot do on Windows.
bool touchFile(const QString &path);
