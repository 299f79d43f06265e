// The image services' diagnostic category, "tavem.ai", quiet below info as the others
// (core/categorielog.h): QT_LOGGING_RULES="tavem.ai.debug=true" shows the test routines'
// results. No line ever holds the user's key or a URL that carries it.
#ifndef CATEGORIALOGAI_H
#define CATEGORIALOGAI_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logAI) // "tavem.ai"

#endif // CATEGORIALOGAI_H
