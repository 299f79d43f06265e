/*
 * Holds one replaceable set of functions for the modal questions, filled at first use with ones
 * that open Qt's dialogs; callers reach it by reference, so a replaced member serves every later
 * call.
 */
#include "interazione.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace nubilo {

namespace {

Interazione reale()
{
    Interazione i;
    i.esegui = [](QDialog &dialogo) { return dialogo.exec(); };
    i.fileDaAprire = [](QWidget *parent, const QString &titolo, const QString &filtro) {
        // A cancelled chooser gives an empty list.
        return QFileDialog::getOpenFileNames(parent, titolo, QString(), filtro);
    };
    i.fileDaSalvare = [](QWidget *parent, const QString &titolo, const QString &cartella,
                         const QString &filtro) {
        return QFileDialog::getSaveFileName(parent, titolo, cartella, filtro);
    };
    i.colore = [](const QColor &iniziale, QWidget *parent) {
        return QColorDialog::getColor(iniziale, parent, QString());
    };
    i.avviso = [](const QString &testo) {
        QMessageBox box;
        box.setText(testo);
        box.exec();
    };
    return i;
}

} // namespace

Interazione &interazione()
{
    static Interazione attuale = reale();
    return attuale;
}

void ripristinaInterazione()
{
    // Assigns into the same object, so references taken earlier stay valid and see the real
    // dialogs again.
    interazione() = reale();
}

} // namespace nubilo
