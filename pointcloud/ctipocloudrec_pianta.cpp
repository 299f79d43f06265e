// The cloud in the plan: its rectangle, with the points of the section slab on top.
// Millions of points hold few slab points: the first paint after a change finds them and
// keeps them with their colours; later paints draw only those.
#include "pointcloud/ctipocloudrec.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "pointcloud/coloreparola.h"
#include "pointcloud/ovisepointcloud.h"

#include <QPainter>

namespace {

// The slab points are drawn over this colour when they are inactive.
const QColor kColoreInattivi = Qt::blue;
constexpr qreal kDiametroPosizione = 300;

QPen pennaPunti(const QColor& colore, qreal larghezza)
{
    QPen penna(colore, larghezza, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    penna.setCosmetic(true);
    return penna;
}

} // namespace

void CTipoCloudRec::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    MainWindow* win = myDocument();
    CTipoLucRec* corrente = win ? win->currentLayer() : nullptr;
    if (m_gruppi.isEmpty() || !win || !corrente || !corrente->vediSezioneCloud()) {
        CTipoRetRec::paint(painter, option, widget);
        return;
    }

    painter->save();
    const qreal dimensione = win->gPOE.dimensionePunti;
    const bool immagine = win->m_faseCreaImmagine;
    const qreal fattore = win->m_rapportoRisoluzione;
    QPen pennaSezione = pennaPunti(win->gPOE.coloreSezionePianta, dimensione);
    QPen pennaInattivi = pennaPunti(kColoreInattivi, dimensione);
    if (immagine) {
        pennaSezione.setWidthF(pennaSezione.widthF() * fattore);
        pennaInattivi.setWidthF(pennaInattivi.widthF() * fattore);
    }
    if (win->scalaStampa() > 1) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        pennaSezione = penSpessore(pennaSezione, int(dimensione));
    } else if (immagine) {
        pennaSezione.setWidthF(pennaSezione.widthF() * fattore);
    }
    const bool unColore = win->gPOE.oKColoreSezionePianta;
    // The pen of an active point in its own colour; in an image it scales with the
    // resolution like the others. It stays cosmetic there: in drawing units it would
    // shrink with the image's scale and fade to a fraction of a pixel at usual
    // resolutions, while the other points keep their size.
    auto pennaPropria = [&](quint32 parola) {
        QPen propria = pennaPunti(coloreDaParola(parola), dimensione);
        if (immagine)
            propria.setWidthF(dimensione * fattore);
        return propria;
    };

    if (m_ricalcola) {
        m_ricalcola = false;
        m_puntiSezione.clear();
        m_coloriSezione.clear();
        m_attiviSezione.clear();
        // Compared in double: a point exactly on either face of the slab is outside.
        CTipoLucRec* proprio = getLayerCloud();
        const double base = (proprio ? proprio->getQuotaLuc() : 0) + m_quotaRiferimento;
        const double sotto = m_zSez - m_spessoreSez / 2;
        const double sopra = m_zSez + m_spessoreSez / 2;
        for (const OViSEPointcloud* gruppo : m_gruppi) {
            if (!gruppo->visibile())
                continue;
            const float* p = gruppo->getPoints();
            const quint32* colori = gruppo->getColours();
            const BitArray& flag = gruppo->pointFlags();
            for (quint64 i = 0; i < gruppo->pointCount(); ++i) {
                const double quota = double(p[i * 3 + 1]) + base;
                if (!(quota > sotto && quota < sopra))
                    continue;
                m_puntiSezione.append(mapFromParent(QPointF(p[i * 3], p[i * 3 + 2])));
                m_coloriSezione.append(colori ? colori[i] : OViSEPointcloud::kColoreNeutro);
                m_attiviSezione.append(qint64(i) < flag.size() && flag.testUnchecked(qint32(i)));
            }
        }
    }

    // Runs of points that take one pen share one call: inactive points in blue, active
    // ones in the section colour or their own.
    const int n = int(m_puntiSezione.size());
    auto stessaPenna = [&](int a, int b) {
        if (m_attiviSezione.at(a) != m_attiviSezione.at(b))
            return false;
        return !m_attiviSezione.at(a) || unColore || m_coloriSezione.at(a) == m_coloriSezione.at(b);
    };
    int inizio = 0;
    while (inizio < n) {
        int fine = inizio + 1;
        while (fine < n && stessaPenna(inizio, fine))
            ++fine;
        if (!m_attiviSezione.at(inizio))
            painter->setPen(pennaInattivi);
        else if (unColore)
            painter->setPen(pennaSezione);
        else
            painter->setPen(pennaPropria(m_coloriSezione.at(inizio)));
        painter->drawPoints(m_puntiSezione.constData() + inizio, fine - inizio);
        inizio = fine;
    }
    painter->restore();

    CTipoRetRec::paint(painter, option, widget);
    if (win->m_mostraPos) {
        painter->save();
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::blue));
        const QPointF c = mapFromScene(QPointF(m_centro[0], m_centro[2]));
        painter->drawEllipse(c, kDiametroPosizione / 2, kDiametroPosizione / 2);
        painter->restore();
    }
}
