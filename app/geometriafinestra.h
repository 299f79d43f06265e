// The window's place and size as a document and the defaults file keep them: the block
// Qt's saveGeometry writes. Put back here from the window's own rectangle (not its frame),
// so that a window shown without a frame, or whose frame the window manager gives only
// later, comes back exactly where it was instead of a title bar lower.
#ifndef GEOMETRIAFINESTRA_H
#define GEOMETRIAFINESTRA_H

#include <QByteArray>

class QWidget;

namespace geometriaFinestra {

// Puts `finestra` where `salvata` says; a block that cannot be read is handed to Qt's own
// restoreGeometry, and an empty one changes nothing. False when nothing was restored.
bool ripristina(QWidget* finestra, const QByteArray& salvata);

}

#endif // GEOMETRIAFINESTRA_H
