/*
 * Defines the shared flag, false until assigned, and a palette test in which equal lightness
 * counts as light.
 */
#include "app/temascuro.h"

#include "core/globaliunit.h"

#include <QColor>
#include <QPalette>

bool DARK_MODE_ENABLED = false;

bool temaScuroDaPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}
