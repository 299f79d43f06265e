// A tool box whose open item shows whole: the item's frame is kept as tall as the item
// needs, so the item never scrolls inside the tool box while the panel around it has
// room (and the panel scrolls when the window has none).
#ifndef VOCIINTERE_H
#define VOCIINTERE_H

class QToolBox;

namespace vociIntere {
void applica(QToolBox* box);
}

#endif // VOCIINTERE_H
