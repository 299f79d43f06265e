// What the user reads when the PDF import answers a code other than success.
#ifndef RISULTATOIMPORTPDF_H
#define RISULTATOIMPORTPDF_H

#include <QString>

// The text of each of the importer's published codes 0 to 9; a code it does not
// publish is named by its number, so that no failure passes in silence.
QString testoRisultatoImportPdf(int codice);

#endif // RISULTATOIMPORTPDF_H
