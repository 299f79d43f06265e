// Which of the model library's readers a file goes to. The library picks the readers of
// the file's suffix; when none of them takes the file it tries every reader it has on the
// content, so a damaged file reaches readers never meant for it (one of them, for the
// OpenGEX format, reads past its buffer on such a file). A file is read by a reader of
// its own suffix or not at all.
#ifndef LETTOREDELFORMATO_H
#define LETTOREDELFORMATO_H

#include <QString>

namespace Assimp {
class Importer;
}

// Empty when a reader of the file's suffix takes it, as the library would choose it;
// otherwise why the file is refused.
QString difettoFormato(const Assimp::Importer& importer, const QString& file);

#endif // LETTOREDELFORMATO_H
