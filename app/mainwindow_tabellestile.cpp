// The style tables built in code: line types, the diagonal and gradient fills used
// when no fills file can be read, and the material table with its fall-back.
#include "app/mainwindow.h"

#include "app/fileimpostazioni.h"
#include "core/cartellaprogramma.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/streamcheck.h"
#include "core/utilitytavem.h"
#include "RemoveHidden/parametrivr.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/hatchpredefiniti.h"

#include <QDataStream>
#include <QFileInfo>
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

// Smallest stored material: series, three colours, name, two coefficients, texture flag.
constexpr qint64 kByteMinimiMateriale = streamcheck::kByteInt32 + 3 * streamcheck::kByteColore
                                        + streamcheck::kByteString + 2 * streamcheck::kByteDouble
                                        + streamcheck::kByteBool;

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

// Reads a material table: a count that includes the empty entry 0, then the materials.
bool leggiMateriali(QDataStream& in, MainWindow* win, QVector<CTipoMateriale*>& letti)
{
    qint32 conteggio = 0;
    in >> conteggio;
    const qint64 materiali = qMax<qint64>(0, qint64(conteggio) - 1);
    if (in.status() != QDataStream::Ok || !streamcheck::conteggioPlausibile(in, materiali, kByteMinimiMateriale, "materials"))
        return false;
    for (qint64 i = 0; i < materiali; ++i) {
        CTipoMateriale appoggio(win);
        in >> appoggio;
        if (in.status() != QDataStream::Ok) {
            qDeleteAll(letti);
            letti.clear();
            return false;
        }
        letti.append(new CTipoMateriale(&appoggio, win));
    }
    return true;
}

// Reads the advanced materials: a count, then the materials.
bool leggiMaterialiAvanzati(QDataStream& in, MainWindow* win, QVector<CTipoMateriale*>& letti)
{
    int conteggio = 0;
    if (!streamcheck::leggiConteggio(in, kByteMinimiMateriale, conteggio, "advanced materials"))
        return false;
    QVector<CTipoMateriale*> nuovi;
    for (int i = 0; i < conteggio; ++i) {
        auto* materiale = new CTipoMateriale(win);
        nuovi.append(materiale);
        materiale->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            qDeleteAll(nuovi);
            return false;
        }
    }
    letti += nuovi;
    return true;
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
    const QString utente = fileImpostazioni::cartellaUtente() + QLatin1Char('/');
    struct Candidato {
        QString percorso;
        bool vecchioFormato;
    };
    const Candidato candidati[] = {
        {utente + LINGUAGGIO_SAVE + QStringLiteral(MATERIALS_SAVE), false},
        {utente + LINGUAGGIO_SAVE + QStringLiteral(OLD_MATERIALS_SAVE), true},
        {utente + QStringLiteral(OLD_MATERIALS_SAVE), true},
    };
    Candidato scelto{cartellaProgramma::file(LINGUAGGIO_SAVE + QStringLiteral(MATERIALS_SAVE)), false};
    for (const Candidato& candidato : candidati) {
        if (QFileInfo(candidato.percorso).isFile()) {
            scelto = candidato;
            break;
        }
    }

    QVector<CTipoMateriale*> letti;
    const auto esito = fileImpostazioni::leggi(
        scelto.percorso, [&](QDataStream& in) { return leggiMateriali(in, this, letti); });
    if (esito == fileImpostazioni::Esito::Letto && scelto.vecchioFormato) {
        // Old material files came with the advanced materials beside the program.
        const QString avanzati = cartellaProgramma::file(LINGUAGGIO_SAVE + QStringLiteral(ADVANCED_MATERIALS));
        fileImpostazioni::leggi(
            avanzati, [&](QDataStream& in) { return leggiMaterialiAvanzati(in, this, letti); }, false);
    }
    // A table without a material would leave nothing to draw with: the neutral one stands in.
    if (letti.isEmpty())
        letti.append(utility::materialeNeutro(this));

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
