// A written 3D model read back by the model-exchange library's own command-line tool
// (`assimp info`), as another program would read it.
#ifndef LETTURAASSIMP_H
#define LETTURAASSIMP_H

#include <QString>
#include <QStringList>
#include <QVector3D>

namespace tavemtest {

struct InfoModello {
    bool disponibile = false; // the tool is installed
    bool letto = false;       // it imported the file
    int mesh = -1;
    int materiali = -1;
    QStringList nomiMateriali;
    QStringList texture; // the texture files the materials refer to
    QVector3D minimo;
    QVector3D massimo;
    QString uscita;
};

// `grezzo`: as written, without the tool's default post-processing.
InfoModello leggiModello(const QString& percorso, bool grezzo = false);

} // namespace tavemtest

#endif // LETTURAASSIMP_H
