// What the drawing-import benchmarks share: the generated drawing written to a file, and
// a window with one floor to import it into.
#ifndef IMPORTABENCH_H
#define IMPORTABENCH_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "scene/scene.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTextStream>

// False, having said so on `out`, when the file cannot be written.
inline bool scriviDisegnoBench(const QString& percorso, const QByteArray& contenuto, QTextStream& out)
{
    QFile file(percorso);
    if (file.open(QIODevice::WriteOnly) && file.write(contenuto) == contenuto.size())
        return true;
    out << "cannot write " << percorso << "\n";
    return false;
}

// The floor the drawing is imported into, made the window's first.
inline CTipoLucRec* pianoBench(MainWindow& win)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    return piano;
}

#endif // IMPORTABENCH_H
