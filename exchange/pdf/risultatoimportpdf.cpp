/*
 * Turns the result code of a PDF import into a sentence, from a table for the known codes and from
 * a translated message carrying the number for the others.
 */
#include "exchange/pdf/risultatoimportpdf.h"

#include <QCoreApplication>

#include <iterator>

QString testoRisultatoImportPdf(int codice)
{
    // The position is the code, so 2 gives the incorrect password text; an entry inserted midway
    // would shift the meaning of those after it.
    static const char* const kTesti[] = {
        "Success",
        "The import process failed.",
        "The import process failed because of an incorrect password.",
        "The import process failed because of an incorrect input .pdf file.",
        "The import process failed because of an incorrect destination database object.",
        "The import process failed because of an encrypted input .pdf file.",
        "The import process failed because of an invalid page number of the input .pdf file.",
        "The import process failed because of an error during the image file saving (the possible reason is an "
        "invalid directory for saving).",
        "The import process failed because no objects were imported.",
        "The import process failed because of an error during the embedded font file saving (the possible reason "
        "is an invalid directory for saving)",
    };
    // Negative codes and those from 10 up fall through to the message below.
    if (codice >= 0 && codice < int(std::size(kTesti)))
        return QString::fromLatin1(kTesti[codice]);
    return QCoreApplication::translate("MainWindow", "The import process failed with the unknown result code %1.")
        .arg(codice);
}
