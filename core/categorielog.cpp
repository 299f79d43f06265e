#include "core/categorielog.h"

// Info and above by default: debug lines stay off until QT_LOGGING_RULES turns them on.
Q_LOGGING_CATEGORY(logCore, "tavem.core", QtInfoMsg)
Q_LOGGING_CATEGORY(logElementi, "tavem.elements", QtInfoMsg)
Q_LOGGING_CATEGORY(logScena, "tavem.scene", QtInfoMsg)
Q_LOGGING_CATEGORY(logComandi, "tavem.commands", QtInfoMsg)
Q_LOGGING_CATEGORY(logDocumento, "tavem.document", QtInfoMsg)
Q_LOGGING_CATEGORY(logApp, "tavem.app", QtInfoMsg)
Q_LOGGING_CATEGORY(logEditing, "tavem.editing", QtInfoMsg)
Q_LOGGING_CATEGORY(logStili, "tavem.styles", QtInfoMsg)
Q_LOGGING_CATEGORY(logDialoghi, "tavem.dialog", QtInfoMsg)
Q_LOGGING_CATEGORY(logVista3d, "tavem.view3d", QtInfoMsg)
Q_LOGGING_CATEGORY(logRender, "tavem.render", QtInfoMsg)
Q_LOGGING_CATEGORY(logPiattaforma, "tavem.platform", QtInfoMsg)
Q_LOGGING_CATEGORY(logScambio, "tavem.exchange", QtInfoMsg)
