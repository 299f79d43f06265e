// Calls a main-window handler by name: the handlers, plain members, through this table,
// the few slots through the meta-object.
#ifndef GESTORIPROVA_H
#define GESTORIPROVA_H

#include "app/mainwindow.h"

#include <QByteArray>
#include <QHash>
#include <QMetaObject>

namespace tavemtest {

// Runs a handler of the main window from its name, looking first in a table of member pointers and
// then among the methods the meta-object knows. The two overloads work alike but keep separate
// tables, one for handlers without arguments and one for those that take a bool, so the caller's
// argument list decides which table is searched. The result tells whether a handler was found and
// called, so a caller should check it: a misspelt name does nothing except return false.
inline bool chiamaGestore(MainWindow& win, const QByteArray& nome)
{
    // Built once, at the first call, and shared by later ones. The compiler checks the member
    // pointers but not the strings beside them, so the two must be kept in step by hand when a
    // handler is renamed.
    static const QHash<QByteArray, void (MainWindow::*)()> membri = {
        {"on_toolButton_ortogonale_trac_clicked", &MainWindow::on_toolButton_ortogonale_trac_clicked},
        {"on_toolButton_parallelo_trac_clicked", &MainWindow::on_toolButton_parallelo_trac_clicked},
        {"on_toolButton_altroaperture_clicked", &MainWindow::on_toolButton_altroaperture_clicked},
        {"on_toolButton_altroarco_clicked", &MainWindow::on_toolButton_altroarco_clicked},
        {"on_toolButton_altrocerchio_clicked", &MainWindow::on_toolButton_altrocerchio_clicked},
        {"on_toolButton_altroimmagini_clicked", &MainWindow::on_toolButton_altroimmagini_clicked},
        {"on_toolButton_altroluce_clicked", &MainWindow::on_toolButton_altroluce_clicked},
        {"on_toolButton_altromesh_clicked", &MainWindow::on_toolButton_altromesh_clicked},
        {"on_toolButton_altromuro_clicked", &MainWindow::on_toolButton_altromuro_clicked},
        {"on_toolButton_altrooggetto_clicked", &MainWindow::on_toolButton_altrooggetto_clicked},
        {"on_toolButton_altropunti_clicked", &MainWindow::on_toolButton_altropunti_clicked},
        {"on_toolButton_altrorettangolo_clicked", &MainWindow::on_toolButton_altrorettangolo_clicked},
        {"on_toolButton_altroscala_clicked", &MainWindow::on_toolButton_altroscala_clicked},
        {"on_toolButton_altrosegmento_clicked", &MainWindow::on_toolButton_altrosegmento_clicked},
        {"on_toolButton_altrospoligono_clicked", &MainWindow::on_toolButton_altrospoligono_clicked},
        {"on_toolButton_orario_clicked", &MainWindow::on_toolButton_orario_clicked},
        {"on_toolButton_antiorario_clicked", &MainWindow::on_toolButton_antiorario_clicked},
        {"on_toolButton_specchioverticale_clicked", &MainWindow::on_toolButton_specchioverticale_clicked},
        {"on_toolButton_specchioorizzontale_clicked", &MainWindow::on_toolButton_specchioorizzontale_clicked},
        {"on_lunghezza_returnPressed", &MainWindow::on_lunghezza_returnPressed},
        {"on_angolo_returnPressed", &MainWindow::on_angolo_returnPressed},
        {"on_dx_returnPressed", &MainWindow::on_dx_returnPressed},
        {"on_dy_returnPressed", &MainWindow::on_dy_returnPressed},
        {"on_dz_returnPressed", &MainWindow::on_dz_returnPressed},
        {"on_xassolute_returnPressed", &MainWindow::on_xassolute_returnPressed},
        {"on_yassolute_returnPressed", &MainWindow::on_yassolute_returnPressed},
        {"on_zassolute_returnPressed", &MainWindow::on_zassolute_returnPressed},
    };
    // value() gives a null member pointer for a name not in the table, which makes the condition
    // false and leads on to the meta-object.
    if (const auto membro = membri.value(nome)) {
        (win.*membro)();
        // True says that the handler ran, not that it achieved anything.
        return true;
    }
    // Finds slots and invokable methods only, and returns false if none has this name and takes no
    // arguments. With the window in the calling thread the slot has finished when this returns.
    return QMetaObject::invokeMethod(&win, nome.constData());
}

// For handlers that take the button's checked state. A name listed only in this table is not found
// there by the overload without valore, and the reverse holds too.
inline bool chiamaGestore(MainWindow& win, const QByteArray& nome, bool valore)
{
    static const QHash<QByteArray, void (MainWindow::*)(bool)> membri = {
        {"on_toolButton_Agg_Asse_clicked", &MainWindow::on_toolButton_Agg_Asse_clicked},
        {"on_toolButton_Agg_Intersezioni_clicked", &MainWindow::on_toolButton_Agg_Intersezioni_clicked},
        {"on_toolButton_Agg_Ortogonale_clicked", &MainWindow::on_toolButton_Agg_Ortogonale_clicked},
        {"on_toolButton_Agg_Tangente_clicked", &MainWindow::on_toolButton_Agg_Tangente_clicked},
        {"on_toolButton_Agg_Vertici_clicked", &MainWindow::on_toolButton_Agg_Vertici_clicked},
        {"on_toolButton_Agg_centro_clicked", &MainWindow::on_toolButton_Agg_centro_clicked},
        {"on_toolButton_Agg_griglia_clicked", &MainWindow::on_toolButton_Agg_griglia_clicked},
        {"on_toolButton_lock_clicked", &MainWindow::on_toolButton_lock_clicked},
        {"on_toolButton_seleziona3D_clicked", &MainWindow::on_toolButton_seleziona3D_clicked},
        {"on_toolButton_unlock_clicked", &MainWindow::on_toolButton_unlock_clicked},
    };
    if (const auto membro = membri.value(nome)) {
        (win.*membro)(valore);
        return true;
    }
    // The argument type is part of the lookup: a slot that takes something other than a bool does
    // not match, and the call returns false.
    return QMetaObject::invokeMethod(&win, nome.constData(), Q_ARG(bool, valore));
}

} // namespace tavemtest

#endif // GESTORIPROVA_H
