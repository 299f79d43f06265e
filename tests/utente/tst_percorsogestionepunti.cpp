// Points deleted from a surveyed room as a user does: a LAS room of 100,000 points,
// turned and away from the origin, imported from the floor menu; a rectangle, a circle,
// or a polygon drawn over part of it (or none, and the cloud's own rectangle
// within a typed height band); the point management window opened from the cloud page,
// the region picked in the plan, "- Interni" or "- Esterni", Apply and OK. The points
// left are counted against a count of the same points, one by one, in the plan's
// centimetres and absolute heights.
#include "Dialog/dialogimportazionecloud.h"
#include "app/formmainwindow.h"
#include "bench/lasbench.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/dialogdeletepointscloud.h"
#include "pointcloud/ovisepointcloud.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <functional>
#include <vector>

namespace tst_percorsogestionepunti {
namespace {

constexpr quint32 kPuntiStanza = 100000;
// The room in metres: 6 x 4 x 2.7, turned by 25 degrees about its first corner, which
// stands at (1234.5, 567.8) with its floor 12 m up.
constexpr double kLungo = 6, kLargo = 4, kAlto = 2.7;
constexpr double kGiro = 25;
constexpr double kOrigine[3] = {1234.5, 567.8, 12};
constexpr int kAttesaMano = 250;

// The surfaces of the room (floor, ceiling, four walls) and a table in the middle,
// sampled at random but the same every run.
std::vector<lasBench::PuntoLas> stanza()
{
    QRandomGenerator caso(105);
    std::vector<lasBench::PuntoLas> punti;
    punti.reserve(kPuntiStanza);
    const double c = std::cos(qDegreesToRadians(kGiro)), s = std::sin(qDegreesToRadians(kGiro));
    for (quint32 i = 0; i < kPuntiStanza; ++i) {
        const double u = caso.generateDouble(), v = caso.generateDouble();
        double x = 0, y = 0, z = 0;
        switch (i % 7) {
        case 0: x = u * kLungo, y = v * kLargo, z = 0; break;
        case 1: x = u * kLungo, y = v * kLargo, z = kAlto; break;
        case 2: x = u * kLungo, y = 0, z = v * kAlto; break;
        case 3: x = u * kLungo, y = kLargo, z = v * kAlto; break;
        case 4: x = 0, y = u * kLargo, z = v * kAlto; break;
        case 5: x = kLungo, y = u * kLargo, z = v * kAlto; break;
        default: x = 2 + u * 2, y = 1.5 + v, z = 0.75; break;
        }
        lasBench::PuntoLas p;
        p.x = qint32(std::lround((kOrigine[0] + x * c - y * s) / lasBench::kScala));
        p.y = qint32(std::lround((kOrigine[1] + x * s + y * c) / lasBench::kScala));
        p.z = qint32(std::lround((kOrigine[2] + z) / lasBench::kScala));
        p.rosso = quint16(caso.generate());
        p.verde = quint16(i);
        p.blu = quint16(i % 7 * 9000);
        punti.push_back(p);
    }
    return punti;
}

enum Regione { kRettangolo, kCerchio, kPoligono, kBanda };
// How the cloud stands: where the survey put it, centred by the import, turned on its
// page, or raised by its reference height there.
enum Posa { kComeRilevata, kCentrata, kGirata, kRialzata };
constexpr double kGiroPagina = 30;
constexpr double kRialzo = 80;

// A point where the plan shows it, and its absolute height.
struct Punto {
    QPointF pianta;
    double quota = 0;
};

// A region's test by brute force, and the points it cannot tell (a circle's rim).
struct Dentro {
    std::function<bool(const Punto&)> dentro;
    std::function<bool(const Punto&)> forse;
};

// Every stored point of the cloud, in the plan's centimetres and at its absolute height.
std::vector<Punto> puntiNelMondo(CTipoCloudRec* cloud)
{
    CTipoLucRec* piano = cloud->getLayerCloud();
    const double base = cloud->quotaRIferimento() + (piano ? piano->getQuotaLuc() : 0);
    std::vector<Punto> punti;
    for (const OViSEPointcloud* g : cloud->pointClouds())
        for (quint64 i = 0; i < g->pointCount(); ++i) {
            const float* p = g->getPoints() + i * 3;
            punti.push_back({QPointF(p[0], p[2]), double(p[1]) + base});
        }
    return punti;
}

// The region the user drew, as the plan shows it; flat: every height.
Dentro dentroDi(QGraphicsItem* elemento)
{
    if (auto* c = dynamic_cast<CTipoEllisseRec*>(elemento)) {
        const QPointF centro = c->mapToScene(c->center());
        const double r = c->radius();
        const double rInterno = r * std::cos(M_PI / 40);
        auto distanza = [centro](const Punto& p) { return QLineF(centro, p.pianta).length(); };
        return {[=](const Punto& p) { return distanza(p) < r; },
                [=](const Punto& p) { return distanza(p) >= rInterno && distanza(p) <= r; }};
    }
    QPolygonF contorno;
    if (auto* r = dynamic_cast<CTipoRetRec*>(elemento))
        contorno = r->mapToScene(r->rect());
    else if (auto* p = dynamic_cast<CTipoSolSpezRec*>(elemento))
        contorno = p->mapToScene(p->polygon());
    return {[=](const Punto& p) { return contorno.containsPoint(p.pianta, Qt::OddEvenFill); },
            [](const Punto&) { return false; }};
}

// The count of points left that the window's counts line shows.
quint64 rimanentiNellEtichetta(const QString& testo)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("rimanenti: ([0-9.,]+)")).match(testo);
    QString cifre = m.captured(1);
    cifre.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    return cifre.toULongLong();
}

class TestPercorsoGestionePunti : public tavemtest::ProvaUtente
{
    Q_OBJECT

    CTipoLucRec* piano() const { return finestra().currentLayer(); }

    template <class T>
    T* campo(QWidget* w, const char* nome)
    {
        return w->findChild<T*>(QLatin1String(nome));
    }

    // The room imported in metres, placed as `posa` says.
    CTipoCloudRec* importaStanza(Posa posa)
    {
        const QString file = percorso(QStringLiteral("stanza.las"));
        if (!lasBench::scriviPunti(file, stanza()))
            return nullptr;
        prompter().fileDaAprire = {file};
        alProssimoDialogo(DialogImportazioneCloud::staticMetaObject, [posa](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(DialogImportazioneCloud::kMetri);
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_offset"))->setChecked(posa == kCentrata);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        if (!scegliDalMenu("menuPiani", "actionNuvola_di_Punti", {"menuImporta"}))
            return nullptr;
        const QList<CTipoCloudRec*> nuvole = tavemtest::viviDel<CTipoCloudRec>(piano());
        if (nuvole.size() != 1)
            return nullptr;
        // The cloud's page is shown after the import.
        if (posa == kGirata
            && (!digita("lineEdit_cloud_rotZ", QString::number(kGiroPagina))
                || !qFuzzyCompare(std::abs(nuvole.first()->rotazioneZ()), kGiroPagina)))
            return nullptr;
        if (posa == kRialzata
            && (!digita("lineEdit_quotariferimento", finestra().FormatLunghezza().formatReal(kRialzo))
                || !qFuzzyCompare(nuvole.first()->quotaRIferimento(), kRialzo)))
            return nullptr;
        return nuvole.first();
    }

    // Where a fraction of the cloud's plan footprint falls in the scene.
    QPointF sullaNuvola(const CTipoCloudRec* cloud, qreal fx, qreal fy) const
    {
        const QRectF r = cloud->sceneBoundingRect();
        return r.topLeft() + QPointF(fx * r.width(), fy * r.height());
    }

    // Draws the region with its tool; returns a point of its outline, to pick it by.
    QGraphicsItem* disegna(Regione tipo, const CTipoCloudRec* cloud, QPointF& sulBordo)
    {
        auto qui = [&](qreal fx, qreal fy) { return sullaNuvola(cloud, fx, fy); };
        // Out of the selection the import leaves, into drawing.
        if (!premi("toolButton_Disegna"))
            return nullptr;
        switch (tipo) {
        case kRettangolo: {
            const auto prima = tavemtest::viviDel<CTipoRetRec>(piano());
            if (!premi("toolButton_Rettangolo") || !premi("toolButton_rettangolodiagonale_2"))
                return nullptr;
            trascina(qui(0.3, 0.2), qui(0.62, 0.55));
            tasto(Qt::Key_Escape);
            const auto dopo = tavemtest::viviDel<CTipoRetRec>(piano());
            CTipoRetRec* r = dopo.size() == prima.size() + 1 ? dopo.last() : nullptr;
            if (r) {
                const QPolygonF p = r->mapToScene(r->rect());
                sulBordo = (p.at(0) + p.at(1)) / 2;
            }
            return r;
        }
        case kCerchio: {
            const auto prima = tavemtest::viviDel<CTipoEllisseRec>(piano());
            if (!premi("toolButton_Cerchi"))
                return nullptr;
            smaltisci(kAttesaMano);
            if (!premi("toolButton_cerchiraggio"))
                return nullptr;
            trascina(qui(0.45, 0.5), qui(0.7, 0.5));
            tasto(Qt::Key_Escape);
            const auto dopo = tavemtest::viviDel<CTipoEllisseRec>(piano());
            CTipoEllisseRec* c = dopo.size() == prima.size() + 1 ? dopo.last() : nullptr;
            if (c) {
                const qreal a = qDegreesToRadians(30.0);
                sulBordo = c->mapToScene(c->center() + QPointF(c->radius() * std::cos(a), -c->radius() * std::sin(a)));
            }
            return c;
        }
        case kPoligono: {
            const auto prima = tavemtest::viviDel<CTipoSolSpezRec>(piano());
            if (!premi("toolButton_Poligoni") || !premi("toolButton_poligono"))
                return nullptr;
            const QList<QPointF> vertici = {qui(0.15, 0.3), qui(0.55, 0.1), qui(0.85, 0.45), qui(0.6, 0.9)};
            for (int i = 0; i + 1 < vertici.size(); ++i) {
                muovi(vertici.at(i));
                clicca(vertici.at(i));
            }
            muovi(vertici.last());
            doppioClic(vertici.last());
            tasto(Qt::Key_Escape);
            const auto dopo = tavemtest::viviDel<CTipoSolSpezRec>(piano());
            CTipoSolSpezRec* p = dopo.size() == prima.size() + 1 ? dopo.last() : nullptr;
            if (p) {
                const QPolygonF c = p->mapToScene(p->polygon());
                sulBordo = (c.at(0) + c.at(1)) / 2;
            }
            return p;
        }
        case kBanda:
            break;
        }
        return nullptr;
    }

private Q_SLOTS:
    void removesWhatIsInsideTheRegion_data()
    {
        QTest::addColumn<int>("regione");
        QTest::addColumn<bool>("interni");
        QTest::addColumn<int>("posa");
        const struct {
            const char* nome;
            Regione regione;
        } regioni[] = {{"rectangle", kRettangolo}, {"circle", kCerchio}, {"polygon", kPoligono}, {"band", kBanda}};
        const struct {
            const char* nome;
            Posa posa;
        } pose[] = {{"as surveyed", kComeRilevata}, {"centred", kCentrata}, {"turned", kGirata}, {"raised", kRialzata}};
        for (const auto& p : pose)
            for (const auto& r : regioni)
                for (bool interni : {true, false})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(r.nome), interni ? QStringLiteral("inside")
                                                                                     : QStringLiteral("outside"),
                                                      QLatin1String(p.nome))))
                        << int(r.regione) << interni << int(p.posa);
    }
    void removesWhatIsInsideTheRegion()
    {
        QFETCH(int, regione);
        QFETCH(bool, interni);
        QFETCH(int, posa);
        QVERIFY(riavvia());
        CTipoCloudRec* cloud = importaStanza(Posa(posa));
        QVERIFY(cloud);
        const quint64 prima = cloud->numeroTotalePunti();
        const std::vector<Punto> punti = puntiNelMondo(cloud);
        QCOMPARE(quint64(punti.size()), prima);

        Dentro dentro;
        QPointF bordo;
        QGraphicsItem* elemento = nullptr;
        if (regione != kBanda) {
            elemento = disegna(Regione(regione), cloud, bordo);
            QVERIFY2(elemento, "the tool made the region");
            dentro = dentroDi(elemento);
        }
        QVERIFY(premi("toolButton_Freccia"));
        QVERIFY(premi("toolButton_deletecloudpoints"));
        auto* d = finestra().findChild<DialogDeletePointsCloud*>();
        QVERIFY(d);
        QCOMPARE(d->nuvole(), QList<CTipoCloudRec*>{cloud});
        if (elemento) {
            // Picked in the plan while the window stays open.
            clicca(bordo);
            QCOMPARE(finestra().getScene()->selectedItems(), QList<QGraphicsItem*>{elemento});
        } else {
            // A metre of the room's height, from 50 cm above its floor.
            double fondo = punti.front().quota;
            for (const Punto& p : punti)
                fondo = std::min(fondo, p.quota);
            const double zMin = fondo + 50, zMax = fondo + 150;
            // The cloud's own rectangle holds every point of it.
            dentro.dentro = [=](const Punto& p) { return zMin < p.quota && p.quota < zMax; };
            dentro.forse = [](const Punto&) { return false; };
            campo<QLineEdit>(d, "lineEdit_min")->setText(finestra().FormatLunghezza().formatReal(zMin));
            campo<QLineEdit>(d, "lineEdit_max")->setText(finestra().FormatLunghezza().formatReal(zMax));
        }
        // The points that stay by the brute count: at least `certi`, at most with the
        // doubtful ones too (a circle goes as a polygon of 40 sides).
        quint64 certi = 0, incerti = 0;
        for (const Punto& p : punti) {
            const bool fuori = !dentro.dentro(p);
            if (dentro.forse(p))
                ++incerti;
            else if (fuori == interni)
                ++certi;
        }
        QVERIFY2(certi > prima / 20 && certi < prima - prima / 20,
                 qPrintable(QStringLiteral("%1 of %2 points stay: the region cuts the room").arg(certi).arg(prima)));

        campo<QRadioButton>(d, interni ? "radioButton_Int" : "radioButton_Ext")->click();
        campo<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Apply)->click();
        const quint64 mostrati = rimanentiNellEtichetta(campo<QLabel>(d, "label_4")->text());
        QVERIFY2(mostrati >= certi && mostrati <= certi + incerti,
                 qPrintable(QStringLiteral("the preview keeps %1 points, the count %2 (%3 doubtful) of %4")
                                .arg(mostrati)
                                .arg(certi)
                                .arg(incerti)
                                .arg(prima)));

        campo<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        smaltisci();
        QVERIFY(!finestra().findChild<DialogDeletePointsCloud*>());
        const std::vector<Punto> rimasti = puntiNelMondo(cloud);
        QCOMPARE(quint64(rimasti.size()), mostrati);
        QCOMPARE(quint64(cloud->numeroDiPunti()), mostrati);
        // None of the points left is one the region took.
        for (const Punto& p : rimasti)
            QVERIFY2(dentro.forse(p) || !dentro.dentro(p) == interni,
                     qPrintable(QStringLiteral("(%1, %2) at %3 is left")
                                    .arg(p.pianta.x())
                                    .arg(p.pianta.y())
                                    .arg(p.quota)));
    }

    // With nothing picked, the window offers the cloud's own heights as the band, the
    // heights the points are tested at: from the floor of the room to its ceiling
    // wherever the cloud stands. "- Interni" then takes every point strictly between.
    void theBandOffersTheCloudsOwnHeights_data()
    {
        QTest::addColumn<int>("posa");
        QTest::newRow("as surveyed") << int(kComeRilevata);
        QTest::newRow("centred") << int(kCentrata);
        QTest::newRow("raised") << int(kRialzata);
    }
    void theBandOffersTheCloudsOwnHeights()
    {
        QFETCH(int, posa);
        QVERIFY(riavvia());
        CTipoCloudRec* cloud = importaStanza(Posa(posa));
        QVERIFY(cloud);
        const std::vector<Punto> punti = puntiNelMondo(cloud);
        double fondo = punti.front().quota, cima = fondo;
        for (const Punto& p : punti) {
            fondo = std::min(fondo, p.quota);
            cima = std::max(cima, p.quota);
        }
        quint64 estremi = 0;
        for (const Punto& p : punti)
            estremi += p.quota <= fondo || p.quota >= cima ? 1 : 0;

        QVERIFY(premi("toolButton_deletecloudpoints"));
        auto* d = finestra().findChild<DialogDeletePointsCloud*>();
        QVERIFY(d);
        const MyFormatter& formato = finestra().FormatLunghezza();
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_min")->text(), formato.formatReal(fondo));
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_max")->text(), formato.formatReal(cima));
        // Typed over, then taken back from the cloud.
        campo<QLineEdit>(d, "lineEdit_min")->setText(formato.formatReal(fondo + 10));
        campo<QPushButton>(d, "pushButton_ingombro")->click();
        QCOMPARE(campo<QLineEdit>(d, "lineEdit_min")->text(), formato.formatReal(fondo));

        campo<QRadioButton>(d, "radioButton_Int")->click();
        campo<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Apply)->click();
        QCOMPARE(rimanentiNellEtichetta(campo<QLabel>(d, "label_4")->text()), estremi);
        campo<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        smaltisci();
        QCOMPARE(quint64(puntiNelMondo(cloud).size()), quint64(punti.size()));
    }
};

TAVEM_TEST(TestPercorsoGestionePunti)

} // namespace
} // namespace tst_percorsogestionepunti

#include "tst_percorsogestionepunti.moc"
