// The unit and sun records of the main window, as the settings files and the defaults
// block store them.
#include "app/mainwindow.h"

#include "app/parametrisole.h"
#include "app/parametriunitamisura.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QDataStream>
#include <QtDebug>

namespace {
// The record is a by-value copy: leggi() fills that copy, and applica() touches the window only
// after a complete read.
template <typename Record>
void leggiEApplica(QDataStream& s, MainWindow* win, Record record, const char* cosa)
{
    if (record.leggi(s)) {
        record.applica(win);
        return;
    }
    qCWarning(logApp) << "The" << cosa << "could not be read: the record is damaged" << letturaFlusso::posizione(s)
                      << "- the present ones stay";
    // leggi() can reject a record while the stream itself is still Ok; the mark lets the caller
    // notice. An earlier error, such as ReadPastEnd, stays as it is.
    if (s.status() == QDataStream::Ok)
        s.setStatus(QDataStream::ReadCorruptData);
}
}

void MainWindow::saveParametriUnitaMisura(QDataStream& s)
{
    ParametriUnitaMisura::daFinestra(this).scrivi(s);
}

void MainWindow::openParametriUnitaMisura(QDataStream& s)
{
    // The record starts from the window's present units, so a field leggi() leaves alone keeps its
    // current value.
    leggiEApplica(s, this, ParametriUnitaMisura::daFinestra(this), "units of measure");
}

void MainWindow::saveParametriSole(QDataStream& s)
{
    ParametriSole::daFinestra(this).scrivi(s);
}

void MainWindow::leggiParametriSole(QDataStream& s)
{
    leggiEApplica(s, this, ParametriSole::daFinestra(this), "sun settings");
}
