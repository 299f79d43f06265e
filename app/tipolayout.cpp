/*
 * Both constructors only pass on the parent; the fields keep their header defaults.
 */
#include "app/tipolayout.h"

#include "core/globaliunit.h"

TipoLayout::TipoLayout(QObject* parent)
    : QObject(parent)
{
}

TipoLayoutPiano::TipoLayoutPiano(QObject* parent)
    : QObject(parent)
{
}
