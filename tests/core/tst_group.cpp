// The object group: its record with the elements it holds (a file format, with the
// series gates of older documents and the translation tables of floor files), the kinds
// it refuses, its copies, bounds, height and hierarchy queries; and the two records that
// embed a group: the tile fill's drawing and the frame's 3D object.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/rigagridqobject.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QGraphicsScene>
#include <QRegularExpression>
#include <QTest>

using namespace tavemtest;

namespace tst_group {
namespace {

// Checks a group's stored form against records built by hand, field by field, and then what the
// group computes from its contents. FinestraGruppi supplies the document, punto, segmento and
// riempiTuttiITipi fill a group, recordDi turns it into bytes and confrontaByte compares these
// with recordAtteso or with an earlier record. Stacking order has to be levelled before bytes are
// compared, since reading raises an element to the top; recordDi does so, and tests that compare
// bytes written another way call livellaZ themselves. The last tests apply the same comparison to
// the tile fill and the frame, whose records contain a group's.
constexpr int kSpessori = 5;
constexpr int kMateriali = 4;
constexpr int kFillBitmap = 3;
// The group record's own series number and the gates of older documents.
constexpr qint32 kSerieScritta = 123;
// The gate is exclusive: a record has the opacity only when its series is greater than this, so
// 111 lacks it and 112 has it.
constexpr int kSerieSenzaOpacita = 111;
// Exclusive as well: series 120 has no base lists, 121 is the first with them.
constexpr int kSerieSenzaListeBase = 120;
const QRegularExpression kAvvisoQualsiasi(QStringLiteral(".*"));

// A window with small style tables and one floor, in its scene and current.
class FinestraGruppi : public MainWindow
{
public:
    FinestraGruppi()
    {
        m_pixelCm = CSpessoreLinee::kPixelCmRiferimento;
        setFileVersion(serieDocumento);
        for (int i = 0; i < kSpessori; ++i) {
            auto* s = new CSpessoreLinee(this);
            // Widths run from 1 to 5, so no two pens of the table look alike.
            s->setSpesorePixel(i + 1);
            m_listSpessorePenne.append(s);
        }
        m_listTipoLinea << new CTipoLinea(this) << new CTipoLinea(this);
        for (int i = 0; i < kMateriali; ++i)
            materiale.append(new CTipoMateriale(this));
        for (int i = 0; i < kFillBitmap; ++i)
            bitmapFill.append(new CTipoFillBitmap(this));
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        // The scene becomes the owner of the floor and, through it, of the elements the tests hang
        // under it.
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }

    // A floor file, library object or clipboard: every style used stands in the file's
    // lists at its own table index.
    void listeFile()
    {
        // With every index standing at its own position a translation through the lists gives back
        // the index it was given: 2 stays 2. The record of a floor file can therefore be compared
        // byte for byte after a round trip.
        salvaApriOggetto = true;
        // The lists must cover the tables built in the constructor: 5 pens, 2 line types, 4
        // materials and 3 bitmap fills. Raising kSpessori, kMateriali or kFillBitmap calls for a
        // longer list here.
        indiceSpessori = {0, 1, 2, 3, 4};
        indiceTipiLinea = {0, 1};
        indiceMateriali = {0, 1, 2, 3};
        riempimentiBitMap = {0, 1, 2};
    }

    CTipoObjRec* gruppo(QGraphicsItem* padre = nullptr)
    {
        // A null parent falls back on the floor, so a group without a parent cannot come from
        // here; tests that need one construct CTipoObjRec directly.
        return new CTipoObjRec(padre ? padre : piano, this);
    }

    CTipoLucRec* piano = nullptr;
};

// Pens on screen are cosmetic, and readers make them so: give the elements built here
// the pens they would have once read.
void penneCosmetiche(QGraphicsItem* item)
{
    // Shapes and lines are separate branches of Qt's item classes, each with its own pen(), so
    // both casts are needed. An item that is neither keeps what it has, but its children are still
    // visited.
    if (auto* forma = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        QPen penna = forma->pen();
        penna.setCosmetic(true);
        forma->setPen(penna);
    } else if (auto* linea = dynamic_cast<QGraphicsLineItem*>(item)) {
        QPen penna = linea->pen();
        penna.setCosmetic(true);
        linea->setPen(penna);
    }
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli)
        penneCosmetiche(figlio);
}

// Makes `item` a member of `gruppo`, as grouping does.
template <typename T>
T* membro(CTipoObjRec* gruppo, T* item)
{
    // The concrete type is handed back, so a caller can go on with setters that only that kind
    // has.
    gruppo->addToGroup(item);
    return item;
}

MyPuntoGraphicItem* punto(CTipoObjRec* gruppo, QPointF posizione, qreal quota)
{
    // The point's constructor takes no document, unlike the segment's, so the group's is set right
    // after; the group must have been given one. The elevation matters too: points are what the
    // height tests measure.
    auto* p = membro(gruppo, new MyPuntoGraphicItem(0, croce, posizione, gruppo));
    p->setMyDocument(gruppo->myDocument());
    penneCosmetiche(p);
    p->setQuotaELemento(quota);
    return p;
}

CTipoSegRec* segmento(CTipoObjRec* gruppo, QLineF linea)
{
    auto* s = membro(gruppo, new CTipoSegRec(linea, gruppo, gruppo->myDocument()));
    // Done at once, so that the record written from this segment already has the pen a reader
    // would give it; otherwise a round trip would differ in the pen alone.
    penneCosmetiche(s);
    return s;
}

// Readers put what they read on top of the stacking order; level every item of the tree
// so that two trees can be compared by their records.
void livellaZ(QGraphicsItem* item)
{
    item->setZValue(0);
    // childItems() returns a list of its own, so changing a child's Z, which can reorder the
    // parent's children, does not disturb the loop. Once all are at 0, siblings are ordered by
    // insertion.
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli)
        livellaZ(figlio);
}

QByteArray recordDi(CTipiElementi* e)
{
    // This changes the element and does not merely look at it: a test interested in the stacking
    // order has to check it before asking for the record.
    livellaZ(e->graphicsItem());
    return writeBytes([&](QDataStream& o) { e->serialize(o); });
}

// On a difference, the bytes around the first one.
void confrontaByte(const QByteArray& ottenuti, const QByteArray& attesi)
{
    constexpr int kContesto = 32;
    qsizetype primo = 0;
    // When one array is the beginning of the other, the loop stops at the shorter length: 200
    // bytes against 203 report a first difference at 200.
    while (primo < ottenuti.size() && primo < attesi.size() && ottenuti.at(primo) == attesi.at(primo))
        ++primo;
    // A difference at byte 100 shows bytes 68 to 131, one at byte 10 starts the dump at 0.
    const qsizetype da = qMax<qsizetype>(0, primo - kContesto);
    // QVERIFY2 returns from this helper only: the calling test is marked as failed but goes on
    // with its next line.
    QVERIFY2(ottenuti == attesi,
             qPrintable(QStringLiteral("%1 against %2 bytes, first difference at %3\ngot\n%4expected\n%5")
                            .arg(ottenuti.size())
                            .arg(attesi.size())
                            .arg(primo)
                            .arg(hexDump(ottenuti.mid(da, 2 * kContesto)), hexDump(attesi.mid(da, 2 * kContesto)))));
}

// The group's own fields as the golden record carries them.
struct CampiGruppo {
    double angolo = 30;
    double scalaX = -1;
    double scalaY = 2;
    // Same 20 by 10 size as boundingRect, but centred on (40 + 10, 45 + 5) = (50, 50), which is
    // posizione. That is the relation centraBoundingInit restores after a move.
    QRectF boundingInit = QRectF(40, 45, 20, 10);
    QRectF boundingRect = QRectF(-10, -5, 20, 10);
    QPointF posInit = QPointF(7, 8);
    QTransform initTrans = QTransform().rotate(15);
    QPointF posizione = QPointF(50, 50);
    // Built from the same angle and scales as the three numbers at the top, yet it is a field of
    // its own in the record, so neither can stand in for the other when read.
    QTransform trasformazione = QTransform().rotate(30).scale(-1, 2);
    double delta0 = 1.5;
    double delta1 = -2.5;
    double altezza = 0;
    double quota = 35;
    bool collegati = false;
    double opacita = 0.5;
    // Has to stay 0 wherever the expected record is compared with recordDi, which levels the group
    // before writing it.
    double z = 0;
    QString nome = QStringLiteral("Obj_2");
    QString codice = QStringLiteral("G1");
    // The order is fixed: first invisible in print, then visible in 3D.
    QList<bool> flag = {true, false};
    // Must equal the number of elements packed into elementi; the tests for refused counts break
    // this deliberately.
    qint32 numero = 0;
    // Elements one after another, each as its kind in a qint32 followed by its record, with no
    // length in between.
    QByteArray elementi;
};

// The group record built field by field, as a document of series `serie` holds it.
QByteArray recordAtteso(const CampiGruppo& c, int serie = serieDocumento)
{
    return writeBytes([&](QDataStream& o) {
        // The first number is 123 whatever `serie` says. A reader therefore cannot learn the
        // document's series from the record; it goes by the window's file version, which the test
        // has to set with setFileVersion to match.
        o << kSerieScritta << c.angolo << c.scalaX << c.scalaY << c.boundingInit << c.boundingRect << c.posInit
          << c.initTrans << c.posizione << c.trasformazione << c.delta0 << c.delta1 << c.altezza << c.quota
          << c.collegati;
        if (serie > kSerieSenzaOpacita)
            o << c.opacita;
        o << c.numero;
        // Raw, because streaming a QByteArray with << would put its length in front, and the
        // reader expects the first element's kind right after the count.
        o.writeRawData(c.elementi.constData(), int(c.elementi.size()));
        o << c.z << c.nome;
        o << qint16(0) << qint16(0) << qint32(0) << QStringLiteral("IfcMember") << c.codice << false;
        // Two groups of four lists with the same types follow each other, the base's first and
        // then the group's own. An older record has the second group only, so taking the wrong
        // gate would read one for the other.
        if (serie > kSerieSenzaListeBase)
            o << QList<double>() << QList<int>() << QList<bool>{false} << QList<QString>();
        o << QList<double>() << QList<int>() << c.flag << QList<QString>();
    });
}

// A fresh group given the golden fields that have setters (the manipulation state stays
// at its defaults).
void riempiGruppo(CTipoObjRec& g, const CampiGruppo& c)
{
    g.m_initAngle = c.angolo;
    g.m_initScaleX = c.scalaX;
    g.m_initScaleY = c.scalaY;
    g.setBoundinginit(c.boundingInit);
    g.setBoundingRect(c.boundingRect);
    g.setPos(c.posizione);
    g.setTransform(c.trasformazione);
    g.setQuotaELemento(c.quota);
    g.setCollegati(c.collegati);
    g.setOpacity(c.opacita);
    g.setZValue(c.z);
    g.setNomeOggetto(c.nome);
    g.setCodice(c.codice);
    // value() supplies the default when the list is short: not invisible in print and visible in
    // 3D, the same result the series test expects from a record with no flags.
    g.setInvisibileInStampa(c.flag.value(0));
    g.setVisible3D(c.flag.value(1, true));
}

// One element of every kind built so far, a wall with an opening and a nested group.
void riempiTuttiITipi(CTipoObjRec* g, MainWindow* win)
{
    // The order of the additions below is the order of kinds that nestingEveryKindRoundTrips
    // lists; a new kind has to go into both at the same place.
    auto* testo = membro(g, new CTipoTxtRec(QStringLiteral("nota"), g));
    testo->setMyDocument(win);
    testo->setPos(5, 5);
    segmento(g, QLineF(0, 0, 100, 20))->setPenSpessore(3);
    auto* marker = membro(g, new MyMarkerGraphicItem(0, quadrato, QPointF(10, 90), g));
    marker->setMyDocument(win);
    marker->setPen(QPen(Qt::darkGreen));
    punto(g, QPointF(-20, 30), 15);
    auto* poligono = membro(g, new CTipoSolSpezRec(QPolygonF({{0, 0}, {60, 0}, {60, 40}, {0, 40}}), g));
    poligono->setMyDocument(win);
    // Index 2 is the last of the three bitmap fills, so it is valid only while kFillBitmap is at
    // least 3. The rectangle's material, also at 2, needs three materials in the same way.
    poligono->setIndexFill(2, bitmap);
    auto* rettangolo = membro(g, new CTipoRetRec(QRectF(200, 0, 40, 30), g));
    rettangolo->setMyDocument(win);
    rettangolo->setAltezza(80);
    rettangolo->setMateriale(win->materiale.at(2));
    auto* scala = membro(g, new CTipoScalaRec(g, win));
    scala->setRect(0, 100, 300, 100);
    auto* mesh = membro(g, new CTipoMeshRec(g, win, CTipoMeshRec::kGridMesh));
    mesh->numPartiX = 1;
    mesh->numPartiY = 1;
    // One part each way takes two rows of two points, with one z for each point: the row at y = 0
    // has z 0 and 1, the row at y = 50 has 50 and 51.
    for (qreal y : {0.0, 50.0}) {
        auto* riga = new RigaGridQObject;
        riga->poly = QPolygonF({QPointF(300, y), QPointF(350, y)});
        riga->zgrid = {y, y + 1};
        mesh->m_rigaGrid.append(riga);
    }
    mesh->createClipRegion();
    // The wall goes in as a copy: an opening read from a record has all its labels.
    CTipoMurRec modello(nullptr, win);
    modello.setLine(QLineF(0, 300, 400, 300));
    modello.setSpessP(15, 15);
    modello.refreshSelectionPolygon(-1);
    // Parented to the local model and destroyed with it when this function returns; what stays in
    // the group is the copy of the wall, which brings its own copy of the opening.
    auto* porta = new CTipoAperturaRec(&modello, win);
    porta->setPortaSI(true);
    porta->setDist_extr_1(100);
    porta->setLarghezza(90);
    membro(g, new CTipoMurRec(&modello, g));
    // Joined to the group through its parent alone, without addToGroup, and still saved as a
    // child. It is added last, which is how the round trip test finds it.
    auto* interno = new CTipoObjRec(g, win);
    interno->setNomeOggetto(QStringLiteral("interno"));
    segmento(interno, QLineF(500, 500, 520, 540));
    punto(interno, QPointF(510, 510), -5);
    interno->setBoundingRect(interno->calculateBoundingBox());
    interno->calcolaAltezza();
    // Runs after the last element is in, since it reaches only children that already exist;
    // several of the elements above were added without passing through it.
    penneCosmetiche(g);
    // The writer stores the box as it was set: writerFollowsTheFormat gets (-10, -5, 20, 10) back
    // for a group whose one point is at (3, 4). A test that wants the real box has to set it
    // first.
    g->setBoundingRect(g->calculateBoundingBox());
    g->calcolaAltezza();
}

QList<int> tipiFigli(QGraphicsItem* g)
{
    QList<int> tipi;
    // Direct children only, in the order they are saved. Neither the contents of a nested group
    // nor a wall's opening appear, so a nested group needs a call of its own.
    const QList<CTipiElementi*> figli = CTipoObjRec::figliDaSalvare(g);
    for (CTipiElementi* e : figli)
        tipi << e->type();
    return tipi;
}

// A group record that holds `livelli` groups one inside the other.
QByteArray annidati(int livelli)
{
    CampiGruppo c;
    // annidati(0) is an empty group and ends the recursion; annidati(10) therefore holds 11 group
    // records, 10 of them nested.
    if (livelli > 0) {
        c.numero = 1;
        c.elementi = writeBytes([](QDataStream& o) { o << qint32(tipoItem(TYPE_OGGETTI)); }) + annidati(livelli - 1);
    }
    return recordAtteso(c);
}

bool rettangoliVicini(const QRectF& a, const QRectF& b)
{
    // Qt compares points and sizes with an allowance for rounding, so rectangles that went through
    // a transform and back still match.
    return a.topLeft() == b.topLeft() && a.size() == b.size();
}

// Qt Test calls a `_data` slot first and then runs the slot of the same name once for each row.
// Each test builds its own window, so no state passes from one to the next.
class TestGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- the record --------------------------------------------------------------------

    void writerFollowsTheFormat()
    {
        FinestraGruppi win;
        CTipoObjRec* g = win.gruppo();
        CampiGruppo c;
        // No setter used by riempiGruppo reaches these fields, so the expected record has to carry
        // the values of a fresh group: origin, identity and zero.
        c.posInit = QPointF();
        c.initTrans = QTransform();
        c.delta0 = c.delta1 = 0;
        riempiGruppo(*g, c);
        MyPuntoGraphicItem* p = punto(g, QPointF(3, 4), 0);
        // The point's bytes are taken two lines below, before recordDi gets to level the tree.
        // Without this call they would hold the Z the point was built with, while the group would
        // write 0.
        livellaZ(g);
        c.numero = 1;
        c.elementi = writeBytes([&](QDataStream& o) { o << qint32(tipoItem(TYPE_PUNTO)) << *p; });
        confrontaByte(recordDi(g), recordAtteso(c));
        // copia puts the kind number in front of the same record that serialize writes, which is
        // the form an element has inside its container.
        QCOMPARE(writeBytes([&](QDataStream& o) { g->copia(o); }),
                 writeBytes([](QDataStream& o) { o << qint32(tipoItem(TYPE_OGGETTI)); }) + recordAtteso(c));
    }

    void readerTakesEveryField()
    {
        FinestraGruppi win;
        // Only a source of element bytes. Being declared after the window, it is destroyed before
        // the document it refers to.
        CTipoObjRec sorgente(nullptr, &win);
        punto(&sorgente, QPointF(3, 4), 0);
        livellaZ(&sorgente);
        CampiGruppo c;
        c.numero = 1;
        c.elementi = writeBytes([&](QDataStream& o) { sorgente.figliDaSalvare(&sorgente).first()->copia(o); });
        const QByteArray bytes = recordAtteso(c);

        // Stands at the top of the scene before the read. The record says Z 0, so the group can
        // pass this segment only if the reader sets a new Z instead of the stored one.
        auto* gia = new CTipoSegRec(QLineF(0, 0, 1, 1), win.piano, &win);
        gia->setZValue(win.getScene()->prossimoZValue());
        CTipoObjRec* g = win.gruppo();
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { g->deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(g->m_initAngle, c.angolo);
        QCOMPARE(g->m_initScaleX, c.scalaX);
        QCOMPARE(g->m_initScaleY, c.scalaY);
        QCOMPARE(g->boundinginit(), c.boundingInit);
        QCOMPARE(g->boundingRect(), c.boundingRect);
        QCOMPARE(g->boxElemento(), c.boundingRect);
        QCOMPARE(g->initTrans(), c.initTrans);
        QCOMPARE(g->pos(), c.posizione);
        QCOMPARE(g->transform(), c.trasformazione);
        QCOMPARE(g->quotaElemento(), c.quota);
        QCOMPARE(g->collegati(), c.collegati);
        QCOMPARE(g->opacity(), c.opacita);
        QCOMPARE(g->nomeOggetto(), c.nome);
        QCOMPARE(g->codice(), c.codice);
        QVERIFY(g->invisibileInStamoa());
        QVERIFY(!g->visible3D());
        QCOMPARE(g->classeIFC(), QStringLiteral("IfcMember"));
        QCOMPARE(tipiFigli(g), QList<int>{tipoItem(TYPE_PUNTO)});
        // Has to come before recordDi, which brings every Z back to 0.
        QVERIFY2(g->zValue() > gia->zValue(), "a group read comes on top");
        // the fields without accessors come back through the writer
        confrontaByte(recordDi(g), bytes);
    }

    // Older documents: no opacity up to series 111, no base lists up to 120; the flag list
    // sets what it holds and leaves the rest.
    void seriesGatesAndFlags_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<QList<bool>>("flag");
        QTest::addColumn<double>("opacita");
        QTest::addColumn<bool>("invisibile");
        QTest::addColumn<bool>("visibile3D");
        QTest::newRow("current") << int(serieDocumento) << QList<bool>{true, false} << 0.5 << true << false;
        QTest::newRow("series 120") << kSerieSenzaListeBase << QList<bool>{false, false} << 0.5 << false << false;
        // With the next row this pins the opacity gate from both sides: 112 reads 0.5, 111 does
        // not.
        QTest::newRow("series 112") << kSerieSenzaOpacita + 1 << QList<bool>{true, true} << 0.5 << true << true;
        // The 0.5 of CampiGruppo is not written for this series, so the group keeps the 1.0 it
        // started with. A reader that took an opacity anyway would shift every field after it.
        QTest::newRow("series 111") << kSerieSenzaOpacita << QList<bool>{true, false} << 1.0 << true << false;
        // The second flag is missing, so visibility in 3D stays at its starting value, true.
        QTest::newRow("one flag") << int(serieDocumento) << QList<bool>{true} << 0.5 << true << true;
        QTest::newRow("no flag") << int(serieDocumento) << QList<bool>{} << 0.5 << false << true;
    }
    void seriesGatesAndFlags()
    {
        QFETCH(int, serie);
        QFETCH(QList<bool>, flag);
        QFETCH(double, opacita);
        QFETCH(bool, invisibile);
        QFETCH(bool, visibile3D);
        FinestraGruppi win;
        win.setFileVersion(serie);
        CampiGruppo c;
        c.flag = flag;
        CTipoObjRec* g = win.gruppo();
        // Starts from true, so in the rows that expect false the read itself must have cleared it.
        g->setInvisibileInStampa(true);
        bool tutto = false;
        QCOMPARE(readBytes(recordAtteso(c, serie), [&](QDataStream& in) { g->deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(g->opacity(), opacita);
        QCOMPARE(g->invisibileInStamoa(), invisibile);
        QCOMPARE(g->visible3D(), visibile3D);
        QCOMPARE(g->nomeOggetto(), c.nome);
    }

    // Every element kind built so far, a wall with its opening and a nested group come
    // back the same, in documents and in floor files.
    void nestingEveryKindRoundTrips_data()
    {
        QTest::addColumn<bool>("fileConListe");
        QTest::newRow("document") << false;
        QTest::newRow("floor file") << true;
    }
    void nestingEveryKindRoundTrips()
    {
        QFETCH(bool, fileConListe);
        FinestraGruppi win;
        // Set before writing, so that the record is both written and read with the lists in use.
        if (fileConListe)
            win.listeFile();
        CTipoObjRec* sorgente = win.gruppo();
        riempiTuttiITipi(sorgente, &win);
        const QByteArray bytes = recordDi(sorgente);
        QVERIFY(!bytes.isEmpty());

        CTipoObjRec* letto = win.gruppo();
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto->deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(tipiFigli(letto), tipiFigli(sorgente));
        const QList<int> tipi = {tipoItem(TYPE_TEXT),    tipoItem(TYPE_SEGMENTI), tipoItem(TYPE_MARKER),
                                 tipoItem(TYPE_PUNTO),   tipoItem(TYPE_POLYGON),  tipoItem(TYPE_RECT),
                                 tipoItem(TYPE_STAIRS),  tipoItem(TYPE_MESH),     tipoItem(TYPE_WALL),
                                 tipoItem(TYPE_OGGETTI)};
        QCOMPARE(tipiFigli(letto), tipi);
        auto* interno = dynamic_cast<CTipoObjRec*>(CTipoObjRec::figliDaSalvare(letto).last());
        QVERIFY(interno);
        QCOMPARE(interno->nomeOggetto(), QStringLiteral("interno"));
        QCOMPARE(tipiFigli(interno), QList<int>({tipoItem(TYPE_SEGMENTI), tipoItem(TYPE_PUNTO)}));
        QVERIFY(rettangoliVicini(letto->calculateBoundingBox(), sorgente->calculateBoundingBox()));
        QCOMPARE(letto->altezza(), sorgente->altezza());
        // Without this, two heights of 0 would satisfy the comparison above.
        QVERIFY(letto->altezza() > 0);
        confrontaByte(recordDi(letto), bytes);
    }

    // ---- refused kinds and damaged records ------------------------------------------------

    // Records carry no length: a kind that cannot be read must stop the read, never be
    // counted and skipped.
    void kindsThatCannotBeReadAreRefused_data()
    {
        QTest::addColumn<qint32>("tipo");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("unknown kind") << qint32(tipoItem(99)) << QStringLiteral("unknown kind");
        // Floor and grip are real kinds, but not ones a group may hold, so they get the same
        // answer as a number that means nothing.
        QTest::newRow("floor") << qint32(tipoItem(TYPE_PIANI)) << QStringLiteral("unknown kind");
        QTest::newRow("grip") << qint32(tipoItem(TYPE_HANDLE)) << QStringLiteral("unknown kind");
        QTest::newRow("kind without a reader") << qint32(tipoItem(TYPE_CLOUD)) << QStringLiteral("cannot read");
    }
    void kindsThatCannotBeReadAreRefused()
    {
        QFETCH(qint32, tipo);
        QFETCH(QString, avviso);
        const ElementoProva::SenzaLettore senzaLettore(tipoItem(TYPE_CLOUD));
        FinestraGruppi win;
        CTipoObjRec sorgente(nullptr, &win);
        MyPuntoGraphicItem* p = punto(&sorgente, QPointF(1, 2), 0);
        CampiGruppo c;
        c.numero = 2;
        // The first point is complete. The second is the same point's record behind the refused
        // kind, so a reader that ignored the kind would find plausible data and go on unnoticed.
        c.elementi = writeBytes([&](QDataStream& o) { p->copia(o); o << tipo; p->serialize(o); });
        CTipoObjRec* g = win.gruppo();
        // ignoreMessage also demands the message: the test fails when no warning matches the
        // pattern.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(avviso));
        QCOMPARE(readBytes(recordAtteso(c), [&](QDataStream& in) { g->deserialize(in); }),
                 QDataStream::ReadCorruptData);
        // What was read before the refusal stays in the group; the failure shows in the stream's
        // status, not in an emptied group.
        QCOMPARE(tipiFigli(g), QList<int>{tipoItem(TYPE_PUNTO)});
    }

    // A kind without a reader in a group: the writer refuses the group rather than drop
    // the element, at any depth, and writes nothing.
    void writerRefusesKindsItCannotStore_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("annidato");
        QTest::newRow("kind without a reader in a nested group") << tipoItem(TYPE_CLOUD) << true;
    }
    void writerRefusesKindsItCannotStore()
    {
        QFETCH(int, tipo);
        QFETCH(bool, annidato);
        const ElementoProva::SenzaLettore senzaLettore(tipo);
        FinestraGruppi win;
        CTipoObjRec* g = win.gruppo();
        punto(g, QPointF(1, 2), 0);
        // In a nested container the refused element is out of sight of the outer group's direct
        // children, so the writer has to look down the whole tree.
        CTipoObjRec* contenitore = annidato ? new CTipoObjRec(g, &win) : g;
        new ElementoProva(tipo, contenitore);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be stored yet")));
        // A stream of its own instead of writeBytes, because both the status and the bytes are
        // examined after the write.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        g->serialize(out);
        QCOMPARE(out.status(), QDataStream::WriteFailed);
        // The outer group also holds a point that could be stored. No bytes at all means that the
        // check is complete before the first field goes out.
        QVERIFY(bytes.isEmpty());
    }

    void damagedRecordFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        FinestraGruppi win;
        CTipoObjRec* sorgente = win.gruppo();
        riempiTuttiITipi(sorgente, &win);
        const QByteArray intero = recordDi(sorgente);
        // The first cuts fall in the fixed fields: byte 10 is inside the first double (bytes 4 to
        // 11), byte 150 inside the first transform (bytes 108 to 179). The last one takes a single
        // byte from the count of the final, empty list.
        for (int taglio : {10, 150, 400, int(intero.size() / 2), int(intero.size() - 30), int(intero.size() - 1)})
            QTest::addRow("cut at %d", taglio) << intero.left(taglio);

        CampiGruppo enorme;
        // Announces 268435456 elements and delivers none. The read has to end at the first missing
        // one, without first making room for the announced number.
        enorme.numero = 0x10000000;
        QTest::newRow("giant count") << recordAtteso(enorme);
        CampiGruppo negativo;
        // A plain loop up to -1 would run zero times and report success, so a negative count has
        // to be refused explicitly.
        negativo.numero = -1;
        QTest::newRow("negative count") << recordAtteso(negativo);
        // Every record in here is well formed and complete; the depth alone must make the read
        // fail, before the recursion uses up the stack.
        QTest::newRow("nesting past the bound") << annidati(3 * CTipoObjRec::kProfonditaMassima);
    }
    void damagedRecordFailsCleanly()
    {
        QFETCH(QByteArray, bytes);
        FinestraGruppi win;
        CTipoObjRec* g = win.gruppo();
        // The rows fail for different reasons, so any text will do, but a warning has to come in
        // each of them.
        QTest::ignoreMessage(QtWarningMsg, kAvvisoQualsiasi);
        QVERIFY(readBytes(bytes, [&](QDataStream& in) { g->deserialize(in); }) != QDataStream::Ok);
    }

    void nestingWithinTheBoundReads()
    {
        FinestraGruppi win;
        CTipoObjRec* g = win.gruppo();
        constexpr int kLivelli = 10;
        bool tutto = false;
        QCOMPARE(readBytes(annidati(kLivelli), [&](QDataStream& in) { g->deserialize(in); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        int livelli = 0;
        // Goes down through the first child until a group has nothing to save. The counter rises
        // after each step, so the empty innermost group ends the loop at 10.
        for (QGraphicsItem* item = g; !CTipoObjRec::figliDaSalvare(item).isEmpty(); ++livelli)
            item = CTipoObjRec::figliDaSalvare(item).first()->graphicsItem();
        QCOMPARE(livelli, kLivelli);
    }

    // ---- copies and the floor factory -----------------------------------------------------

    // A copy is the source in the current format, even while an older document loads;
    // only its IFC class is reset.
    void copiesAreDeep()
    {
        FinestraGruppi win;
        CTipoObjRec* sorgente = win.gruppo();
        riempiTuttiITipi(sorgente, &win);
        // Chosen to differ from the default of 1.0, so an opacity lost on the way to the copy is
        // noticed.
        sorgente->setOpacity(0.5);
        sorgente->setClasseIFC(QStringLiteral("IfcFurniture"));
        sorgente->setFlag(QGraphicsItem::ItemIsSelectable, true);
        const QByteArray bytes = recordDi(sorgente);
        // Series 111 has no opacity. A copy made through a record under this gate would come out
        // at 1.0 instead of 0.5, so copying must use the current format and then leave the
        // window's version as it was.
        win.setFileVersion(kSerieSenzaOpacita);

        // Neither parent nor document is passed; the copy takes the document from its source.
        CTipoObjRec copia(sorgente, nullptr, nullptr);
        QCOMPARE(copia.myDocument(), static_cast<MainWindow*>(&win));
        QCOMPARE(copia.classeIFC(), QStringLiteral("IfcMember"));
        QVERIFY(copia.flags() & QGraphicsItem::ItemSendsGeometryChanges);
        QVERIFY(copia.acceptHoverEvents());
        QCOMPARE(copia.opacity(), 0.5);
        QCOMPARE(win.fileVersion(), kSerieSenzaOpacita);
        // The class is the one field a copy resets, so it is put back before the bytes are
        // compared. The window is still at series 111 here, yet the record must equal the one
        // written at 123: the writer always uses the current format.
        copia.setClasseIFC(sorgente->classeIFC());
        confrontaByte(recordDi(&copia), bytes);

        // Unlike the constructor above, newclone puts the copy under the source's own parent and
        // carries over its flags, among them the selectable one set earlier.
        auto* nuova = dynamic_cast<CTipoObjRec*>(sorgente->newclone());
        QVERIFY(nuova);
        QCOMPARE(nuova->parentItem(), static_cast<QGraphicsItem*>(win.piano));
        QCOMPARE(nuova->flags(), sorgente->flags());
        QCOMPARE(nuova->classeIFC(), QStringLiteral("IfcMember"));
        QCOMPARE(tipiFigli(nuova), tipiFigli(sorgente));

        // clone fills a group that already exists and returns it. It keeps the source's IFC class,
        // so the records match without any correction.
        CTipoObjRec bersaglio(nullptr, &win);
        QCOMPARE(bersaglio.clone(sorgente), static_cast<CTipiElementi*>(&bersaglio));
        QCOMPARE(bersaglio.classeIFC(), QStringLiteral("IfcFurniture"));
        confrontaByte(recordDi(&bersaglio), bytes);
        QTest::ignoreMessage(QtWarningMsg, "CTipoObjRec::clone: the source is not a group");
        QCOMPARE(bersaglio.clone(win.piano), nullptr);
    }

    void readsBackThroughTheFloorFactory()
    {
        FinestraGruppi win;
        CTipoObjRec* g = win.gruppo();
        riempiTuttiITipi(g, &win);
        // The floor writes the group itself, outside recordDi, so the levelling has to be done by
        // hand.
        livellaZ(g);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { win.piano->serializeLuc(o); });

        CTipoLucRec letto;
        letto.setMyDocument(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserializeLuc(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto.childItems().size(), 1);
        auto* lettoG = dynamic_cast<CTipoObjRec*>(letto.childItems().first());
        QVERIFY(lettoG);
        QCOMPARE(lettoG->myDocument(), static_cast<MainWindow*>(&win));
        QCOMPARE(tipiFigli(lettoG), tipiFigli(g));
        confrontaByte(recordDi(lettoG), recordDi(g));
    }

    // ---- bounds, height and hierarchy -------------------------------------------------------

    void emptyGroupHasNoBoundsNorHeight()
    {
        FinestraGruppi win;
        CTipoObjRec* g = win.gruppo();
        g->setPos(30, 40);
        QVERIFY(g->calculateBoundingBox().isNull());
        QVERIFY(g->calculateBoundingBox(win.piano).isNull());
        // The search for the extremes starts from the opposite ends of the range, so the first
        // element with a height replaces both. With none they stay there, and calcolaAltezza must
        // give 0 instead of their difference.
        QCOMPARE(g->minZ(), _MAX_REAL_);
        QCOMPARE(g->maxZ(), -_MAX_REAL_);
        g->calcolaAltezza();
        QCOMPARE(g->altezza(), 0.0);
        // texts and segments have no height
        membro(g, new CTipoTxtRec(QStringLiteral("t"), g));
        segmento(g, QLineF(0, 0, 10, 0));
        g->calcolaAltezza();
        QCOMPARE(g->altezza(), 0.0);
    }

    void heightSpansNestedGroups()
    {
        FinestraGruppi win;
        CTipoObjRec* g = win.gruppo();
        punto(g, QPointF(0, 0), 10);
        punto(g, QPointF(5, 0), 250);
        // The nested group never runs calcolaAltezza itself; the outer one reaches its point
        // directly. From -5 to 250 the height is 250 - (-5) = 255.
        punto(new CTipoObjRec(g, &win), QPointF(1, 1), -5);
        g->calcolaAltezza();
        QCOMPARE(g->zMin(), -5.0);
        QCOMPARE(g->zMax(), 250.0);
        QCOMPARE(g->altezza(), 255.0);
    }

    // Bounds are the contents' rectangle in the group's own coordinates, wherever the
    // group stands; markers do not count.
    void boundsOfTheContents()
    {
        FinestraGruppi win;
        CTipoObjRec* g = win.gruppo();
        g->setPos(100, 50);
        g->setTransform(QTransform().rotate(90));
        CTipoSegRec* s = segmento(g, QLineF(0, 0, 40, 0));
        auto* r = membro(g, new CTipoRetRec(QRectF(0, 10, 20, 30), g));
        // At (500, 500) it lies far outside the other two, so counting it would stretch the box
        // visibly.
        membro(g, new MyMarkerGraphicItem(0, quadrato, QPointF(500, 500), g));
        const QRectF atteso = s->mapRectToParent(s->boundingRect()).united(r->mapRectToParent(r->boundingRect()));
        QCOMPARE(g->calculateBoundingBox(), atteso);
        // Naming the floor does not move the result into floor coordinates: it is still the
        // contents' own rectangle, neither shifted by (100, 50) nor turned.
        QVERIFY(rettangoliVicini(g->calculateBoundingBox(win.piano), atteso));
    }

    void recentringKeepsEveryElementInPlace()
    {
        FinestraGruppi win;
        CTipoObjRec* g = win.gruppo();
        CTipoSegRec* s = segmento(g, QLineF(100, 100, 140, 100));
        auto* r = membro(g, new CTipoRetRec(QRectF(100, 120, 20, 30), g));
        // Both scene rectangles are taken before the group moves; they are the reference for the
        // children having been shifted back by as much as the group went forward.
        const QRectF sScena = s->sceneBoundingRect();
        const QRectF rScena = r->sceneBoundingRect();
        const QRectF contenuto = g->calculateBoundingBox(win.piano);

        g->centraSuFigli(win.piano);
        QCOMPARE(g->pos(), contenuto.center());
        QVERIFY(rettangoliVicini(s->sceneBoundingRect(), sScena));
        QVERIFY(rettangoliVicini(r->sceneBoundingRect(), rScena));
        // Afterwards the box is centred on the group's origin, while boundinginit has the same
        // size but is centred on the group's position.
        QVERIFY(rettangoliVicini(g->boundingRect(), contenuto.translated(-contenuto.center())));
        QCOMPARE(g->boundinginit().center(), g->pos());
        QCOMPARE(g->boundinginit().size(), contenuto.size());
        QVERIFY(s->flags() & QGraphicsItem::ItemSendsGeometryChanges);
        QVERIFY(!(s->flags() & QGraphicsItem::ItemIgnoresTransformations));

        // A move by itself is followed by centraBoundingInit, which brings the initial box back
        // over the new position.
        g->setPos(g->pos() + QPointF(7, 3));
        g->centraBoundingInit();
        QCOMPARE(g->boundinginit().center(), g->pos());
    }

    void hierarchyQueries()
    {
        FinestraGruppi win;
        win.piano->setQuotaLuc(300);
        CTipoObjRec* esterno = win.gruppo();
        esterno->setQuotaELemento(10);
        auto* medio = new CTipoObjRec(esterno, &win);
        medio->setQuotaELemento(20);
        auto* interno = new CTipoObjRec(medio, &win);
        interno->setQuotaELemento(5);
        CTipoSegRec* s = segmento(interno, QLineF(0, 0, 1, 1));
        CTipoSegRec* libero = new CTipoSegRec(QLineF(0, 0, 1, 1), win.piano, &win);

        QCOMPARE(CTipoObjRec::getTopObject(s), static_cast<QGraphicsItem*>(esterno));
        QCOMPARE(CTipoObjRec::getTopObject(medio), static_cast<QGraphicsItem*>(esterno));
        QCOMPARE(CTipoObjRec::getTopObject(libero), nullptr);
        QCOMPARE(CTipoObjRec::getTopObject(win.piano), nullptr);
        QCOMPARE(CTipoObjRec::getLayer(s), win.piano);
        QCOMPARE(CTipoObjRec::getLayer(win.piano), nullptr);
        // 5 + 20 + 10 = 35: the group's own elevation and those of the groups around it.
        // calcolaQuota adds the floor's 300 and gives 335.
        QCOMPARE(CTipoObjRec::calcolaQuotaGruppo(interno), 35.0);
        QCOMPARE(CTipoObjRec::calcolaQuotaGruppo(win.piano), 0.0);
        QCOMPARE(interno->calcolaQuota(), 335.0);
        // With no floor above it there is nothing to add, and the group's own elevation is 0.
        QCOMPARE(CTipoObjRec(nullptr, &win).calcolaQuota(), 0.0);

        // a frame's object stands at the elevation of the wall's floor
        auto* muro = new CTipoMurRec(win.piano, &win);
        auto* apertura = new CTipoAperturaRec(muro, &win);
        auto* infisso = new CTipoInfissoRec(apertura, &win);
        auto* oggettoInfisso = new CTipoObjRec(infisso, &win);
        oggettoInfisso->setQuotaELemento(90);
        // The walk up passes through frame, opening and wall, which add nothing here, and reaches
        // the floor: 90 + 300 = 390. As no other group encloses the object, the sum over groups
        // stays 90.
        QCOMPARE(oggettoInfisso->calcolaQuota(), 390.0);
        QCOMPARE(CTipoObjRec::calcolaQuotaGruppo(oggettoInfisso), 90.0);

        // The point is a child of the middle group as well, yet only the nested group is collected
        // below.
        punto(medio, QPointF(), 0);
        const QList<CTipiElementi*> figli = CTipoObjRec::collectChildElements(medio);
        QCOMPARE(figli.size(), 1);
        QCOMPARE(figli.first(), static_cast<CTipiElementi*>(interno));
    }

    // ---- records that embed a group ---------------------------------------------------------

    void tileFillRoundTripsWithItsDrawing()
    {
        FinestraGruppi win;
        auto* fill = new CTipoTasselloFill(&win);
        fill->setNomeFill(QStringLiteral("Parquet"));
        auto* disegno = new CTipoObjRec(nullptr, &win);
        segmento(disegno, QLineF(0, 0, 10, 0));
        segmento(disegno, QLineF(0, 5, 10, 5));
        disegno->setBoundingRect(disegno->calculateBoundingBox());
        // From here on the drawing belongs to the tile.
        fill->adottaDisegno(disegno);
        // Neighbouring fields get different values, so two of them swapped in the record would
        // show.
        fill->offsetIniX = 1;
        fill->offsetIniY = 2;
        fill->offsetTasselloX = 3;
        fill->offsetTasselloY = 4;
        fill->coeffDefX = 0.5;
        fill->coeffDefY = 1.5;
        fill->coeffScala = 2;
        fill->angolo = 45;
        fill->image = QImage(4, 4, QImage::Format_ARGB32);
        fill->image.fill(Qt::red);
        fill->brush = QBrush(Qt::green);
        livellaZ(disegno);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { fill->serialize(o); });
        const QByteArray attesi = writeBytes([&](QDataStream& o) {
            CTipoFill base(nullptr);
            base.setNomeFill(QStringLiteral("Parquet"));
            base.serialize(o);
            // serialize and not copia: the drawing's record follows the base directly, without a
            // kind number.
            disegno->serialize(o);
            o << 1.0 << 2.0 << 3.0 << 4.0 << 0.5 << 1.5 << 2.0 << 45.0 << fill->image << QBrush(Qt::green);
        });
        confrontaByte(bytes, attesi);

        auto* letto = new CTipoTasselloFill(&win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto->deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QVERIFY(letto->oggetto);
        QVERIFY2(!letto->oggetto->parentItem() && !letto->oggetto->scene(), "the drawing is the tile's alone");
        // The read must not leave anything on the window's floor, not even for a drawing built
        // with this window as its document.
        QVERIFY(win.piano->childItems().isEmpty());
        QCOMPARE(letto->oggetto->childItems().size(), 2);
        QCOMPARE(letto->angolo, 45.0);
        QCOMPARE(letto->image, fill->image);
        QVERIFY(*letto == *fill);
        confrontaByte(writeBytes([&](QDataStream& o) {
                          // The reader has raised the drawing's items, so they are levelled before
                          // the tile is written again.
                          livellaZ(letto->oggetto);
                          letto->serialize(o);
                      }),
                      bytes);
    }

    void tileWithoutDrawingStaysReadable()
    {
        FinestraGruppi win;
        CTipoTasselloFill fill(&win);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { fill.serialize(o); });
        CTipoTasselloFill letto(&win);
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto.deserialize(in); }), QDataStream::Ok);
        // A tile that never had a drawing still reads back with one, an empty group, so the record
        // keeps a single layout.
        QVERIFY(letto.oggetto);
        QVERIFY(letto.oggetto->childItems().isEmpty());

        CTipoTasselloFill danneggiato(&win);
        QTest::ignoreMessage(QtWarningMsg, kAvvisoQualsiasi);
        // Three bytes off the end damage the brush, the last field, when the drawing has already
        // been read. The null drawing below shows that a failed read drops it again.
        QVERIFY(readBytes(bytes.left(bytes.size() - 3), [&](QDataStream& in) { danneggiato.deserialize(in); })
                != QDataStream::Ok);
        QVERIFY(!danneggiato.oggetto);
    }

    // Tiles compare their drawings by outline and number of items.
    void tileEqualityLooksAtTheDrawings()
    {
        FinestraGruppi win;
        CTipoTasselloFill a(&win), b(&win);
        auto* da = new CTipoObjRec(nullptr, &win);
        auto* db = new CTipoObjRec(nullptr, &win);
        segmento(da, QLineF(0, 0, 10, 0));
        segmento(db, QLineF(0, 0, 10, 0));
        da->setBoundingRect(QRectF(0, 0, 10, 1));
        // The difference of 1e-14 is large enough to be stored in a double near 10, so the
        // outlines are not identical bit by bit but must still count as equal.
        db->setBoundingRect(QRectF(0, 0, 10 + 1e-14, 1));
        a.adottaDisegno(da);
        b.adottaDisegno(db);
        QVERIFY(a == b);
        // The outline was set by hand and does not change; only the number of items does, 2
        // against 1.
        segmento(db, QLineF(0, 0, 1, 0));
        QVERIFY(!(a == b));
        // The tile owns the drawing, so its pointer is cleared before the drawing is deleted here.
        // The comparison that follows has to cope with one side having none.
        b.oggetto = nullptr;
        delete db;
        QVERIFY(!(a == b));
    }

    void frameCarriesItsObject()
    {
        FinestraGruppi win;
        auto* muro = new CTipoMurRec(win.piano, &win);
        auto* apertura = new CTipoAperturaRec(muro, &win);
        CTipoInfissoRec infisso(nullptr, &win);
        auto* oggetto = new CTipoObjRec(&infisso, &win);
        segmento(oggetto, QLineF(0, 0, 90, 0));
        infisso.setIdOggetto(oggetto);
        infisso.setNumeroAnte(3);
        livellaZ(&infisso);
        const QByteArray bytes = writeBytes([&](QDataStream& o) { infisso.serialize(o); });
        const QByteArray attesi = writeBytes([&](QDataStream& o) {
            o << qint32(kSoloVetro) << CTipoInfissoRec::kSezioneLateraleDefault
              << CTipoInfissoRec::kSezioneCentraleDefault << 4.0 << 3.0 << true;
            oggetto->serialize(o);
            o << QTransform();
            // The same base block as in a group's record, but with an empty IFC class where the
            // group has IfcMember.
            o << qint16(0) << qint16(0) << qint32(0) << QString() << QString() << false;
            o << QList<double>() << QList<int>() << QList<bool>{false} << QList<QString>();
            o << QList<double>{5, 5} << QList<int>{3, 2} << QList<bool>() << QList<QString>();
        });
        confrontaByte(bytes, attesi);

        auto* letto = new CTipoInfissoRec(apertura, &win);
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& in) { letto->deserialize(in); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QVERIFY(letto->idOggetto());
        QCOMPARE(letto->idOggetto()->parentItem(), static_cast<QGraphicsItem*>(letto));
        QCOMPARE(tipiFigli(letto->idOggetto()), QList<int>{tipoItem(TYPE_SEGMENTI)});
        QCOMPARE(letto->numeroAnte(), 3);
        confrontaByte(recordDi(letto), bytes);

        auto* danneggiato = new CTipoInfissoRec(apertura, &win);
        QTest::ignoreMessage(QtWarningMsg, kAvvisoQualsiasi);
        QVERIFY(readBytes(bytes.left(bytes.size() / 2), [&](QDataStream& in) { danneggiato->deserialize(in); })
                != QDataStream::Ok);
        // After a failed read the frame must be left with no object and no stray child, even if
        // part of the object had already been built.
        QVERIFY(!danneggiato->idOggetto());
        QVERIFY(danneggiato->childItems().isEmpty());
    }
};

TAVEM_TEST(TestGroup)

} // namespace
} // namespace tst_group

#include "tst_group.moc"
