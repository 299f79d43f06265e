// The point clouds' diagnostic category, "tavem.pointcloud" (quiet below info, as the
// categories of core/categorielog.h; kept here so that adding it rebuilt nothing else).
#ifndef LOGNUVOLE_H
#define LOGNUVOLE_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logNuvole)

#endif // LOGNUVOLE_H
