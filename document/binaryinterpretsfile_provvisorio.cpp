// Placeholders for the element records and the walls until their readers are written.
#include "document/binaryinterpretsfile.h"

namespace {

// Never returns, which is what lets fontName below, declared to give a QString, have a body
// without a return statement.
[[noreturn]] void nonAncoraLetto(const char* cosa)
{
    // Throws the same exception type as the readers that meet a short or damaged file, so a
    // handler for those also receives this one; readWallRecord, for instance, gives the message
    // "wall record not read yet".
    throw ErroreVecchioFormato(QStringLiteral("%1 not read yet").arg(QLatin1String(cosa)));
}

} // namespace

void BinaryInterpretsFile::readSegmentRecord(CTipoLucRec*) { nonAncoraLetto("segment record"); }
void BinaryInterpretsFile::readWallRecord() { nonAncoraLetto("wall record"); }
void BinaryInterpretsFile::readOpeningRecord() { nonAncoraLetto("opening record"); }
void BinaryInterpretsFile::readTextRecord(CTipoLucRec*) { nonAncoraLetto("text record"); }
void BinaryInterpretsFile::readSolidRecord(CTipoLucRec*) { nonAncoraLetto("solid record"); }
void BinaryInterpretsFile::readStairRecord(CTipoLucRec*) { nonAncoraLetto("stair record"); }
void BinaryInterpretsFile::readShapeRecord(CTipoLucRec*) { nonAncoraLetto("shape record"); }
QString BinaryInterpretsFile::fontName(qint16) { nonAncoraLetto("font table"); }
void BinaryInterpretsFile::buildWalls(CTipoLucRec*) { nonAncoraLetto("walls"); }
void BinaryInterpretsFile::placeOpenings(CTipoLucRec*) { nonAncoraLetto("openings"); }
