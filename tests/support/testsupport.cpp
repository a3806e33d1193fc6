#include "testsupport.h"

#include <QFile>

namespace testsupport {

QByteArray readFile(const QString &hostPath)
{
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString &hostPath, const QByteArray &bytes)
{
    QFile f(hostPath);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray crlfLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

MessageBoxRecorder::MessageBoxRecorder()
{
    msgbox::setHandler([this](const msgbox::Request &r) {
        requests.append(r);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return r.kind == msgbox::Kind::CriticalYesNo ? msgbox::Answer::No : msgbox::Answer::Ok;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    msgbox::setHandler({});
}

} // namespace testsupport
