// Hover on the plan goes through the scene's index: the pointer moved over nested,
// overlapping and hover-blind items sends each item the enters, moves and leaves that
// Qt's own dispatch sends on a plain scene for the same path, ending with the pointer
// leaving the view. A release taken by an element of a floor ends with the same hover and
// cursor as Qt's own dispatch gives.
#include "core/ctipolucrec.h"
#include "scene/scene.h"
#include "tests/scene/scenaprova.h"
#include "tests/testrunner.h"

#include <QGraphicsObject>
#include <QGraphicsRectItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace tst_passaggiomouse {
namespace {

class Registra : public QGraphicsObject
{
public:
    Registra(const QString& nome, const QRectF& r, QStringList& diario, bool sensibile, QGraphicsItem* padre = nullptr)
        : QGraphicsObject(padre), m_nome(nome), m_r(r), m_diario(diario)
    {
        setAcceptHoverEvents(sensibile);
    }
    QRectF boundingRect() const override { return m_r; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent*) override { m_diario << m_nome + QStringLiteral(" enter"); }
    void hoverMoveEvent(QGraphicsSceneHoverEvent*) override { m_diario << m_nome + QStringLiteral(" move"); }
    void hoverLeaveEvent(QGraphicsSceneHoverEvent*) override { m_diario << m_nome + QStringLiteral(" leave"); }

private:
    QString m_nome;
    QRectF m_r;
    QStringList& m_diario;
};

// A parent with a child inside it, a hover-blind item over part of the child, and a
// sibling over a corner of the parent; the points walk in, across and out of them.
void popola(QGraphicsScene& scena, QStringList& diario)
{
    auto* padre = new Registra(QStringLiteral("parent"), QRectF(0, 0, 200, 200), diario, true);
    scena.addItem(padre);
    new Registra(QStringLiteral("child"), QRectF(40, 40, 60, 60), diario, true, padre);
    auto* cieco = new Registra(QStringLiteral("blind"), QRectF(80, 80, 60, 60), diario, false);
    cieco->setZValue(1);
    scena.addItem(cieco);
    auto* fratello = new Registra(QStringLiteral("sibling"), QRectF(150, 150, 100, 100), diario, true);
    fratello->setZValue(2);
    scena.addItem(fratello);
}

const QList<QPointF> kPercorso{QPointF(-50, -50), QPointF(10, 10),  QPointF(20, 20), QPointF(50, 50),
                               QPointF(90, 90),   QPointF(120, 120), QPointF(160, 160), QPointF(220, 220),
                               QPointF(60, 60),   QPointF(-50, 60)};

void percorri(QGraphicsView& vista)
{
    for (QPointF p : kPercorso) {
        const QPoint inVista = vista.mapFromScene(p);
        QMouseEvent e(QEvent::MouseMove, QPointF(inVista), QPointF(vista.viewport()->mapToGlobal(inVista)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vista.viewport(), &e);
    }
    // Back over the child, then out of the view.
    const QPoint dentro = vista.mapFromScene(QPointF(60, 60));
    QMouseEvent e(QEvent::MouseMove, QPointF(dentro), QPointF(vista.viewport()->mapToGlobal(dentro)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vista.viewport(), &e);
    QEvent uscita(QEvent::Leave);
    QApplication::sendEvent(vista.viewport(), &uscita);
}

// A release over an item of a floor that takes the press and has a cursor of its own: the
// pointer comes onto it, presses, lets go. Gives the cursor the viewport shows then.
QCursor premiERilascia(QGraphicsView& vista, QGraphicsItem* piano, QStringList& diario)
{
    auto* bersaglio = new Registra(QStringLiteral("target"), QRectF(0, 0, 80, 80), diario, true, piano);
    bersaglio->setFlag(QGraphicsItem::ItemIsSelectable);
    bersaglio->setCursor(Qt::PointingHandCursor);
    auto* sotto = new Registra(QStringLiteral("under"), QRectF(20, 20, 200, 200), diario, true, piano);
    sotto->setZValue(-1);
    vista.centerOn(40, 40);
    const QPoint su = vista.mapFromScene(QPointF(30, 30));
    const QPointF globale(vista.viewport()->mapToGlobal(su));
    QMouseEvent mossa(QEvent::MouseMove, QPointF(su), globale, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vista.viewport(), &mossa);
    QMouseEvent premuto(QEvent::MouseButtonPress, QPointF(su), globale, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vista.viewport(), &premuto);
    diario << QStringLiteral("-- released");
    QMouseEvent rilasciato(QEvent::MouseButtonRelease, QPointF(su), globale, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(vista.viewport(), &rilasciato);
    return vista.viewport()->cursor();
}

// Notes the window activations that reach it.
class Attivato : public QGraphicsRectItem
{
public:
    Attivato(const QString& nome, QStringList& diario, QGraphicsItem* padre = nullptr)
        : QGraphicsRectItem(0, 0, 10, 10, padre), m_nome(nome), m_diario(diario)
    {
    }

protected:
    bool sceneEvent(QEvent* evento) override
    {
        if (evento->type() == QEvent::WindowActivate)
            m_diario << m_nome + QStringLiteral(" activated");
        else if (evento->type() == QEvent::WindowDeactivate)
            m_diario << m_nome + QStringLiteral(" deactivated");
        return QGraphicsRectItem::sceneEvent(evento);
    }

private:
    QString m_nome;
    QStringList& m_diario;
};

// Top-level items in an order their z sets, one hidden, with children and a grandchild.
void popolaAttivati(QGraphicsScene& scena, QStringList& diario)
{
    auto* basso = new Attivato(QStringLiteral("low"), diario);
    scena.addItem(basso);
    new Attivato(QStringLiteral("low's child"), diario, basso);
    auto* alto = new Attivato(QStringLiteral("high"), diario);
    alto->setZValue(3);
    scena.addItem(alto);
    auto* figlio = new Attivato(QStringLiteral("high's child"), diario, alto);
    new Attivato(QStringLiteral("grandchild"), diario, figlio);
    auto* nascosto = new Attivato(QStringLiteral("hidden"), diario);
    nascosto->setZValue(1);
    nascosto->hide();
    scena.addItem(nascosto);
    scena.addItem(new Attivato(QStringLiteral("middle"), diario));
}

// Activations as a window gains and loses the focus, twice over: nested ones tell nobody.
void attiva(QGraphicsScene& scena, QStringList& diario)
{
    for (QEvent::Type tipo : {QEvent::WindowActivate, QEvent::WindowActivate, QEvent::WindowDeactivate,
                              QEvent::WindowDeactivate, QEvent::WindowActivate, QEvent::WindowDeactivate}) {
        diario << QStringLiteral("--");
        QEvent evento(tipo);
        QApplication::sendEvent(&scena, &evento);
    }
}

class TestPassaggioMouse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hoverSendsWhatTheScenesOwnDispatchSends()
    {
        QStringList atteso;
        {
            QGraphicsScene scena(-1000, -1000, 2000, 2000);
            popola(scena, atteso);
            QGraphicsView vista(&scena);
            vista.resize(FinestraPianta::kLarghezzaVista, FinestraPianta::kAltezzaVista);
            vista.show();
            QVERIFY(QTest::qWaitForWindowExposed(&vista));
            vista.centerOn(100, 100);
            percorri(vista);
        }
        QVERIFY(atteso.contains(QStringLiteral("child enter")));
        QVERIFY(atteso.contains(QStringLiteral("sibling leave")));

        QStringList diario;
        FinestraPianta win(1);
        QVERIFY(win.esposta);
        win.modoDisegno = false;
        popola(*win.scena(), diario);
        win.vista->centerOn(100, 100);
        percorri(*win.vista);
        QCOMPARE(diario, atteso);
    }

    // The main window gaining or losing the focus tells the plan's items what Qt's own
    // scene tells them, in the same order, without sorting every item of the drawing.
    void activationTellsWhatTheScenesOwnHandlingTells()
    {
        QStringList atteso;
        {
            QGraphicsScene scena;
            popolaAttivati(scena, atteso);
            attiva(scena, atteso);
        }
        QVERIFY(atteso.contains(QStringLiteral("grandchild deactivated")));
        QVERIFY(!atteso.contains(QStringLiteral("hidden activated")));

        QStringList diario;
        Scene scena;
        popolaAttivati(scena, diario);
        attiva(scena, diario);
        QCOMPARE(diario.join(QLatin1String(", ")), atteso.join(QLatin1String(", ")));
    }

    // After a release taken by an element of a floor, the plan hovers and shows the cursor
    // of what is under the pointer as Qt's own dispatch does, found through the index.
    void aReleaseEndsAsTheScenesOwnDispatchEndsIt()
    {
        QStringList atteso;
        QCursor cursoreAtteso;
        {
            QGraphicsScene scena(-1000, -1000, 2000, 2000);
            auto* piano = new QGraphicsRectItem;
            scena.addItem(piano);
            QGraphicsView vista(&scena);
            vista.resize(FinestraPianta::kLarghezzaVista, FinestraPianta::kAltezzaVista);
            vista.show();
            QVERIFY(QTest::qWaitForWindowExposed(&vista));
            cursoreAtteso = premiERilascia(vista, piano, atteso);
        }
        QCOMPARE(cursoreAtteso.shape(), Qt::PointingHandCursor);
        QVERIFY2(atteso.contains(QStringLiteral("target enter")), qPrintable(atteso.join(QLatin1String(", "))));

        QStringList diario;
        FinestraPianta win(1);
        QVERIFY(win.esposta);
        win.modoDisegno = false;
        auto* piano = new CTipoLucRec;
        piano->setMyDocument(&win);
        win.scena()->addItem(piano);
        win.mainHdl.append(piano);
        QCOMPARE(premiERilascia(*win.vista, piano, diario).shape(), cursoreAtteso.shape());
        QCOMPARE(diario.join(QLatin1String(", ")), atteso.join(QLatin1String(", ")));
    }
};

} // namespace

TAVEM_TEST(TestPassaggioMouse)

} // namespace tst_passaggiomouse

#include "tst_passaggiomouse.moc"
