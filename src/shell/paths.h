// Where things lie: the path settings of quorva.ini in the Windows directory,
// the user's folder and the escaped path for AutoLISP strings.
#pragma once

#include <QString>

// Path values, shared by the whole program; ReadPathSettings replaces all five.
extern QString QuorvaDir;
extern QString VariablesDir;
extern QString CurrentUser;
extern QString QuorvaVersion;
extern QString AcadVersion;

// The result of the last EscapeBackslashes.
extern QString LispPath;

QString GetWindowsDir();
void ReadPathSettings();

// VariablesDir + "\" + CurrentUser, built afresh at each use; an empty user
// leaves two backslashes side by side, as the add-on expects.
QString UserFolder();

// Doubles every backslash of `path` (changed in place) and keeps the result
// in LispPath.
void EscapeBackslashes(QString &path);
