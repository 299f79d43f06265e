/*
 * Free functions that share no state. The two path helpers only build strings, the cloud switch
 * passes its two flags to the window and then refreshes what hangs under the floors, and the line
 * splitter reads back breaks that a text layout has already worked out.
 */
#include "editing/utilitaediting.h"

#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "pointcloud/ctipocloudrec.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

QString getDirectoryFromFilePath(const QString& filePath)
{
    return QFileInfo(filePath).absolutePath();
}

QString getConfigPath()
{
    return cartellaProgramma::file(QStringLiteral(EXTERNAL_PATH));
}

void showCloudPoints(MainWindow* win, bool visS, bool visD)
{
    if (!win)
        return;
    // Both switches are stored before the loop, so each update3D() below runs with the new values
    // in place.
    win->setView3dSopra(visS);
    win->setView3dSotto(visD);
    // Each cloud measures the current floor's section from its own zero and shows the
    // points on the chosen side of it; the points themselves stay.
    for (CTipoLucRec* piano : std::as_const(win->mainHdl)) {
        if (!piano)
            continue;
        // Only direct children of a floor are looked at.
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (figlio->type() != tipoItem(TYPE_CLOUD))
                continue;
            if (auto* cloud = dynamic_cast<CTipoCloudRec*>(figlio))
                cloud->update3D();
        }
    }
    win->usaRenderOneFrame();
}

QStringList splitByLines(const QTextDocument* doc)
{
    QStringList righe;
    if (!doc)
        return righe;
    for (QTextBlock blocco = doc->begin(); blocco.isValid(); blocco = blocco.next()) {
        const QTextLayout* layout = blocco.layout();
        if (!layout)
            continue;
        const QString testo = blocco.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine riga = layout->lineAt(i);
            // Line offsets count from the start of their block: "abcdef" broken after "abc" gives
            // mid(0, 3) and mid(3, 3).
            righe << testo.mid(riga.textStart(), riga.textLength());
        }
    }
    return righe;
}
