/*
 * Single definition of logAI; the header only declares it.
 */
#include "AI/categorialogai.h"

Q_LOGGING_CATEGORY(logAI, "tavem.ai", QtInfoMsg)
