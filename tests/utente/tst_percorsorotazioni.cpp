// Turning what the user drew. A point cloud imported from the floor menu and a segment,
// picked together and turned through Elabora > Ruota, turn the same way about the same
// centre. An element stretched more along one axis than along the other (Elabora >
// Deforma) keeps its shape when it is then turned, through the rotation dialog or by the
// angle typed into the inspector: its sides stay square and keep their lengths. A door
// turned or mirrored with its wall lays its measures out where it then stands.
#include "Dialog/dialogdeforma.h"
#include "Dialog/dialogimportazionecloud.h"
#include "Dialog/dialoginverti.h"
#include "exchange/dialogs/dialogimportimage.h"
#include "Dialog/dialogruota.h"
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/etichettefiglie.h"
#include "scene/labelgraphics.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"
#include "tests/vocemenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTransform>

#include <cmath>

namespace tst_percorsorotazioni {
namespace {

// Longer than a button's animated click.
constexpr int kAttesaMano = 250;
constexpr qreal kTolleranza = 1e-3;

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

bool vicini(QPointF a, QPointF b, qreal tolleranza = kTolleranza)
{
    return QLineF(a, b).length() < tolleranza;
}

// The plan places of a cloud's points about the cloud's centre.
QList<QPointF> attornoAlCentro(const CTipoCloudRec* cloud)
{
    float cx = 0, cy = 0, cz = 0;
    cloud->centro(cx, cy, cz);
    QList<QPointF> punti;
    for (const OViSEPointcloud* gruppo : cloud->pointClouds())
        for (quint64 i = 0; i < gruppo->pointCount(); ++i)
            punti << QPointF(gruppo->getPoints()[i * 3] - cx, gruppo->getPoints()[i * 3 + 2] - cz);
    return punti;
}

// Whether `dopo` holds the points of `prima` taken by `giro`, in order, within a
// hundredth of a centimetre (the points are single precision).
bool stessiPunti(const QList<QPointF>& dopo, const QTransform& giro, const QList<QPointF>& prima)
{
    if (dopo.size() != prima.size())
        return false;
    for (int i = 0; i < prima.size(); ++i)
        if (!vicini(dopo.at(i), giro.map(prima.at(i)), 1e-2)) {
            qWarning() << "point" << i << "at" << dopo.at(i) << "instead of" << giro.map(prima.at(i));
            return false;
        }
    return true;
}

// How the plan shows an element: its outline's corner, the sides leaving it, and the
// angle of the first side on the screen.
struct Forma
{
    qreal lato1 = 0;
    qreal lato2 = 0;
    // The cosine of the corner's angle: 0 for a square corner.
    qreal coseno = 0;
    qreal angolo = 0;
};

Forma formaDi(const QGraphicsItem* item)
{
    const QPolygonF p = item->mapToScene(item->boundingRect());
    const QLineF a(p.at(0), p.at(1));
    const QLineF b(p.at(0), p.at(3));
    return {a.length(), b.length(), (a.dx() * b.dx() + a.dy() * b.dy()) / (a.length() * b.length()), a.angle()};
}

QString testo(const Forma& f)
{
    return QStringLiteral("sides %1 and %2, corner cosine %3, angle %4")
        .arg(f.lato1)
        .arg(f.lato2)
        .arg(f.coseno)
        .arg(f.angolo);
}

// An element's measure labels as the plan shows them: each text and the corners of its
// box on the plan.
QStringList posaEtichette(const QGraphicsItem* item)
{
    QStringList posa;
    for (const LabelGraphics* etichetta : etichetteFiglie(item)) {
        QString riga = etichetta->toPlainText();
        for (const QPointF& p : etichetta->mapToScene(etichetta->boundingRect()))
            riga += QStringLiteral(" (%1, %2)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
        posa << riga;
    }
    return posa;
}

// The kinds a row stretches and turns.
enum Tipo { kRettangolo, kEllisse, kTesto, kImmagine, kOggetto };
// The door's rows that mirror in place of a turn.
constexpr int kSpecchioX = -1;
constexpr int kSpecchioY = -2;

// How the row turns it.
enum Giro { kDialogo, kIspettore };

class TestPercorsoRotazioni : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void preparaClasse() override { m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect(); }
    void chiudiFunzione() override { premi("toolButton_Freccia"); }

private:
    QRectF m_visibile;

    CTipoLucRec* piano() const { return finestra().currentLayer(); }
    QPointF qui(qreal x, qreal y) const
    {
        return m_visibile.topLeft() + QPointF(x * m_visibile.width(), y * m_visibile.height());
    }

    // The live elements of the floor that were not there in `prima`.
    QList<QGraphicsItem*> nuovi(const QList<QGraphicsItem*>& prima) const
    {
        QList<QGraphicsItem*> lista;
        for (CTipiElementi* e : tavemtest::viviDel<CTipiElementi>(piano()))
            if (QGraphicsItem* item = e->graphicsItem();
                item && item->isVisible() && item->type() != tipoItem(TYPE_LIGHT) && !prima.contains(item))
                lista << item;
        return lista;
    }
    QList<QGraphicsItem*> tutti() const { return nuovi({}); }
    // The one element the floor holds (the start's light aside), or null.
    QGraphicsItem* unico() const
    {
        const QList<QGraphicsItem*> lista = tutti();
        return lista.size() == 1 ? lista.first() : nullptr;
    }

    void strumento(const char* tipo, const char* variante = nullptr)
    {
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi(tipo));
        smaltisci(kAttesaMano);
        if (variante)
            QVERIFY(premi(variante));
    }

    void selezionaConFinestra(const QRectF& area)
    {
        QVERIFY(premi("toolButton_Freccia"));
        clicca(qui(0.97, 0.03));
        trascina(area.topLeft(), area.bottomRight());
    }

    // A window around the element when the plan shows all of it, else a click on the
    // middle of what it shows.
    void seleziona(QGraphicsItem* item)
    {
        const QRectF visibile = pianta()->mapToScene(vista()->rect()).boundingRect();
        const QRectF attorno = item->sceneBoundingRect().adjusted(-20, -20, 20, 20);
        if (visibile.contains(attorno)) {
            selezionaConFinestra(attorno);
            return;
        }
        QVERIFY(premi("toolButton_Freccia"));
        clicca(qui(0.97, 0.03));
        clicca(visibile.intersected(item->sceneBoundingRect()).center());
    }

    // Draws or imports one element of the kind in the box `area`, leaves the selection
    // tool on and returns the element (null when the tools made none).
    QGraphicsItem* crea(Tipo tipo, const QRectF& area)
    {
        const QList<QGraphicsItem*> prima = tutti();
        switch (tipo) {
        case kRettangolo:
        case kOggetto:
            strumento("toolButton_Rettangolo", "toolButton_rettangolodiagonale_2");
            trascina(area.topLeft(), area.bottomRight());
            tasto(Qt::Key_Escape);
            break;
        case kEllisse:
            strumento("toolButton_Cerchi", "toolButton_cerchiraggio");
            trascina(area.center(), area.center() + QPointF(area.height() / 2, 0));
            tasto(Qt::Key_Escape);
            break;
        case kTesto:
            strumento("toolButton_Testo", "toolButton_testo");
            clicca(area.center());
            QTest::keyClicks(vista(), QStringLiteral("Pianta"));
            smaltisci();
            premi("toolButton_Freccia");
            // A click away from the text ends the typing.
            clicca(qui(0.97, 0.03));
            break;
        case kImmagine: {
            QImage figura(200, 100, QImage::Format_RGB32);
            figura.fill(Qt::darkCyan);
            const QString file = percorso(QStringLiteral("figura.png"));
            if (!figura.save(file))
                return nullptr;
            prompter().fileDaAprire << file;
            alProssimoDialogo(DialogImportImage::staticMetaObject, [](QDialog* d) {
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            QAction* voce = tavemtest::voceMenu(finestra(), {"Piani", "Importa", "Immagine ..."});
            if (!voce)
                return nullptr;
            voce->trigger();
            smaltisci();
            // The display has no window manager to give the focus back after the dialog.
            finestra().activateWindow();
            if (!QTest::qWaitForWindowActive(&finestra()))
                return nullptr;
            break;
        }
        }
        premi("toolButton_Freccia");
        QList<QGraphicsItem*> fatti = nuovi(prima);
        if (fatti.size() != 1)
            return nullptr;
        if (tipo == kOggetto) {
            selezionaConFinestra(fatti.first()->sceneBoundingRect().adjusted(-20, -20, 20, 20));
            if (!scegliDalMenu("menuModifica", "actionRaggruppa_in_oggetto"))
                return nullptr;
            fatti = nuovi(prima);
            if (fatti.size() != 1 || !dynamic_cast<CTipoObjRec*>(fatti.first()))
                return nullptr;
        }
        return fatti.first();
    }

    // Elabora > Deforma by (fx, fy) about the selection's barycentre.
    bool deforma(qreal fx, qreal fy)
    {
        alProssimoDialogo(DialogDeforma::staticMetaObject, [fx, fy](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_asse_X"))->setText(QString::number(fx));
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_asse_Y"))->setText(QString::number(fy));
            d->findChild<QRadioButton*>(QStringLiteral("radioButton_baricentro"))->setChecked(true);
            d->findChild<QPushButton*>(QStringLiteral("pushButton_ruota"))->click();
        });
        return scegliDalMenu("menuElabora", "actionDeforma");
    }

    // Elabora > Ruota by `gradi` about the drawing's origin.
    bool ruotaSullOrigine(qreal gradi)
    {
        alProssimoDialogo(DialogRuota::staticMetaObject, [gradi](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_angolo"))->setText(QString::number(gradi));
            d->findChild<QRadioButton*>(QStringLiteral("radioButton_origin"))->setChecked(true);
            d->findChild<QPushButton*>(QStringLiteral("pushButton_ruota"))->click();
        });
        return scegliDalMenu("menuElabora", "actionRuota");
    }

    // The one door in the floor's walls, or null.
    CTipoAperturaRec* portaDelPiano() const
    {
        QList<CTipoAperturaRec*> porte;
        for (const CTipoMurRec* muro : tavemtest::viviDel<CTipoMurRec>(piano()))
            for (CTipoAperturaRec* apertura : muro->getListOpening())
                if (!apertura->deleted() && apertura->getPortaSI())
                    porte << apertura;
        return porte.size() == 1 ? porte.first() : nullptr;
    }

    // Elabora > Inverti across one axis.
    bool inverti(bool asseX)
    {
        alProssimoDialogo(DialogInverti::staticMetaObject, [asseX](QDialog* d) {
            for (const char* nome : {"checkBox_inverti_X", "checkBox_inverti_Y"}) {
                auto* asse = d->findChild<QCheckBox*>(QLatin1String(nome));
                if (asse->isChecked() != (qstrcmp(nome, asseX ? "checkBox_inverti_X" : "checkBox_inverti_Y") == 0))
                    asse->click();
            }
            d->findChild<QPushButton*>(QStringLiteral("pushButton_Inverti"))->click();
        });
        return scegliDalMenu("menuElabora", "actionInverti");
    }

private Q_SLOTS:
    // The segment is drawn first, below where the cloud will lie; the cloud comes from a
    // text file of points in centimetres, kept where they are, and the import picks it.
    void aCloudTurnsTheSameWayAsTheSegmentPickedWithIt()
    {
        QVERIFY(riavvia());
        strumento("toolButton_Linea");
        trascina(QPointF(300, -40), QPointF(400, -40));
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Freccia"));
        const QList<CTipoSegRec*> segmenti = tavemtest::viviDel<CTipoSegRec>(piano());
        QCOMPARE(segmenti.size(), 1);
        CTipoSegRec* segmento = segmenti.first();
        const QLineF linea = segmento->getLineaScene();

        const QString file = percorso(QStringLiteral("rilievo.txt"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("300 100 0\n400 100 50\n400 150 100\n300 150 150\n");
        }
        prompter().fileDaAprire = {file};
        alProssimoDialogo(DialogImportazioneCloud::staticMetaObject, [](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(DialogImportazioneCloud::kCentimetri);
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_offset"))->setChecked(false);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(scegliDalMenu("menuPiani", "actionNuvola_di_Punti", {"menuImporta"}));
        const QList<CTipoCloudRec*> nuvole = tavemtest::viviDel<CTipoCloudRec>(piano());
        QCOMPARE(nuvole.size(), 1);
        CTipoCloudRec* cloud = nuvole.first();
        QVERIFY(cloud->isSelected());
        const QRectF impronta = cloud->sceneBoundingRect();
        QVERIFY2(impronta.width() > 50, qPrintable(testo(impronta.bottomRight() - impronta.topLeft())));
        // The import frames the cloud alone: the plan steps back until the segment shows.
        const QRectF insieme = impronta.united(QRectF(linea.p1(), linea.p2()).normalized()).adjusted(-40, -40, 40, 40);
        for (int passo = 0; passo < 10 && !pianta()->mapToScene(vista()->rect()).boundingRect().contains(insieme); ++passo)
            QVERIFY(premi("actionZoomMeno"));
        QVERIFY(pianta()->mapToScene(vista()->rect()).boundingRect().contains(insieme));

        const QList<QPointF> prima = attornoAlCentro(cloud);
        QCOMPARE(prima.size(), 4);

        // The segment added to the selection with Control.
        clicca(linea.center(), Qt::ControlModifier);
        QVERIFY(cloud->isSelected());
        QVERIFY(segmento->isSelected());
        QVERIFY(ruotaSullOrigine(90));

        // Both counter-clockwise on the screen, whose y runs down.
        const QTransform giro = QTransform().rotate(-90);
        QVERIFY2(vicini(segmento->getP1Scene(), giro.map(linea.p1()))
                     && vicini(segmento->getP2Scene(), giro.map(linea.p2())),
                 qPrintable(testo(segmento->getP2Scene()) + QStringLiteral(" for ") + testo(giro.map(linea.p2()))));
        const QPointF centro = cloud->sceneBoundingRect().center();
        QVERIFY2(vicini(centro, giro.map(impronta.center()), 1),
                 qPrintable(QStringLiteral("the cloud's middle at %1, the segment's turn takes it to %2")
                                .arg(testo(centro), testo(giro.map(impronta.center())))));
        QVERIFY2(stessiPunti(attornoAlCentro(cloud), giro, prima), "the points turned as one about the centre");

        // The cloud keeps the angle it turned by, and its panel shows it; typed back to 0
        // there, the cloud stands turned as it was imported.
        QCOMPARE(finestra().ui->lineEdit_cloud_rotZ->text().toDouble(), 90.0);
        QVERIFY(digita("lineEdit_cloud_rotZ", QStringLiteral("0")));
        QVERIFY2(stessiPunti(attornoAlCentro(cloud), QTransform(), prima), "the panel's 0 took the turn back");
    }

    void aStretchedElementTurnsWithoutShearing_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("giro");
        const struct {
            const char* nome;
            Tipo tipo;
        } tipi[] = {{"rectangle", kRettangolo}, {"ellipse", kEllisse}, {"text", kTesto},
                    {"picture", kImmagine},     {"object", kOggetto}};
        for (const auto& t : tipi) {
            QTest::newRow(qPrintable(QStringLiteral("%1, rotation dialog").arg(QLatin1String(t.nome))))
                << int(t.tipo) << int(kDialogo);
            QTest::newRow(qPrintable(QStringLiteral("%1, inspector's angle").arg(QLatin1String(t.nome))))
                << int(t.tipo) << int(kIspettore);
        }
    }

    void aStretchedElementTurnsWithoutShearing()
    {
        QFETCH(int, tipo);
        QFETCH(int, giro);
        QVERIFY(riavvia());
        QGraphicsItem* item = crea(Tipo(tipo), QRectF(qui(0.4, 0.4), qui(0.55, 0.5)));
        QVERIFY2(item, "the tools made the element");
        seleziona(item);
        QVERIFY(item->isSelected());

        const Forma prima = formaDi(item);
        QVERIFY(deforma(2, 1));
        // The scale command puts a scaled copy in the element's place.
        item = unico();
        QVERIFY(item);
        const Forma stirata = formaDi(item);
        QVERIFY2(std::abs(stirata.lato1 - 2 * prima.lato1) < kTolleranza, qPrintable(testo(stirata)));
        QVERIFY2(std::abs(stirata.coseno) < kTolleranza, qPrintable(testo(stirata)));

        constexpr qreal kGradi = 30;
        if (giro == kDialogo) {
            QVERIFY(ruotaSullOrigine(kGradi));
        } else {
            // The angle the element stands at, counter-clockwise on the screen as the
            // dialog's; it stood at none.
            QVERIFY(digita("lineEditAngoloRotazione", QString::number(kGradi)));
        }
        item = unico();
        QVERIFY(item);
        const Forma girata = formaDi(item);
        QVERIFY2(std::abs(girata.coseno) < kTolleranza, qPrintable(testo(girata)));
        QVERIFY2(std::abs(girata.lato1 - stirata.lato1) < kTolleranza
                     && std::abs(girata.lato2 - stirata.lato2) < kTolleranza,
                 qPrintable(testo(girata) + QStringLiteral(" after ") + testo(stirata)));
        const qreal differenza = std::remainder(girata.angolo - stirata.angolo, 360.0);
        QVERIFY2(std::abs(differenza - kGradi) < kTolleranza, qPrintable(testo(girata)));
    }

    void aDoorTurnedOrMirroredWithItsWallLaysItsMeasuresOut_data()
    {
        QTest::addColumn<int>("giro");
        // A quarter turn; a half turn brings the door upside down, its measures read the
        // right way up by trading places; a mirror turns the door over.
        QTest::newRow("turned 90 degrees") << 90;
        QTest::newRow("turned 180 degrees") << 180;
        QTest::newRow("mirrored across X") << kSpecchioX;
        QTest::newRow("mirrored across Y") << kSpecchioY;
    }

    void aDoorTurnedOrMirroredWithItsWallLaysItsMeasuresOut()
    {
        QFETCH(int, giro);
        QVERIFY(riavvia());
        const tavemtest::Stanza stanza = tavemtest::disegnaStanza(*this);
        QVERIFY2(stanza.porta && stanza.porta->parentWall(), "the opening tool put a door in the wall");
        CTipoAperturaRec* porta = portaDelPiano();
        QVERIFY(porta == stanza.porta);
        const QStringList dritta = posaEtichette(porta);
        QVERIFY2(dritta.size() >= 2, "the door shows its width and height");
        const QLineF prima = porta->getAxeScene();

        selezionaConFinestra(QRectF(-60, -60, tavemtest::kLatoStanzaX + 120, tavemtest::kLatoStanzaY + 120));
        QVERIFY(porta->parentWall()->isSelected());
        if (giro == kSpecchioX || giro == kSpecchioY)
            QVERIFY(inverti(giro == kSpecchioX));
        else
            QVERIFY(ruotaSullOrigine(giro));
        // A mirror puts mirrored walls in the place of the picked ones.
        porta = portaDelPiano();
        QVERIFY(porta);
        const QLineF dopo = porta->getAxeScene();
        QVERIFY2(!vicini(dopo.center(), prima.center()), qPrintable(testo(dopo.center())));
        // Where the door lays them out as it stands now.
        const QStringList girata = posaEtichette(porta);
        porta->updateLabels();
        QCOMPARE(girata, posaEtichette(porta));

        // The undo gives the door its measures back as they were.
        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        porta = portaDelPiano();
        QVERIFY(porta);
        QCOMPARE(posaEtichette(porta), dritta);
    }
};

TAVEM_TEST(TestPercorsoRotazioni)

} // namespace
} // namespace tst_percorsorotazioni

#include "tst_percorsorotazioni.moc"
