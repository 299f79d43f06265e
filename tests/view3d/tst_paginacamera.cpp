// The camera page and the 3D dock's strip, used as the user does: field edits as one
// undoable camera change each, values the fields refuse, the field-width and near-clip
// sliders, and saving a view.
#include "app/formmainwindow.h"
#include "core/prompter.h"
#include "scene/camerahandle.h"
#include "styles/qclickslider.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"
#include "tests/view3d/finestracamera.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

namespace tst_paginacamera {
namespace {

using PrompterAvvisi = tavemtest::PrompterProva;

// Types the text over the field's and presses Return.
void scrivi(QLineEdit* campo, const QString& testo)
{
    campo->selectAll();
    QTest::keyClicks(campo, testo);
    QTest::keyClick(campo, Qt::Key_Return);
}

// A drag of the slider's handle to `valore`: pressed, moved, released.
void trascinaSlider(QSlider* slider, int valore)
{
    slider->setSliderDown(true);
    slider->setValue(valore);
    slider->setSliderDown(false);
}

struct Posa {
    QLineF linea;
    qreal occhio, osservato, vicino, lontano;
    int proiezione;
    explicit Posa(const cameraItem* c)
        : linea(c->getLineaScene())
        , occhio(c->altezzaCamera())
        , osservato(c->altezzaOsservato())
        , vicino(c->distanzaMinima())
        , lontano(c->distanzaMassima())
        , proiezione(c->tipoproiezione())
    {
    }
    bool operator==(const Posa& o) const
    {
        return linea == o.linea && occhio == o.occhio && osservato == o.osservato && vicino == o.vicino
               && lontano == o.lontano && proiezione == o.proiezione;
    }
};

class TestPaginaCamera : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each accepted field is one "Modifica Camera" entry; undo gives the whole camera of
    // before back, redo the edit.
    void fieldEdits_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<qreal>("occhio");
        QTest::addColumn<qreal>("lontano");
        QTest::newRow("eye Y") << "lineEdit_YCamera" << "500" << QLineF(-600, -500, 0, 0) << 600.0 << 20000.0;
        QTest::newRow("eye X") << "lineEdit_XCamera" << "-100" << QLineF(-100, 600, 0, 0) << 600.0 << 20000.0;
        QTest::newRow("target Y") << "lineEdit_YOsservato" << "-50" << QLineF(-600, 600, 0, 50) << 600.0 << 20000.0;
        QTest::newRow("eye height") << "lineEdit_ZCamera" << "420" << QLineF(-600, 600, 0, 0) << 420.0 << 20000.0;
        QTest::newRow("far clip") << "lineEdit_DistanzaMassima" << "900" << QLineF(-600, 600, 0, 0) << 600.0 << 900.0;
    }
    void fieldEdits()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        QFETCH(QLineF, linea);
        QFETCH(qreal, occhio);
        QFETCH(qreal, lontano);
        FinestraCamera win;
        win.ui->toolButton_3D->click();
        const Posa prima(win.camera());
        cameraItem* vecchia = win.camera();
        scrivi(win.findChild<QLineEdit*>(campo), testo);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Modifica Camera"));
        cameraItem* c = win.camera();
        QCOMPARE(c->getLineaScene(), linea);
        QCOMPARE(c->altezzaCamera(), occhio);
        QCOMPARE(c->distanzaMassima(), lontano);
        QVERIFY(c->scene() && c->isVisible() && !c->deleted());
        QVERIFY(!vecchia->scene() && !vecchia->isVisible() && vecchia->deleted());
        QCOMPARE(c->getHandleCamera()->scenePos(), linea.p1());
        // "myCam" takes the edit.
        QVERIFY(win.myCam()->getDerivedPosition().positionEquals(
            Ogre::Vector3(float(linea.x1()), float(occhio), float(linea.y1())), 1e-3f));

        win.undoStack->undo();
        QCOMPARE(win.camera(), vecchia);
        QVERIFY(Posa(vecchia) == prima);
        QCOMPARE(vecchia->parentItem(), static_cast<QGraphicsItem*>(win.overlayLayer));
        QVERIFY(vecchia->isVisible() && !vecchia->deleted());
        QVERIFY(!c->scene() && c->deleted());
        QVERIFY(win.myCam()->getDerivedPosition().positionEquals(Ogre::Vector3(-600, 600, 600), 1e-3f));
        win.undoStack->redo();
        QCOMPARE(win.camera(), c);
        QCOMPARE(c->parentItem(), static_cast<QGraphicsItem*>(win.overlayLayer));
    }

    // A far clip below the near one and field angles of 0 and 180 are refused: the user
    // is told, the camera and the undo stack stay as they were.
    void refusedValues_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::newRow("far clip below the near") << "lineEdit_DistanzaMassima" << "3";
        QTest::newRow("field angle 0") << "lineEdit_AngoloCampo" << "0";
        QTest::newRow("field angle 180") << "lineEdit_AngoloCampo" << "180";
        QTest::newRow("near clip 0") << "lineEdit_DistanzaMinima" << "0";
        QTest::newRow("not a number") << "lineEdit_XCamera" << "abc";
    }
    void refusedValues()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        PrompterAvvisi prompter;
        FinestraCamera win;
        win.ui->toolButton_3D->click();
        cameraItem* c = win.camera();
        const Posa prima(c);
        const qreal angolo = c->angoloCampo();
        // What the window's start told goes.
        prompter.avvisi.clear();
        scrivi(win.findChild<QLineEdit*>(campo), testo);
        QVERIFY2(prompter.avvisi.size() == 1, qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.camera(), c);
        QVERIFY(Posa(c) == prima);
        QCOMPARE(c->angoloCampo(), angolo);
    }

    // Orthographic: the field slider released at 75 makes the width one and a half
    // times as large and goes back to 50; released at 50 it changes nothing.
    void orthographicFieldSlider_data()
    {
        QTest::addColumn<int>("valore");
        QTest::addColumn<qreal>("fattore");
        QTest::newRow("75") << 75 << 1.5;
        QTest::newRow("50") << 50 << 1.0;
    }
    void orthographicFieldSlider()
    {
        QFETCH(int, valore);
        QFETCH(qreal, fattore);
        FinestraCamera win;
        win.ui->comboBox_tipoproiezione->setCurrentIndex(cameraItem::kAssonometria);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.myCam()->getProjectionType(), Ogre::PT_ORTHOGRAPHIC);
        const qreal ampiezza = win.camera()->ampiezzaCampo();
        QCOMPARE(win.ui->horizontalSlider_angolocampo->value(), 50);
        trascinaSlider(win.ui->horizontalSlider_angolocampo, valore);
        QCOMPARE(win.camera()->ampiezzaCampo(), ampiezza * fattore);
        QCOMPARE(win.ui->horizontalSlider_angolocampo->value(), 50);
        QCOMPARE(win.myCam()->getOrthoWindowWidth(), Ogre::Real(ampiezza * fattore));
        QCOMPARE(win.undoStack->count(), 1);
    }

    // The near-clip slider at 0 gives a near clip of 0.1; a drag is one undo entry.
    void nearClipSlider()
    {
        FinestraCamera win;
        QSlider* slider = win.ui->horizontalSlider_sezione;
        slider->setSliderDown(true);
        slider->setValue(20);
        slider->setValue(0);
        slider->setSliderDown(false);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.camera()->distanzaMinima(), 0.1);
        QCOMPARE(win.myCam()->getNearClipDistance(), Ogre::Real(0.1));
        win.undoStack->undo();
        QCOMPARE(win.camera()->distanzaMinima(), 5.0);
    }

    // A view needs a name; a named one is listed in both combos and chosen in the view
    // combo without moving the camera or adding an undo entry.
    void savingAView()
    {
        PrompterAvvisi prompter;
        FinestraCamera win;
        win.ui->toolButton_3D->click();
        win.ui->lineEdit_NomeVista->clear();
        prompter.avvisi.clear();
        win.ui->toolButton_AggiungiVitsa->click();
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Manca il nome della vista")});
        QVERIFY(win.savedView.isEmpty());

        const Posa prima(win.camera());
        QTest::keyClicks(win.ui->lineEdit_NomeVista, QStringLiteral("Cucina"));
        win.ui->toolButton_AggiungiVitsa->click();
        QCOMPARE(win.savedView.size(), 1);
        QVERIFY(!win.savedView.first()->scene());
        for (const QComboBox* combo : {win.ui->comboBox_vista, win.ui->comboBox_gestioneviste}) {
            QCOMPARE(combo->count(), 9);
            QCOMPARE(combo->itemText(8), QStringLiteral("Cucina"));
        }
        QCOMPARE(win.ui->comboBox_vista->currentIndex(), 8);
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(Posa(win.camera()) == prima);

        // Moved, then back to the view: the camera stands where it was saved.
        scrivi(win.ui->lineEdit_XCamera, QStringLiteral("250"));
        emit win.ui->comboBox_vista->activated(8);
        QCOMPARE(win.camera()->getLineaScene(), prima.linea);
        QCOMPARE(win.camera()->nomeVista(), QStringLiteral("Cucina"));
    }
};

TAVEM_TEST(TestPaginaCamera)

} // namespace
} // namespace tst_paginacamera

#include "tst_paginacamera.moc"
