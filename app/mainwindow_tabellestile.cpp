// The style tables built in code: line types, the diagonal and gradient fills used
// when no fills file can be read, and the material table with its fall-back.
#include "app/mainwindow.h"

#include "app/letturamateriali.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "RemoveHidden/parametrivr.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/hatchpredefiniti.h"

#include <QLinearGradient>
#include <QtDebug>

#include <initializer_list>

namespace {

struct TipoLineaPredefinito {
    const char* nome;
    std::initializer_list<qreal> trattini;   // cm, dash and gap in turn
};

// The dots are dashes of a thousandth of a centimetre, which still print.
const TipoLineaPredefinito kTipiLinea[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Continua"), {}},
    {QT_TRANSLATE_NOOP("MainWindow", "Punti"), {0.071, 0.143}},
    {QT_TRANSLATE_NOOP("MainWindow", "tratteggio 1"), {0.143, 0.143}},
    {QT_TRANSLATE_NOOP("MainWindow", "tratteggio 2"), {0.214, 0.214}},
    {QT_TRANSLATE_NOOP("MainWindow", "tratteggio 3"), {0.286, 0.286}},
    {QT_TRANSLATE_NOOP("MainWindow", "tratteggio 4"), {0.357, 0.357}},
    {QT_TRANSLATE_NOOP("MainWindow", "tratteggio 5"), {0.429, 0.429}},
    {QT_TRANSLATE_NOOP("MainWindow", "tratto punto"), {0.353, 0.212, 0.001, 0.212}},
    {QT_TRANSLATE_NOOP("MainWindow", "tratto due punti"), {0.212, 0.212, 0.001, 0.212, 0.001, 0.212}},
};

struct DiagonalePredefinita {
    const char* nome;
    qreal angolo;   // degrees
};

// The one named "90" runs at -90 degrees: the same lines, kept as users know them.
constexpr DiagonalePredefinita kDiagonali[] = {{"45", 45}, {"0", 0}, {"-45", -45}, {"90", -90}};
constexpr qreal kPassoDiagonali = 0.3;   // cm

CTipoGradienteFill* nuovoGradiente(MainWindow* win, const QString& nome, const QColor& secondo)
{
    auto* fill = new CTipoGradienteFill(win);
    fill->setNomeFill(nome);
    fill->color[1] = secondo;
    QLinearGradient sfumatura;
    sfumatura.setColorAt(fill->stop.at(0), fill->color.at(0));
    sfumatura.setColorAt(fill->stop.at(1), fill->color.at(1));
    sfumatura.setCoordinateMode(QGradient::CoordinateMode(fill->modo));
    fill->setFillBrush(QBrush(sfumatura));
    return fill;
}

}

void MainWindow::lineeDefault()
{
    // The types replaced stay with the window: elements may still hold them.
    m_listTipoLinea.clear();
    for (const TipoLineaPredefinito& voce : kTipiLinea) {
        auto* tipo = new CTipoLinea(this);
        for (qreal lunghezza : voce.trattini)
            tipo->dashPattern()->append(lunghezza);
        tipo->setNome(tr(voce.nome));
        m_listTipoLinea.append(tipo);
    }
    mTipoLineaIndex = 0;
}

void MainWindow::materialiDefault()
{
    const QVector<CTipoMateriale*> letti = letturaMateriali::tabellaDefault(this);
    azzeraAnnullaPerTabelle();
    // The materials replaced stay with the window: elements may still hold them.
    materiale.clear();
    materiale.append(nullptr);
    materiale += letti;
    numMateriali = int(materiale.size());
    indexMaterialeAttuale = 1;
    materialeAttuale = materiale.at(indexMaterialeAttuale);
}

void MainWindow::riempimentiDiagonali()
{
    for (const DiagonalePredefinita& voce : kDiagonali) {
        auto* fill = new CTipoDiagonaleFill(this);
        auto* famiglia = new CTipoTratteggioDiagonale(this);
        famiglia->angolo = voce.angolo;
        famiglia->passo = kPassoDiagonali;
        famiglia->spessore = 0;
        famiglia->m_listTipoLinea = 0;
        fill->diag.append(famiglia);
        fill->setNomeFill(QString::fromLatin1(voce.nome));
        diagonaleFill.append(fill);
    }
    gradienteFill.append(nuovoGradiente(this, QStringLiteral("grigio chiaro scuro"), QColor(Qt::darkGray)));
    gradienteFill.append(nuovoGradiente(this, QStringLiteral("grigio chiaro blu"), QColor(Qt::blue)));
}

void MainWindow::riempimentiHatch()
{
    for (int i = 0; i < hatchPredefiniti::numero(); ++i) {
        auto* fill = new CTipoHatchRecFill(this);
        hatchPredefiniti::applica(*fill, i);
        hatchFill.append(fill);
    }
}

void MainWindow::resetParametriVR()
{
    resetGlobalVR();
}
