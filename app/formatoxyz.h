// The text format of the XYZ point import: what each of the first fields of a line
// means and which character separates the fields. The main window keeps one; the import
// options dialog edits it and keeps the user's default in its settings file.
#ifndef FORMATOXYZ_H
#define FORMATOXYZ_H

#include <QChar>

// Meanings of a field of an XYZ line.
enum CampoXYZ : int { kCampoX = 0, kCampoY = 1, kCampoZ = 2, kCampoIgnorato = 3 };

// Separator choices, in the order the options dialog lists them.
enum SeparatoreXYZ : int {
    kSeparatoreTab = 0,
    kSeparatoreVirgola = 1,
    kSeparatorePuntoVirgola = 2,
    kSeparatoreDuePunti = 3,
    kSeparatoreSpazio = 4
};

// Fields of a line that carry a meaning; the ones after them are not read.
constexpr int kCampiXYZ = 5;

struct tFormatoXYZ {
    int indexCampi[kCampiXYZ] = {kCampoX, kCampoY, kCampoZ, kCampoIgnorato, kCampoIgnorato};
    QChar separatore = QLatin1Char('\t');
    int indexSeparatore = kSeparatoreTab;
};

#endif // FORMATOXYZ_H
