// The message catalogue: captions, titles and messages looked up by number in
// the file of the user's language.
#pragma once

#include <QString>
#include <QVector>

struct Legend {
    QString Code;  // 4 characters, kept but never read
    QString Text;  // at most 255 characters
};

// 1-based in meaning: entry n is Legends[n - 1], line n of the file.
extern QVector<Legend> Legends;

// The language code of the general section; names the catalogue file.
extern QString x_lang;

// Fills Legends from `folder` for x_lang; returns the number of entries, or
// -1 after a failure that the user did not want to retry (Legends then holds
// one blank entry).
int LoadLegends(QString folder);

// The catalogue file that LoadLegends reads from `folder` for x_lang: the
// folder with a final backslash, then "QuorvaMsg_" + x_lang + ".txt".
QString catalogueFile(QString folder);

// The text of entry n without surrounding blanks; a number outside the
// table gives the empty text.
QString GetLegends(int n);
