#pragma once
// Every modal question Nubilo asks goes through here, so that a test can answer it in
// place of a person: the defaults open the real dialogs.
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace nubilo {

struct Interazione
{
    // Runs a dialog modally and returns its result.
    std::function<int(QDialog &dialogo)> esegui;
    std::function<QStringList(QWidget *parent, const QString &titolo, const QString &filtro)> fileDaAprire;
    std::function<QString(QWidget *parent, const QString &titolo, const QString &cartella,
                          const QString &filtro)>
        fileDaSalvare;
    // A colour, or an invalid one when the chooser was cancelled.
    std::function<QColor(const QColor &iniziale, QWidget *parent)> colore;
    // An information box without title or icon of its own.
    std::function<void(const QString &testo)> avviso;
};

Interazione &interazione();
// Back to the real dialogs.
void ripristinaInterazione();

} // namespace nubilo
