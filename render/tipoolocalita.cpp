/*
 * Builds a place with Qt parent ownership; its fields keep their defaults.
 */
#include "render/tipoolocalita.h"

#include "core/globaliunit.h"

TipooLocalita::TipooLocalita(QObject* parent)
    : QObject(parent)
{
}
