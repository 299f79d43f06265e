// Join-and-cut: two straight elements of the plan meet exactly where their axis lines
// cross. An element short of the crossing is lengthened to it, one running past it is
// shortened, and one the crossing cuts in two is split (or, when the pieces go, reduced
// to its longer part). Everything is one undo entry "Congiungi e taglia".
#ifndef CONGIUNGITAGLIA_H
#define CONGIUNGITAGLIA_H

class CTipoMurRec;
class CTipoSegRec;
class MainWindow;

// False, with the user told and nothing changed, when the two axes are parallel.
// Segments record on the first segment's window; pieces made here belong to `mainWin`.
bool SubCongiungiTaglia(CTipoSegRec* seg[2], bool cancellaSpezzoni, MainWindow* mainWin);
// The walls are replaced by trimmed copies (a split wall by two), joined at the crossing;
// their doors and windows go back on whichever wall now covers their old centre.
bool SubCongiungiTaglia(CTipoMurRec* gSDEmur[2], bool cancellaSpezzoni, MainWindow* mainWin);

#endif // CONGIUNGITAGLIA_H
