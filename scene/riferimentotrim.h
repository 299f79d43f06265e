// The reference line of the trim tool, from what its press snapped to: the snapped line
// itself, else the clicked segment, else the clicked polygon's side.
#ifndef RIFERIMENTOTRIM_H
#define RIFERIMENTOTRIM_H

#include "core/globaliunit.h"

#include <QLineF>

#include <optional>

class QGraphicsItem;

// `lineaAgganciata` is the scene's selected line, `cliccato` the element whose snap
// succeeded; none when the press found no line.
std::optional<QLineF> riferimentoTrim(TipoSelezione tipoSel, QLineF lineaAgganciata, const QGraphicsItem* cliccato);

#endif // RIFERIMENTOTRIM_H
