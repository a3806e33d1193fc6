// Reproduces the Windows ANSI code page (Windows-1252) in which the add-on's
// files, the catalogues and the profile files are written.
#pragma once

#include <QByteArray>
#include <QString>

namespace ansi {

// Every byte decodes: 0x80-0x9F to the Windows-1252 characters, the five
// bytes that code page leaves undefined to the control character of the
// same number, as the platform's conversion does.
QString decode(const QByteArray &bytes);

// Characters outside the code page become '?', as the platform writes them.
QByteArray encode(const QString &text);

// Whether the character has a byte in the code page.
bool representable(QChar c);

} // namespace ansi
