// The light element: its record (a file format, read back under the series gate of older
// documents), its constructors and copies, the default light's attribute transfer, reading
// through the floor factory and the default light in the defaults block.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipolucerec.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QDebug>
#include <QPen>
#include <QRegularExpression>
#include <QTest>
#include <QTransform>
#include <QVector3D>

#include <memory>

using namespace tavemtest;

namespace tst_light {
namespace {

// Last series whose common block has no base lists.
constexpr int kSerieSenzaListe = CTipiElementi::kSerieListeBase;

// The fields of a light record as they lie in the stream, none at its default.
struct CampiLuce {
    QRectF rettangolo = QRectF(-10, -12, 20, 24);
    QPointF posizione = QPointF(150, -75);
    QString codice = QStringLiteral("L1");
    QTransform trasformazione = QTransform().scale(2, 1);
    double zValore = 12345;
    QColor colore = QColor(200, 180, 20, 250);
    double intensita = 0.6;
    bool accesa = false;
    QVector3D pos3D = QVector3D(1, 2, 3);
    double costante = 0.9;
    double lineare = 0.01;
    double quadratica = 0.002;
    QVector3D direzione = QVector3D(0, -1, -2);
    double angolo = 25;
    double z = 280;
    double verticale = 60;
    double orizzontale = 90;
    qint32 tipo = kSpotLight;
    double rotazione = 15;
    qint16 categoria = 2;
    qint16 insieme = 1;
    qint32 computo = kNumero;
    QString ifc = QStringLiteral("IfcLightFixture");
    bool soloStampa = true;
    bool bloccato = true;
    double angoloEsterno = 35;
    double opacita = 0.5;
};

void riempiLuce(CTipoLuceRec& l, const CampiLuce& c)
{
    l.setRect(c.rettangolo);
    l.setPos(c.posizione);
    l.setCodice(c.codice);
    l.setTransform(c.trasformazione);
    l.setZValue(c.zValore);
    l.setLightColor(c.colore);
    l.setIntensita(c.intensita);
    l.setAccesa(c.accesa);
    l.setPos3D(c.pos3D);
    l.setConstantAttenuation(c.costante);
    l.setLinearAttenuation(c.lineare);
    l.setQuadraticAttenuation(c.quadratica);
    l.setDirection(c.direzione);
    l.setAngolo(c.angolo);
    l.setZ(c.z);
    l.setAngoloVerticale(c.verticale);
    l.setAngoloOrizzontale(c.orizzontale);
    l.setLightType(c.tipo);
    l.setRotation(c.rotazione);
    l.setCategoria(c.categoria);
    l.setInsieme(c.insieme);
    l.setTipoDiComputazione(c.computo);
    l.setClasseIFC(c.ifc);
    l.setVisibileSoloInStampa(c.soloStampa);
    l.setBloccato(c.bloccato);
    l.setAngoloEsterno(c.angoloEsterno);
    l.setOpacity(c.opacita);
}

// The record, field by field, at series `serie`, with `reali` in the element's real list.
QByteArray recordLuce(const CampiLuce& c, int serie, const QList<double>& reali)
{
    return writeBytes([&](QDataStream& o) {
        o << c.rettangolo << c.posizione << c.codice << c.trasformazione << c.zValore << c.colore << c.intensita
          << c.accesa << c.pos3D << c.costante << c.lineare << c.quadratica << c.direzione << c.angolo << c.z
          << c.verticale << c.orizzontale << c.tipo << c.rotazione;
        o << c.categoria << c.insieme << c.computo << c.ifc << c.codice << c.soloStampa;
        if (serie > kSerieSenzaListe)
            o << QList<double>() << QList<qint32>() << QList<bool>{c.bloccato} << QList<QString>();
        o << reali << QList<qint32>() << QList<bool>() << QList<QString>();
    });
}

QByteArray recordAttuale(const CampiLuce& c)
{
    return recordLuce(c, serieDocumento, {c.angoloEsterno, c.opacita});
}

QByteArray bytesDi(CTipoLuceRec& l)
{
    return writeBytes([&](QDataStream& o) { l.serialize(o); });
}

// Every light field and item setting of the record (the code aside: the common block
// owns it), in one comparable text.
QString statoLuce(const CTipoLuceRec& l)
{
    QString s;
    QDebug(&s) << l.rect() << l.pos() << l.transform() << l.zValue() << l.lightColor()
               << l.intensita() << l.accesa() << l.pos3D() << l.constantAttenuation() << l.linearAttenuation()
               << l.quadraticAttenuation() << l.getDirection() << l.angolo() << l.z() << l.angoloVerticale()
               << l.angoloOrizzontale() << l.lightType() << l.rotation() << l.angoloEsterno() << l.opacity();
    return s;
}

class TestLightRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The writer lays the fields out in record order with exactly two reals in the real
    // list (outer angle, opacity); the reader takes every one of them back.
    void roundTripsByteForByte()
    {
        MainWindow win;
        win.setFileVersion(serieDocumento);
        const CampiLuce c;
        CTipoLuceRec luce(nullptr);
        luce.setMyDocument(&win);
        riempiLuce(luce, c);
        const QByteArray attesi = recordAttuale(c);
        QCOMPARE(hexDump(bytesDi(luce)), hexDump(attesi));
        QCOMPARE(luce.listaReal, (QList<double>{c.angoloEsterno, c.opacita}));

        CTipoLuceRec letta(nullptr);
        letta.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(attesi, [&](QDataStream& in) { letta.deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(statoLuce(letta), statoLuce(luce));
        QCOMPARE(letta.codice(), c.codice);
        QVERIFY(letta.bloccato());
        QVERIFY(letta.flags() & QGraphicsItem::ItemSendsGeometryChanges);
        QCOMPARE(hexDump(bytesDi(letta)), hexDump(attesi));
    }

    // Older documents: the base lists come from series 121 on; a record without reals
    // keeps the opacity and takes its outer angle from the symbol's rotation, 1.2 times
    // wider, but never narrower than the inner angle (25 here).
    void olderSeries_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<QList<double>>("reali");
        QTest::addColumn<double>("rotazione");
        QTest::addColumn<double>("esterno");
        QTest::addColumn<double>("opacita");
        QTest::newRow("121, both reals") << kSerieSenzaListe + 1 << QList<double>{50, 0.25} << 15.0 << 50.0 << 0.25;
        QTest::newRow("120, no reals, wide rotation") << kSerieSenzaListe << QList<double>() << 40.0 << 48.0 << 1.0;
        QTest::newRow("120, no reals, narrow rotation") << kSerieSenzaListe << QList<double>() << 15.0 << 25.0 << 1.0;
        QTest::newRow("120, no reals, no rotation") << kSerieSenzaListe << QList<double>() << 0.0 << 25.0 << 1.0;
        QTest::newRow("120, outer angle only") << kSerieSenzaListe << QList<double>{33} << 15.0 << 33.0 << 1.0;
        QTest::newRow("100, no reals") << 100 << QList<double>() << 300.0 << 360.0 << 1.0;
    }
    void olderSeries()
    {
        QFETCH(int, serie);
        QFETCH(QList<double>, reali);
        QFETCH(double, rotazione);
        QFETCH(double, esterno);
        QFETCH(double, opacita);
        MainWindow win;
        win.setFileVersion(serie);
        CampiLuce c;
        c.rotazione = rotazione;
        CTipoLuceRec letta(nullptr);
        letta.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(recordLuce(c, serie, reali), [&](QDataStream& in) { letta.deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letta.angoloEsterno(), esterno);
        QVERIFY(letta.angoloEsterno() >= letta.angolo());
        QCOMPARE(letta.opacity(), opacita);
        QCOMPARE(letta.lightType(), int(c.tipo));
        QCOMPARE(letta.z(), c.z);
        QCOMPARE(letta.rotation(), c.rotazione);
    }

    // A record cut anywhere, or naming an unknown kind, fails with the stream marked and
    // leaves the light as it was.
    void damagedRecord_data()
    {
        QTest::addColumn<int>("taglio");
        QTest::addColumn<qint32>("tipo");
        const int intero = recordAttuale(CampiLuce()).size();
        QTest::newRow("empty") << 0 << qint32(kSpotLight);
        QTest::newRow("inside the code") << 40 << qint32(kSpotLight);
        QTest::newRow("inside the light fields") << 150 << qint32(kSpotLight);
        QTest::newRow("inside the common block") << intero - 20 << qint32(kSpotLight);
        QTest::newRow("last byte missing") << intero - 1 << qint32(kSpotLight);
        QTest::newRow("unknown kind") << intero << qint32(7);
        QTest::newRow("negative kind") << intero << qint32(-1);
    }
    void damagedRecord()
    {
        QFETCH(int, taglio);
        QFETCH(qint32, tipo);
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CampiLuce c;
        c.tipo = tipo;
        const QByteArray record = recordAttuale(c).left(taglio);
        CTipoLuceRec letta(nullptr);
        letta.setMyDocument(&win);
        const QString prima = statoLuce(letta);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("[Dd]amaged")));
        QVERIFY(readBytes(record, [&](QDataStream& in) { letta.deserialize(in); }) != QDataStream::Ok);
        QCOMPARE(statoLuce(letta), prima);
    }

    // A floor reads its lights back through the element factory.
    void floorReadsLightsThroughTheFactory()
    {
        MainWindow win;
        win.setFileVersion(serieDocumento);
        CTipoLucRec piano;
        piano.setMyDocument(&win);
        auto* luce = new CTipoLuceRec(kSpotLight, &piano);
        luce->setMyDocument(&win);
        riempiLuce(*luce, CampiLuce());
        const QByteArray bytes = writeBytes([&](QDataStream& o) { piano.serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        const QList<CTipiElementi*> elementi = letto.listItem();
        QCOMPARE(elementi.size(), 1);
        auto* l = dynamic_cast<CTipoLuceRec*>(elementi.first());
        QVERIFY(l);
        QCOMPARE(l->type(), 65559);
        QCOMPARE(l->parentItem(), &letto);
        QCOMPARE(l->myDocument(), &win);
        QCOMPARE(statoLuce(*l), statoLuce(*luce));
    }
};

class TestLightElement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The empty light of the readers and a light of a given kind differ only in kind,
    // quadratic attenuation and direction; both carry the common graphics settings.
    void constructors_data()
    {
        QTest::addColumn<bool>("vuota");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<double>("quadratica");
        QTest::addColumn<QVector3D>("direzione");
        QTest::newRow("empty") << true << int(kDirectionLight) << 1.0 << QVector3D(1, 1, -0.5f);
        QTest::newRow("spot") << false << int(kSpotLight) << 0.0 << QVector3D(1, 1, 0.5f);
        QTest::newRow("point") << false << int(kPointLight) << 0.0 << QVector3D(1, 1, 0.5f);
    }
    void constructors()
    {
        QFETCH(bool, vuota);
        QFETCH(int, tipo);
        QFETCH(double, quadratica);
        QFETCH(QVector3D, direzione);
        const std::unique_ptr<CTipoLuceRec> luce(vuota ? new CTipoLuceRec(nullptr) : new CTipoLuceRec(tipo, nullptr));
        const CTipoLuceRec& l = *luce;
        QCOMPARE(l.lightType(), tipo);
        QCOMPARE(l.quadraticAttenuation(), quadratica);
        QCOMPARE(l.getDirection(), direzione);
        QCOMPARE(l.lightColor(), QColor(Qt::white));
        QCOMPARE(l.z(), 300.0);
        QCOMPARE(l.angoloOrizzontale(), 330.0);
        QCOMPARE(l.angoloEsterno(), 40.0);
        QCOMPARE(l.rect(), QRectF(-16, -16, 32, 32));
        QCOMPARE(l.pen().style(), Qt::NoPen);
        QCOMPARE(l.zValue(), 200000.0);
        QVERIFY(l.flags() & QGraphicsItem::ItemIgnoresTransformations);
        QCOMPARE(l.classeIFC(), QStringLiteral("IfcLightFixture"));
        QCOMPARE(l.getLightOgre3d(), nullptr);
    }

    // Copies take every light field but never the 3D light, and a copy made through the
    // record reads with the current series even while an older document is loading.
    void copies()
    {
        MainWindow win;
        CTipoLucRec piano;
        CTipoLuceRec modello(kSpotLight, &piano);
        modello.setMyDocument(&win);
        riempiLuce(modello, CampiLuce());
        auto* finta = reinterpret_cast<Ogre::Light*>(&piano);
        modello.setLightOgre3d(finta);

        const CTipoLuceRec daModello(modello, nullptr);
        QCOMPARE(daModello.lightColor(), modello.lightColor());
        QCOMPARE(daModello.getDirection(), modello.getDirection());
        QCOMPARE(daModello.angoloEsterno(), modello.angoloEsterno());
        QCOMPARE(daModello.opacity(), modello.opacity());
        QCOMPARE(daModello.rect(), QRectF(-16, -16, 32, 32));
        QCOMPARE(daModello.getLightOgre3d(), nullptr);

        win.setFileVersion(kSerieSenzaListe);
        std::unique_ptr<CTipiElementi> copia(modello.newclone());
        auto* l = dynamic_cast<CTipoLuceRec*>(copia.get());
        QVERIFY(l);
        QCOMPARE(l->parentItem(), &piano);
        QCOMPARE(l->flags(), modello.flags());
        QCOMPARE(l->myDocument(), &win);
        QCOMPARE(statoLuce(*l), statoLuce(modello));
        QCOMPARE(l->getLightOgre3d(), nullptr);
        QCOMPARE(win.fileVersion(), kSerieSenzaListe);
        l->setParentItem(nullptr);

        CTipoLuceRec altro(nullptr);
        QTest::ignoreMessage(QtWarningMsg, "CTipoLuceRec::clone: the source is not a light");
        QCOMPARE(altro.clone(static_cast<CTipiElementi*>(&piano)), nullptr);
    }

    // The light becomes the default one; taking the default's attributes keeps the
    // light's own colour, height and 3D position.
    void defaultLightAttributes()
    {
        MainWindow win;
        QVERIFY(win.m_defaultLight);
        QCOMPARE(win.m_defaultLight->objectName(), QStringLiteral("Default"));
        CTipoLuceRec sorgente(kSpotLight, nullptr);
        sorgente.setMyDocument(&win);
        riempiLuce(sorgente, CampiLuce());
        sorgente.copiaProprieta();
        QCOMPARE(win.m_tipoCopiaProprieta, 65559);
        CTipoLuceRec* modello = win.m_defaultLight;
        QCOMPARE(modello->angolo(), sorgente.angolo());
        QCOMPARE(modello->rotation(), 0.0);
        QCOMPARE(modello->transform(), QTransform());

        CTipoLuceRec l(kPointLight, nullptr);
        l.setMyDocument(&win);
        l.setLightColor(Qt::blue);
        l.setZ(10);
        l.setPos3D(QVector3D(7, 8, 9));
        l.incollaProprieta();
        QCOMPARE(l.lightType(), int(kSpotLight));
        QCOMPARE(l.intensita(), sorgente.intensita());
        QCOMPARE(l.quadraticAttenuation(), sorgente.quadraticAttenuation());
        QCOMPARE(l.getDirection(), sorgente.getDirection());
        QCOMPARE(l.angoloEsterno(), sorgente.angoloEsterno());
        QCOMPARE(l.angoloOrizzontale(), sorgente.angoloOrizzontale());
        QCOMPARE(l.rect(), sorgente.rect());
        QCOMPARE(l.lightColor(), QColor(Qt::blue));
        QCOMPARE(l.z(), 10.0);
        QCOMPARE(l.pos3D(), QVector3D(7, 8, 9));
    }

    // The defaults block carries the default light and gives it back on reading.
    void defaultsBlockCarriesTheLight()
    {
        MainWindow sorgente;
        riempiLuce(*sorgente.m_defaultLight, CampiLuce());
        QDataStream::Status stato = QDataStream::Ok;
        const QByteArray blocco = writeBytes([&](QDataStream& s) {
            sorgente.serializeDefault(s);
            stato = s.status();
        });
        QCOMPARE(stato, QDataStream::Ok);
        QVERIFY(blocco.contains(bytesDi(*sorgente.m_defaultLight)));

        MainWindow w;
        CTipoLuceRec* luce = w.m_defaultLight;
        bool tutto = false;
        QCOMPARE(readBytes(blocco, [&](QDataStream& s) { w.deserializeDefault(s); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(w.m_defaultLight, luce);
        QCOMPARE(statoLuce(*luce), statoLuce(*sorgente.m_defaultLight));
    }
};

TAVEM_TEST(TestLightRecord)
TAVEM_TEST(TestLightElement)

} // namespace
} // namespace tst_light

#include "tst_light.moc"
