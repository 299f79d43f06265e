// The walker's last pass over the content: every block container, inner ones first,
// becomes an object group in its place, so that each block reference of the drawing
// is one object of the program.
#include "exchange/dxfimport/dbdumper.h"

#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/contooggetti.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/dxfgraphicsitem.h"
#include "scene/flagcostruzioneoggetto.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QProgressBar>
#include <QtDebug>

namespace {

constexpr double kPercentualeOggetti = 100.0;

struct TestiOggettiDxf {
    Q_DECLARE_TR_FUNCTIONS(DbDumper)
};

QString nomeContenitore(const QGraphicsItem* item)
{
    if (const auto* luc = dynamic_cast<const CTipoLucRec*>(item))
        return luc->getNomeLuc();
    if (const auto* oggetto = dynamic_cast<const CTipoObjRec*>(item))
        return oggetto->nomeOggetto();
    return QString();
}

void eliminaContenitore(QGraphicsItem* contenitore)
{
    if (contenitore->scene())
        contenitore->scene()->removeItem(contenitore);
    delete contenitore;
}

} // namespace

void DbDumper::avanzamentoOggetti(const QString& testo, int percentuale)
{
    if (m_progressDialog) {
        m_progressDialog->setNameFile(testo);
        m_progressDialog->progressBar()->setValue(percentuale);
    }
    elaboraEventi();
}

void DbDumper::ricostruisciElementi(DXFGraphicsItem* disegno)
{
    MainWindow* win = mainWindow();
    if (!disegno || !win)
        return;
    if (m_progressDialog)
        m_progressDialog->progressBar()->setValue(0);
    const FlagCostruzioneOggetto costruzione(win->getScene());
    const contoOggetti::ContiMantenuti conti;
    const QList<QGraphicsItem*> layer = disegno->childItems();
    for (int b = 1; b <= layer.size(); ++b) {
        QGraphicsItem* contenitoreLayer = layer.at(b - 1);
        if (eDiTipo(contenitoreLayer, TYPE_PIANI)) {
            const QList<QGraphicsItem*> figli = contenitoreLayer->childItems();
            // The emptied groups leave the layer together at its end: a child taken out of
            // the middle makes Qt number all the others again at the next addition. The
            // layer's count is followed meanwhile: each group gives way to its object.
            QList<QGraphicsItem*> svuotati;
            int senzaOggetto = 0;
            // The label and bar move once a percentage point: events processed every few
            // children would cost a large drawing more than its objects.
            int ultimaPercentuale = 0;
            for (int d = 1; d <= figli.size(); ++d) {
                const int n = int(figli.size()) - senzaOggetto;
                const int percentuale = int(d * kPercentualeOggetti / n);
                if (percentuale != ultimaPercentuale) {
                    ultimaPercentuale = percentuale;
                    avanzamentoOggetti(TestiOggettiDxf::tr("Ricostruisco elementi: %1 di %2").arg(d).arg(n), percentuale);
                }
                QGraphicsItem* gruppo = figli.at(d - 1);
                if (!eDiTipo(gruppo, TYPE_PIANI))
                    continue;
                creaOggetti(gruppo, true);
                if (CTipoObjRec* oggetto = win->createObjFromList(gruppo->childItems(), contenitoreLayer, true)) {
                    oggetto->setSelectableMovable();
                } else {
                    qCDebug(logScambio) << "oggetto nullo";
                    ++senzaOggetto;
                }
                qCDebug(logScambio) << "Numero oggetti:" << d << int(figli.size()) - senzaOggetto;
                gruppo->setVisible(false);
                svuotati.append(gruppo);
            }
            for (QGraphicsItem* gruppo : std::as_const(svuotati))
                eliminaContenitore(gruppo);
        }
        const int n = int(disegno->childItems().size());
        qCDebug(logScambio) << "Numero Layer:" << b << n;
        if (m_progressDialog) {
            m_progressDialog->progressBar()->setValue(int(b * kPercentualeOggetti / n));
            m_progressDialog->setNameFile(TestiOggettiDxf::tr("Layer:%1 di %2").arg(b).arg(n));
        }
        elaboraEventi();
    }
}

void DbDumper::creaOggetti(QGraphicsItem* gruppo, bool clean)
{
    MainWindow* win = mainWindow();
    const QList<QGraphicsItem*> figli = gruppo->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (!eDiTipo(figlio, TYPE_PIANI) && !eDiTipo(figlio, TYPE_OGGETTI))
            continue;
        creaOggetti(figlio, clean);
        qCDebug(logScambio) << "Crea oggetto:" << nomeContenitore(figlio) << "Parent:" << nomeContenitore(gruppo);
        if (m_progressDialog)
            m_progressDialog->setNameFile(TestiOggettiDxf::tr("Crea Oggetto:%1").arg(nomeContenitore(gruppo)));
        elaboraEventi();
        if (win)
            win->createObjFromList(figlio->childItems(), gruppo, clean);
        eliminaContenitore(figlio);
    }
}
