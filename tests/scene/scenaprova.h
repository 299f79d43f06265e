// A main window with its plan view set up as the program does it: an 800 × 600 view
// on the window's scene, the auto-scroll timer connected, a scale label, and a screen
// resolution chosen by the test.
#ifndef SCENAPROVA_H
#define SCENAPROVA_H

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

// Takes an item out of its scene before freeing it, as the program does: grips,
// labels and markers freed inside a scene warn.
struct TogliDallaScena {
    void operator()(QGraphicsItem* item) const
    {
        if (item->scene())
            item->scene()->removeItem(item);
        delete item;
    }
};
// Declared after the window, so that it goes first.
using ItemInScena = std::unique_ptr<QGraphicsItem, TogliDallaScena>;

class FinestraPianta : public MainWindow
{
public:
    static constexpr int kLarghezzaVista = 800;
    static constexpr int kAltezzaVista = 600;
    static constexpr qreal kPixelCmProva = 40;
    // Wide enough that neither scrolling nor zooming meets its edge.
    static constexpr qreal kMezzoLatoScena = 1e5;

    explicit FinestraPianta(qreal pixelPerCm = kPixelCmProva)
    {
        m_pixelCm = pixelPerCm;
        // The test's view must be the scene's first: the window's own lets it go.
        m_view->setScene(nullptr);
        vista = new GraphicsView;
        vista->m_win = this;
        m_view = vista;
        vista->setRubberBandSelectionMode(Qt::ContainsItemShape);
        vista->setScene(getScene());
        getScene()->setSceneRect(-kMezzoLatoScena, -kMezzoLatoScena, 2 * kMezzoLatoScena, 2 * kMezzoLatoScena);
        QObject::connect(getScene()->timer(), &QTimer::timeout, vista, &GraphicsView::upDateScroll);
        scalaLabel = new QLabel(this);
        vista->resize(kLarghezzaVista, kAltezzaVista);
        vista->show();
        esposta = QTest::qWaitForWindowExposed(vista);
        vista->centerOn(0, 0);
        vista->updateScala();
    }

    ~FinestraPianta() override
    {
        delete vista;
        m_view = nullptr;
    }

    Scene* scena() const { return getScene(); }

    GraphicsView* vista = nullptr;
    bool esposta = false;
};

#endif // SCENAPROVA_H
