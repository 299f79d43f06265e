// The program's one document window and the owner of all document state: the floors,
// the style tables, the default element of each kind, the global parameter records,
// the undo stack, the print layouts and the flags that readers, writers and painters
// consult. The state is public because every subsystem reads it through the window; the
// document's tables, the drawing options, the default elements, the output options, the
// unit formatters, the operating parameters, the painting state, the selection state and
// the session state are structs of their own that the window inherits. The properties
// panel's pages with many fields have handler objects of their own (app/pagina*.h).
#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QMainWindow>
#include <QHash>
#include <QPageLayout>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTransform>
#include <QUrl>
#include <QVector>

#include <memory>

#include "app/elementidefault.h"
#include "app/formatoxyz.h"
#include "app/formattatoriunita.h"
#include "app/opzionidisegno.h"
#include "app/opzioniuscita.h"
#include "app/parametrioperativi.h"
#include "app/statofinestra.h"
#include "app/statopittura.h"
#include "app/statoselezione.h"
#include "app/tabelledocumento.h"
#include "commands/itemguardato.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/tipiogre.h"
#include "platform/drawingdb/odsmartptr.h"

class OdDbDatabase;
class QDockWidget;
class QGraphicsView;
class QImage;
class QProgressBar;
class QTableWidgetItem;
class QGraphicsItem;
class QLabel;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QMenu;
class QAction;
class QActionGroup;
class QContextMenuEvent;
class QCloseEvent;
class QEvent;
class QKeyEvent;
class QShowEvent;
class QNetworkAccessManager;
class QPageSetupDialog;
class QPrinter;
class QUndoCommand;
class QUndoStack;
class QWindow;
class QTimer;
class Scene;
class GraphicsView;
class VectorScene;
class CTipoLucRec;
class CTipiElementi;
class CTipoObjRec;
class CSpessoreLinee;
class CTipoLinea;
class CTipoMateriale;
class CtipoStrato;
class CTipoStratigrafia;
class CTipoFill;
class CTipoFillBitmap;
class CTipoFillImage;
class CTipoDiagonaleFill;
class CTipoTasselloFill;
class CTipoGradienteFill;
class CTipoHatchRecFill;
class CTipoSolSpezRec;
class CTipoTxtRec;
class CTipoQuoteRec;
class CTipoSegRec;
class CTipoMurRec;
class CTipoAperturaRec;
class CTipoInfissoRec;
class CTipoEllisseRec;
class MyArcGraphicItem;
class CTipoArcoRec;
class CTipoRetRec;
class CTipoScalaRec;
class CTipoMeshRec;
class CTipoLuceRec;
class MyPuntoGraphicItem;
class MyMarkerGraphicItem;
class CTipoPixmapRec;
class cameraItem;
class TipooLocalita;
class TipoLayout;
class OSPRayViewerMain;
class PrintLayoutWindow;
class WindowComputo;
class GeminiImageGenerator;
class PaginaLuce;
class PaginaMuro;
class PaginaPoligono;
class ImageProcessor;
namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow,
                   public TabelleDocumento,
                   public OpzioniDisegno,
                   public ElementiDefault,
                   public OpzioniUscita,
                   public FormattatoriUnita,
                   public ParametriOperativi,
                   public StatoPittura,
                   public StatoSelezione,
                   public StatoFinestra
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // How much of the start-up every new window runs. The program reads the settings
    // files and makes its first floors; checking single elements needs an empty
    // document with nothing read, which is what `SoloDocumentoVuoto` gives.
    enum class Avvio { Completo, SoloDocumentoVuoto };
    static void setAvvioFinestre(Avvio avvio);
    static Avvio avvioFinestre();
    ~MainWindow() override;

    // ---- Form (app/formmainwindow.h) ---------------------------------------------------
    // Every action, menu, dock and widget of the window, under its object name; null
    // until costruisciForm() has run.
    Ui::MainWindow* ui = nullptr;
    // Builds the form into the window, binds the window's handlers to it and makes the
    // handler objects of its pages; once.
    void costruisciForm();
    // Pages whose handlers live in objects of their own; null until the form is built.
    PaginaLuce* paginaLuce() const { return m_paginaLuce; }
    PaginaMuro* paginaMuro() const { return m_paginaMuro; }
    PaginaPoligono* paginaPoligono() const { return m_paginaPoligono; }

    // ---- Members by group ----------------------------------------------------------------
    // Each header declares one group of members, named after the page, menu or concern they
    // serve; their handlers are plain members named on_<object>_<signal>, which the group's
    // connect function, defined beside them, binds to the form (collegaGestori()).
#include "app/mainwindow_avvio.h"
#include "app/mainwindow_scena.h"
#include "app/mainwindow_camera.h"
#include "app/mainwindow_documenti.h"
#include "app/mainwindow_menu_elabora.h"
#include "app/mainwindow_menu_modifica.h"
#include "app/mainwindow_stili.h"
#include "app/mainwindow_paginaaltro.h"
#include "app/mainwindow_impostazioni.h"
#include "app/mainwindow_pannello.h"
#include "app/mainwindow_eventi.h"
#include "app/mainwindow_piani.h"
#include "app/mainwindow_menu_vista.h"
#include "app/mainwindow_palette.h"
#include "app/mainwindow_ispettore.h"
#include "app/mainwindow_vista3d.h"
#include "app/mainwindow_paginaarco.h"
#include "app/mainwindow_paginasegmento.h"
#include "app/mainwindow_paginarettangolo.h"
#include "app/mainwindow_paginaimmagine.h"
#include "app/mainwindow_paginastile.h"
#include "app/mainwindow_menu_opzioni.h"
#include "app/mainwindow_paginapunto.h"
#include "app/mainwindow_paginaquota.h"
#include "app/mainwindow_menu_parametri.h"
#include "app/mainwindow_immagini.h"
#include "app/mainwindow_paginaapertura.h"
#include "app/mainwindow_menu_modella.h"
#include "app/mainwindow_paginaoggetto.h"
#include "app/mainwindow_paginadwgdxf.h"
#include "app/mainwindow_lanciatori.h"
#include "app/mainwindow_servizi.h"
#include "app/mainwindow_pannellonuvole.h"
#include "app/mainwindow_sottosistemi.h"

public:
    // The database of the last drawing export, kept until the next export replaces it.
    // The window's construction and destruction see the whole class (mainwindow_costruzione.cpp).
    OdSmartPtr<OdDbDatabase> m_pDb;

protected:
    // A right click on the frame, tool bars or docks opens no menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Window events (mainwindow_eventi.cpp) and the close prompt (mainwindow_costruzione.cpp).
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Scene* m_scene = nullptr;
    QWindow* m_mainOgre3D = nullptr;
    int m_currentVersion = 0;
    QString m_currentStringVersion;

private:
    static Avvio s_avvioFinestre;
    PaginaLuce* m_paginaLuce = nullptr;
    PaginaMuro* m_paginaMuro = nullptr;
    PaginaPoligono* m_paginaPoligono = nullptr;

    // Every command of the form whose work this version does not have tells the user so
    // when chosen (mainwindow_nondisponibili.cpp); once, after the handlers are bound.
    void collegaComandiNonDisponibili();
    // Binds every handler of the window to its control, once, after the form is built:
    // each group's connect function in turn (mainwindow.cpp).
    void collegaGestori();

    int m_serieDocumentoLetto = 0;
    // Tells, for each item of m_garbageCollector, whether it is still alive.
    QHash<QGraphicsItem*, QPointer<QObject>> m_guardieGarbage;

protected:
    void timerEvent(QTimerEvent* event) override;
private:
    // Stops the reminder, asks, saves on Save; either way the count starts again and the
    // reminder is re-armed.
    void chiediSalvataggioAutomatico();
    // Starts the reminder anew while autosave is on and the interval is above 0 (a zero
    // interval would fire without pause); stops it otherwise.
    void riarmaTimerSalvataggio();
    // The tracing menu's entries belong to it; each refill frees the previous one.
    QActionGroup* m_gruppoTracciamento = nullptr;

public Q_SLOTS:
    // The document marked changed, or saved: the title is given to the window system only
    // when that changes. Qt writes it at every call, and an undo of a large paste marked
    // the document once an element.
    void setWindowModified(bool modificato)
    {
        if (modificato != isWindowModified())
            QMainWindow::setWindowModified(modificato);
    }
    // Reached by name through the meta-object: the 3D dock and the field-angle slider
    // include no header of the window. Their groups bind them as they do the others.
    // The field angle set at the slider's release.
    void on_horizontalSlider_angolocampo_sliderReleased();
    // The 3D dock shown (with the camera page) or hidden; the action follows the dock.
    void on_actionVista_tridimensionale_triggered(bool checked);
};

// The printer's settings as a document record (mainwindow_stampante.cpp). A damaged
// record marks the stream and leaves the printer as it was.
QDataStream& operator<<(QDataStream& s, const QPrinter& printer);
QDataStream& operator>>(QDataStream& s, QPrinter& printer);

#endif // MAINWINDOW_H
