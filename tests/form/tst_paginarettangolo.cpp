// The rectangle page as a user meets it: selecting a rectangle fills it, typing a side and
// Return changes the selected rectangles (or the default rectangle) in one undo entry, a
// wrong entry is told and changes nothing, and walking the page with Tab changes nothing.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace tst_paginarettangolo {
namespace {

// Stands for a grip: only its kind matters to the page.
class GripProva : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    int type() const override { return tipoItem(TYPE_HANDLE); }
};

class FinestraRettangoli : public FinestraPagina
{
public:
    CTipoRetRec* rettangolo(qreal base, qreal altezza)
    {
        auto* r = new CTipoRetRec(piano, this);
        r->setMyDocument(this);
        r->setRect(QRectF(-base / 2, -altezza / 2, base, altezza));
        r->setFlag(QGraphicsItem::ItemIsSelectable);
        return r;
    }

    // The page shows as the palette's rectangle button shows it, in a window that has
    // the focus, so that the fields can take it.
    void mostraPagina()
    {
        findChild<QToolButton*>(QStringLiteral("toolButton_Rettangolo"))->click();
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    QComboBox* combo(const char* nome) { return w<QComboBox>(nome); }
};

qreal base(const CTipoRetRec& r)
{
    const QRectF lati = r.rect();
    return QLineF(r.mapToScene(lati.topLeft()), r.mapToScene(lati.topRight())).length();
}

class TestPaginaRettangolo : public QObject
{
    Q_OBJECT

private slots:
    void selectedRectangleShowsAndTakesItsBase()
    {
        FinestraRettangoli win;
        CTipoRetRec* r = win.rettangolo(40, 20);
        // A window selection selects grips with their elements: they do not make the
        // rectangle one of several.
        auto* grip = new GripProva(win.piano);
        grip->setFlag(QGraphicsItem::ItemIsSelectable);
        grip->setSelected(true);
        // Selecting the rectangle is enough for the page to show it.
        r->setSelected(true);
        QCOMPARE(win.findChild<QLabel*>(QStringLiteral("tiposelezione_poligoni_5"))->text(), win.stSingolo);
        QCOMPARE(win.campo("lineEditBase")->text(), win.FormatLunghezza().formatReal(40));
        QCOMPARE(win.campo("lineEditAltezza")->text(), win.FormatLunghezza().formatReal(20));

        win.scrivi("lineEditBase", QStringLiteral("70"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Base"));
        QCOMPARE(base(*r), 70.0);
        QCOMPARE(win.campo("lineEditBase")->text(), win.FormatLunghezza().formatReal(70));
        // Leaving the field again without typing repeats nothing.
        QMetaObject::invokeMethod(win.campo("lineEditBase"), "editingFinished");
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QCOMPARE(base(*r), 40.0);
    }

    void baseReachesRectanglesOnlyOrTheDefault()
    {
        FinestraRettangoli win;
        CTipoRetRec* a = win.rettangolo(40, 20);
        CTipoRetRec* b = win.rettangolo(30, 10);
        auto* muro = new CTipoMurRec(win.piano, &win);
        muro->setLine(QLineF(0, 0, 300, 0));
        muro->refreshSelectionPolygon(-1);
        muro->setFlag(QGraphicsItem::ItemIsSelectable);
        const QLineF asse = muro->line();
        a->setSelected(true);
        b->setSelected(true);
        muro->setSelected(true);
        CTipoRetRec::fillUserFields(&win);
        QCOMPARE(win.findChild<QLabel*>(QStringLiteral("tiposelezione_poligoni_5"))->text(), win.stSelezione);
        QVERIFY(win.campo("lineEditBase")->text().isEmpty());
        win.scrivi("lineEditBase", QStringLiteral("50"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(base(*a), 50.0);
        QCOMPARE(base(*b), 50.0);
        QCOMPARE(muro->line(), asse);

        win.getScene()->clearSelection();
        CTipoRetRec::fillUserFields(&win);
        const qreal predefinita = win.m_defaultRect->rect().width();
        win.scrivi("lineEditBase", QStringLiteral("35"));
        QCOMPARE(win.undoStack->count(), 2);
        QCOMPARE(win.m_defaultRect->rect().width(), 35.0);
        QCOMPARE(base(*a), 50.0);
        win.undoStack->undo();
        QCOMPARE(win.m_defaultRect->rect().width(), predefinita);
    }

    // The opaque background and the typology are set directly, with no undo entry, on the
    // selected rectangles or, with none selected, on the default rectangle.
    void backgroundAndTypologyReachSelectedOrDefault()
    {
        FinestraRettangoli win;
        CTipoRetRec* scelto = win.rettangolo(40, 20);
        CTipoRetRec* altro = win.rettangolo(30, 10);
        scelto->setSelected(true);
        CTipoRetRec::fillUserFields(&win);
        auto* sfondo = win.w<QCheckBox>("checkBox_sfondoopacorett");
        QComboBox* tipologia = win.combo("comboBox_tipologia_rettangoli");
        QVERIFY(!sfondo->isChecked());
        win.setWindowModified(false);
        sfondo->click();
        // No undo entry: closing must still ask to save.
        QVERIFY(win.isWindowModified());
        tipologia->setCurrentIndex(3);
        QVERIFY(scelto->sfondoOpaco());
        QCOMPARE(scelto->getTipologia(), 3);
        QVERIFY(!altro->sfondoOpaco());
        QCOMPARE(altro->getTipologia(), 0);
        QVERIFY(!win.m_defaultRect->sfondoOpaco());

        win.getScene()->clearSelection();
        CTipoRetRec::fillUserFields(&win);
        sfondo->click();
        tipologia->setCurrentIndex(5);
        QVERIFY(win.m_defaultRect->sfondoOpaco());
        QCOMPARE(win.m_defaultRect->getTipologia(), 5);
        QCOMPARE(scelto->getTipologia(), 3);
        QCOMPARE(win.undoStack->count(), 0);
    }

    void wrongEntriesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("not a number") << QByteArray("lineEditBase") << QStringLiteral("abc")
                                      << QStringLiteral("errore espressione algebrica");
        QTest::newRow("zero base") << QByteArray("lineEditBase") << QStringLiteral("0")
                                   << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("negative height") << QByteArray("lineEditAltezza") << QStringLiteral("-5")
                                         << QStringLiteral("Valore troppo piccolo");
    }

    void wrongEntriesAreToldAndChangeNothing()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        PrompterPagina prompter;
        FinestraRettangoli win;
        CTipoRetRec* r = win.rettangolo(40, 20);
        r->setSelected(true);
        win.mostraPagina();
        win.scrivi(campo.constData(), testo);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(base(*r), 40.0);
        QCOMPARE(r->rect().height(), 20.0);
        win.verificaRifiuto(prompter, campo.constData(), testo, messaggio);
    }

    void tabbingThroughThePagePushesNothing()
    {
        FinestraRettangoli win;
        CTipoRetRec* r = win.rettangolo(40, 20);
        r->setSelected(true);
        win.mostraPagina();
        QCOMPARE(win.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), kRettangoloPanel);
        // A box shows the 3D sub-page, so that Tab crosses every field of the page.
        win.combo("comboBoxRettangolo")->setCurrentIndex(1);
        QCOMPARE(win.undoStack->count(), 1);
        QLineEdit* primo = win.campo("lineEditBase");
        primo->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), primo);
        QSet<QWidget*> visitati;
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visitati.insert(QApplication::focusWidget());
        }
        for (const char* nome : {"lineEditAltezza", "lineEditQuotaR", "lineEditAltezzaR"})
            QVERIFY2(visitati.contains(win.campo(nome)), nome);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(base(*r), 40.0);
    }

    void kindComboMakesBoxesAndFlatRectangles()
    {
        FinestraRettangoli win;
        CTipoRetRec* r = win.rettangolo(40, 20);
        r->setSelected(true);
        CTipoRetRec::fillUserFields(&win);
        auto* sottopagine = win.findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Rettangolo"));
        QCOMPARE(sottopagine->currentWidget()->objectName(), QStringLiteral("page_docfa"));
        win.combo("comboBoxRettangolo")->setCurrentIndex(2);
        QCOMPARE(r->tipo3D(), piramide);
        QCOMPARE(sottopagine->currentWidget()->objectName(), QStringLiteral("prismapiramide"));
        win.combo("comboBoxRettangolo")->setCurrentIndex(0);
        QCOMPARE(r->tipo3D(), dueDim);
        QCOMPARE(sottopagine->currentWidget()->objectName(), QStringLiteral("page_docfa"));
        QCOMPARE(win.undoStack->count(), 2);
        win.undoStack->undo();
        QCOMPARE(r->tipo3D(), piramide);
        // The page follows the undone kind.
        QCOMPARE(win.combo("comboBoxRettangolo")->currentIndex(), 2);
    }
};

TAVEM_TEST(TestPaginaRettangolo)

} // namespace
} // namespace tst_paginarettangolo

#include "tst_paginarettangolo.moc"
