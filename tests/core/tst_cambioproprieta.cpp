// The common shape of the property-change commands, seen through the light commands:
// only the elements of the command's kind are recorded, an empty selection edits the
// default element, undo gives back exactly what was there, a freed element is passed
// over; and the font appliers of texts.
#include "app/mainwindow.h"
#include "commands/comandiluce.h"
#include "core/ctipolucrec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QGraphicsTextItem>
#include <QTest>
#include <QUndoStack>

namespace tst_cambioproprieta {
namespace {

class FinestraProprieta : public MainWindow
{
public:
    FinestraProprieta()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }

    CTipoLuceRec* luce()
    {
        auto* l = new CTipoLuceRec(kPointLight, piano);
        l->setMyDocument(this);
        return l;
    }

    CTipoLucRec* piano = nullptr;
};

class TestCambioProprieta : public QObject
{
    Q_OBJECT

private slots:
    void recordsOnlyItsKindAndUndoesEach()
    {
        FinestraProprieta win;
        CTipoLuceRec* a = win.luce();
        CTipoLuceRec* b = win.luce();
        a->setConstantAttenuation(0.02);
        b->setConstantAttenuation(0.5);
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 100, 0), win.piano, &win);
        const qreal predefinita = win.m_defaultLight->constantAttenuation();

        // Slider units: 50 times the stored coefficient.
        auto* comando = new ChangeAttenuazioneCostanteLuceCommand({a, segmento, b}, 200, &win);
        QCOMPARE(comando->records().size(), 2);
        win.undoStack->push(comando);
        QCOMPARE(a->constantAttenuation(), 4.0);
        QCOMPARE(b->constantAttenuation(), 4.0);
        QCOMPARE(win.m_defaultLight->constantAttenuation(), predefinita);

        win.undoStack->undo();
        QCOMPARE(a->constantAttenuation(), 0.02); // exactly, not through a rounded slider value
        QCOMPARE(b->constantAttenuation(), 0.5);
        QVERIFY(win.isWindowModified());
    }

    void emptySelectionEditsTheDefaultElement()
    {
        FinestraProprieta win;
        win.m_defaultLight->setIntensita(0.7);
        win.luce(); // present but not selected
        win.undoStack->push(new ChangeIntensitaLuceCommand({}, 1.5, &win));
        QCOMPARE(win.m_defaultLight->intensita(), 1.5);
        win.undoStack->push(new ChangeIntensitaLuceCommand({}, 2.0, &win));
        QCOMPARE(win.undoStack->count(), 2); // two pushes on one property never merge
        win.undoStack->undo();
        win.undoStack->undo();
        QCOMPARE(win.m_defaultLight->intensita(), 0.7);
    }

    void freedElementIsPassedOver()
    {
        FinestraProprieta win;
        CTipoLuceRec* a = win.luce();
        CTipoLuceRec* b = win.luce();
        win.undoStack->push(new ChangeIntensitaLuceCommand({a, b}, 3.0, &win));
        delete a;
        win.undoStack->undo();
        win.undoStack->redo();
        QCOMPARE(b->intensita(), 3.0);
    }

    void fontAppliersKeepTheTextsOwnStyle()
    {
        FinestraProprieta win;
        Scene* scena = win.getScene();
        auto* testo = new CTipoTxtRec(win.piano, &win);
        QFont proprio(QStringLiteral("Serif"), 11);
        proprio.setWeight(QFont::DemiBold);
        proprio.setItalic(true);
        testo->setFont(proprio);

        QFont scelto(QStringLiteral("Sans"), 24);
        QVERIFY(scena->changeFontItem(testo, scelto));
        QCOMPARE(testo->font().family(), scelto.family());
        QCOMPARE(testo->font().pointSizeF(), 24.0);
        QCOMPARE(testo->font().weight(), QFont::Bold); // 600 folds to bold
        QVERIFY(testo->font().italic());

        QVERIFY(scena->changeFontFamilyItem(testo, QFont(QStringLiteral("Monospace"), 8)));
        QCOMPARE(testo->font().pointSizeF(), 24.0); // the family only

        QGraphicsTextItem semplice;
        QVERIFY(scena->changeFontItem(&semplice, scelto));
        QCOMPARE(semplice.font(), scelto);

        CTipoSegRec segmento(QLineF(0, 0, 1, 0), nullptr, &win);
        QVERIFY(!scena->changeFontItem(&segmento, scelto));
    }
};

TAVEM_TEST(TestCambioProprieta)

} // namespace
} // namespace tst_cambioproprieta

#include "tst_cambioproprieta.moc"
