// Helpers shared by the tests: scratch installations, scripted message boxes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include "platform/messagebox.h"

namespace testsupport {

QByteArray readFile(const QString &hostPath);
void writeFile(const QString &hostPath, const QByteArray &bytes);

// Turns "a|b|c" into "a\r\nb\r\nc\r\n": fixtures read like the files' lines.
QByteArray crlfLines(const QStringList &lines);

// Records every message box and answers it with the queued answers (then
// with No for Yes/No boxes and Ok for information boxes). Restores the real
// boxes when destroyed.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    QList<msgbox::Request> requests;
    QList<msgbox::Answer> answers;
};

} // namespace testsupport
