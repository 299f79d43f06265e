// What the viewer bridge and the map-capture bridge share: the folder of pictures an
// outside program leaves, listed newest first, and a picture placed on the current floor
// at the real width its file name gives in metres.
#ifndef IMMAGINIPONTE_H
#define IMMAGINIPONTE_H

#include "core/globaliunit.h"
#include "core/programmaesterno.h"

#include <QChar>
#include <QString>
#include <QStringList>

class CTipoPixmapRec;
class MainWindow;
class MyFormatter;
class QDialog;
class QImage;
class QListWidget;
class QWidget;

namespace immaginiPonte {

// Width of a row's icon: the picture is scaled to it, its proportions kept.
inline constexpr int kLarghezzaIcona = 400;

// The first generic data location followed by "/" and `nomeCartella`.
QString cartellaImmagini(const QString& nomeCartella);

// The folder as above, made when it is missing (a failure leaves it missing). True when
// it was there already: only then has it anything to list.
bool preparaCartella(const QString& cartella);

// The outside program `relativo` inside the program folder (".exe" added on Windows).
QString percorsoProgramma(const QString& relativo);

// Runs `programma` with no arguments and waits for its end. The wait turns the event
// loop, so `dialogo` takes no input meanwhile and `inCorso` is set, for the dialog to
// refuse being closed under the run.
programmaEsterno::Esito esegui(QDialog* dialogo, bool& inCorso, const QString& programma);

// The "*.jpg", "*.jpeg" and "*.png" files of `cartella` in any letter case, newest
// first, equal times by name. A missing folder gives none.
QStringList elenca(const QString& cartella);

// Empties `lista` and `nomi`, then adds one row and one name for each listed picture
// that loads; each one that does not is told over `genitore` and left out.
void riempi(QListWidget* lista, QStringList& nomi, const QString& cartella, QWidget* genitore);

// The information box of a picture that cannot be loaded.
void avvisaNonCaricabile(QWidget* genitore, const QString& percorso);

// Removes the file of the current row from disk (a failure is ignored), then the row and
// its name. Nothing without a current row.
void eliminaCorrente(QListWidget* lista, QStringList& nomi, const QString& cartella);

// The picture's real width in metres: the text of `nomeFile` before the first
// `separatore`, read by `formato`. False when that is no positive number.
bool larghezzaDalNome(const QString& nomeFile, QChar separatore, const MyFormatter& formato, qreal& metri);

// Loads the picture of row `riga` and places it on `win`'s current floor at the width its
// name gives, top-left at the floor's origin, with its grips and labels; no undo entry,
// the document marked modified. A picture that does not load or a name that gives no
// width is told to the user (over `genitore`) and places nothing: null then.
CTipoPixmapRec* posaDaRiga(MainWindow* win, QWidget* genitore, const QString& cartella, const QStringList& nomi,
                           int riga, QChar separatore);

// Places `immagine` as above, `larghezzaMetri` wide: s = width × 100 / pixels is its
// scale and its resolution in centimetres a pixel. Null without a floor or a picture.
CTipoPixmapRec* posa(MainWindow* win, const QImage& immagine, qreal larghezzaMetri);

}

#endif // IMMAGINIPONTE_H
