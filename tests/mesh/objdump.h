// Writes a builder's parts to a Wavefront OBJ file, in the 3D view's axes (plan x,
// height, plan y), one group per part name, so that a person can look at what a test
// built; and reads the file back through the assimp command-line tool when installed.
#ifndef OBJDUMP_H
#define OBJDUMP_H

#include <QList>
#include <QString>

#include "view3d/tipopartespli.h"

namespace objdump {

// False with `errore` filled when the file cannot be written.
bool scriviObj(const QList<tipoParteSpli>& parti, const QString& percorso, QString* errore = nullptr);

struct InfoAssimp {
    bool disponibile = false; // the tool is installed
    bool letto = false;       // it imported the file
    int facce = -1;           // the faces it counted
    QString uscita;
};

// What `assimp info` says of the file; `grezzo` reads it as written, without the
// tool's default post-processing (which joins the meshes of one node and material).
InfoAssimp leggiConAssimp(const QString& percorso, bool grezzo = false);

}

#endif // OBJDUMP_H
