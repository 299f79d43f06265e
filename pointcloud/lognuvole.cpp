/*
 * Defines the shared log category; debug messages stay off by default.
 */
#include "pointcloud/lognuvole.h"

Q_LOGGING_CATEGORY(logNuvole, "tavem.pointcloud", QtInfoMsg)
