// A document window for the file tests: small style tables, an overlay floor, a fixed
// plan view and printer, a prompter that records what the readers tell the user, and a
// builder of a document holding an element of every kind on several floors.
#ifndef FINESTRADOCUMENTO_H
#define FINESTRADOCUMENTO_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/prompter.h"
#include "document/bloccovistavettoriale.h"
#include "document/cserialize.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/graphicsview.h"
#include "scene/myarcgraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "tests/files/ognitipo.h"
#include "view3d/cameraitem.h"

#include <QDataStream>
#include <QIODevice>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrinter>
#include <QScrollBar>
#include <QStringList>

namespace tavemtest {

// Remembers every message a reader or writer shows.
class PrompterRegistra : public Prompter
{
public:
    PrompterRegistra() { Prompter::install(this); }
    ~PrompterRegistra() override { Prompter::install(nullptr); }
    void alert(const QString& message) override { messaggi << message; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return nomeDaSalvare; }
    QString openFileName(const QString&, const QString&, const QString&) override { return nomeDaAprire; }
    SaveChoice askSaveChanges(const QString& text, const QString&) override
    {
        domande << text;
        return rispostaSalvataggio;
    }
    QStringList messaggi;
    QStringList domande;
    QString nomeDaSalvare;
    QString nomeDaAprire;
    SaveChoice rispostaSalvataggio = SaveChoice::Cancel;
};

// While one of these lives, a small block (a mark and the grid step) stands in for the
// window's defaults block, so that a test of the blocks after it depends on none of the
// template elements' records. A mark that is not there makes the read fail.
class BloccoDefaultProva
{
public:
    static constexpr qint32 kSegno = 0x0DEFA017;

    BloccoDefaultProva()
    {
        CSerialize::sostituisciBloccoDefault(
            [](QDataStream& out, MainWindow* win) { out << kSegno << win->gPOG.grigliaPassoX; },
            [](QDataStream& in, MainWindow* win) {
                qint32 segno = 0;
                double passo = 0;
                in >> segno >> passo;
                if (in.status() != QDataStream::Ok)
                    return;
                if (segno != kSegno) {
                    in.setStatus(QDataStream::ReadCorruptData);
                    return;
                }
                win->gPOG.grigliaPassoX = passo;
                win->setFileVersion(serieDocumento);
            });
    }
    ~BloccoDefaultProva() { CSerialize::sostituisciBloccoDefault({}, {}); }
    BloccoDefaultProva(const BloccoDefaultProva&) = delete;
    BloccoDefaultProva& operator=(const BloccoDefaultProva&) = delete;
};

// Notes how many messages the installed recording prompter holds before a window is
// built, so that the window can forget what its own start told the user.
class MessaggiPrimaDellAvvio
{
protected:
    MessaggiPrimaDellAvvio()
    {
        if (auto* registra = dynamic_cast<PrompterRegistra*>(Prompter::current()))
            m_messaggiPrima = registra->messaggi.size();
    }
    void dimenticaMessaggiAvvio()
    {
        auto* registra = dynamic_cast<PrompterRegistra*>(Prompter::current());
        if (registra && m_messaggiPrima >= 0 && registra->messaggi.size() > m_messaggiPrima)
            registra->messaggi.resize(m_messaggiPrima);
    }

private:
    qsizetype m_messaggiPrima = -1;
};

// What `win` writes after the floors of its document: the sheets, the hidden-line view,
// the plan's view (transform, the vector view's, the active floor among the stored ones,
// scroll values) and the printer. A document it saves ends with these bytes, so their
// size says where its floors end.
inline QByteArray codaDopoIPiani(MainWindow& win)
{
    QByteArray coda;
    QDataStream out(&coda, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    CSerialize::scriviImpaginazione(out, &win);
    saveVR(&win, out);
    qint32 attivo = 0;
    qint32 vivi = 0;
    for (int i = 0; i < win.mainHdl.size(); ++i) {
        const CTipoLucRec* piano = win.mainHdl.at(i);
        if (!piano || piano->deleted() || piano->deletedLuc())
            continue;
        if (i <= win.pnAtt)
            attivo = vivi;
        ++vivi;
    }
    GraphicsView* vista = win.m_view;
    out << (vista ? vista->transform() : QTransform()) << QTransform() << attivo
        << qint32(vista ? vista->horizontalScrollBar()->value() : 0)
        << qint32(vista ? vista->verticalScrollBar()->value() : 0);
    if (win.printer) {
        out << *win.printer;
    } else {
        QPrinter predefinita(QPrinter::ScreenResolution);
        out << predefinita;
    }
    return coda;
}

class FinestraDocumento : private MessaggiPrimaDellAvvio, public MainWindow
{
public:
    static constexpr int kLarghezzaVista = 640;
    static constexpr int kAltezzaVista = 480;

    FinestraDocumento()
    {
        svuotaAvvio();
        dimenticaMessaggiAvvio();
        m_pixelCm = CSpessoreLinee::kPixelCmRiferimento;
        setFileVersion(serieDocumento);
        overlayLayer = new CTipoLucRec;
        overlayLayer->setMyDocument(this);
        getScene()->addItem(overlayLayer);
        createCamera();
        m_view = new GraphicsView;
        m_view->setScene(getScene());
        m_view->resize(kLarghezzaVista, kAltezzaVista);
        printer = new QPrinter(QPrinter::ScreenResolution);

        aggiungiTipoLinea(QStringLiteral("Continua"), {});
        aggiungiTipoLinea(QStringLiteral("Tratteggio"), {0.5, 0.25});
        aggiungiTipoLinea(QStringLiteral("Punto"), {0.1, 0.2});
        coloriPreferiti = {Qt::black, Qt::red, QColor(0, 128, 255)};
        nomiColoriPreferiti = {QStringLiteral("Nero"), QStringLiteral("Rosso"), QStringLiteral("Azzurro")};
        materiale.append(nullptr);
        aggiungiMateriale(QStringLiteral("Mattone"), QColor(180, 60, 40), 0.8);
        aggiungiMateriale(QStringLiteral("Intonaco"), QColor(240, 240, 230), 1.0);
        for (int pixel = 0; pixel < 4; ++pixel)
            aggiungiSpessore(QString::number(pixel), pixel, 0.1 * (pixel + 1));
    }

    // The window starts as the program does, with a new drawing's floors, overlay floor,
    // tables and printer: the file tests start from an empty document and small tables
    // of their own. The tables' entries belong to the window and go with it; templates
    // that still name one of them name no entry of the document.
    void svuotaAvvio()
    {
        for (CTipoLucRec* piano : std::as_const(mainHdl))
            CSerialize::scartaItem(piano);
        mainHdl.clear();
        pnAtt = 0;
        CSerialize::scartaItem(overlayLayer);
        overlayLayer = nullptr;
        // The camera went with its overlay floor.
        setMycamera(nullptr);
        mpuntoOrigine = nullptr;
        m_puntoEnd = nullptr;
        m_listTipoLinea.clear();
        materiale.clear();
        numMateriali = 0;
        materialeAttuale = nullptr;
        m_listSpessorePenne.clear();
        coloriPreferiti.clear();
        nomiColoriPreferiti.clear();
        bitmapFill.clear();
        bitmapImage.clear();
        diagonaleFill.clear();
        tasselloFill.clear();
        gradienteFill.clear();
        hatchFill.clear();
        strato.clear();
        stratigrafia.clear();
        delete printSetup;
        printSetup = nullptr;
        delete printer;
        printer = nullptr;
    }

    ~FinestraDocumento() override
    {
        delete m_view;
        m_view = nullptr;
        delete printer;
        printer = nullptr;
    }

    CTipoLinea* aggiungiTipoLinea(const QString& nome, const QVector<qreal>& trattini)
    {
        auto* tipo = new CTipoLinea(this);
        tipo->setNome(nome);
        *tipo->dashPattern() = trattini;
        m_listTipoLinea.append(tipo);
        return tipo;
    }

    CTipoMateriale* aggiungiMateriale(const QString& nome, const QColor& colore, double ambientale)
    {
        auto* m = new CTipoMateriale(this);
        m->nomeMateriale = nome;
        m->coloreMatRGB = colore;
        m->coefficienteAmbientale = ambientale;
        // Opaque, as a material read back is: its alpha is kept in the transparency colour.
        m->coloreTrasparenzaRGB = QColor(255, 255, 255);
        materiale.append(m);
        numMateriali = int(materiale.size());
        return m;
    }

    CSpessoreLinee* aggiungiSpessore(const QString& nome, int pixel, qreal millimetri)
    {
        auto* s = new CSpessoreLinee(this);
        s->setNome(nome);
        s->setSpesorePixel(pixel);
        s->setHPGL2Spess(millimetri);
        m_listSpessorePenne.append(s);
        return s;
    }

    // A new floor at the end of the floor list, in the scene.
    CTipoLucRec* nuovoPiano(const QString& nome)
    {
        auto* piano = new CTipoLucRec;
        piano->setMyDocument(this);
        piano->setNomeLuc(nome);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        return piano;
    }

    CTipoSegRec* segmento(QGraphicsItem* padre, QLineF linea, int tipoLinea = 1)
    {
        return segmentoOgniTipo(*this, padre, linea, tipoLinea);
    }

    // Pens on screen are cosmetic, and readers make them so: the elements built here get
    // the pens they would have once read.
    static void penneCosmetiche(QGraphicsItem* item)
    {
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

    // One element of every kind the program has, on `piano`.
    void riempiPiano(CTipoLucRec* piano) { riempiPianoOgniTipo(*this, piano, materiale.at(1), materiale.at(2)); }

    // Two live floors around a deleted one, every kind of element on the first, a
    // deleted element on the last, a point on the overlay floor; the third floor active.
    void riempiDocumento()
    {
        riempiPiano(nuovoPiano(QStringLiteral("Piano terra")));
        CTipoLucRec* cancellato = nuovoPiano(QStringLiteral("Demolito"));
        segmento(cancellato, QLineF(0, 0, 10, 10));
        cancellato->setDeleted(true);
        CTipoLucRec* primo = nuovoPiano(QStringLiteral("Primo piano"));
        segmento(primo, QLineF(0, 0, 300, 0));
        segmento(primo, QLineF(0, 0, 0, 300))->setDeletedFlag(true);
        auto* punto = new MyPuntoGraphicItem(0, croce, QPointF(5, 5), overlayLayer);
        punto->setMyDocument(this);
        for (QGraphicsItem* radice : {static_cast<QGraphicsItem*>(overlayLayer), static_cast<QGraphicsItem*>(mainHdl.first()),
                                      static_cast<QGraphicsItem*>(primo)})
            penneCosmetiche(radice);
        pnAtt = 2;
        if (m_view)
            m_view->setTransform(QTransform::fromScale(2, 2));
        aggiornaPiani(true);
    }

    // riempiDocumento's document and what it lacks: a wall with a door and a window and
    // lights of every kind on the active floor, a direction light on the overlay floor,
    // a last floor holding every kind again, the camera moved off its start and two
    // saved views.
    void riempiDocumentoCompleto()
    {
        riempiDocumento();
        CTipoLucRec* primo = mainHdl.at(2);
        auto* muro = new CTipoMurRec(primo, this);
        muro->setLine(QLineF(0, 600, 800, 600));
        muro->setSpessP(20, 20);
        muro->setAltezze(280, 280);
        muro->setMuroMat(2, materiale.at(2));
        auto* porta = new CTipoAperturaRec(muro, this);
        porta->setPortaSI(true);
        porta->setDist_extr_1(100);
        porta->setLarghezza(90);
        auto* finestra = new CTipoAperturaRec(muro, this);
        finestra->setDist_extr_1(400);
        finestra->setLarghezza(120);
        for (const int tipo : {kPointLight, kSpotLight}) {
            auto* luce = new CTipoLuceRec(tipo, primo);
            luce->setMyDocument(this);
            luce->setPos(100 * (tipo + 1), 100);
        }
        auto* sole = new CTipoLuceRec(kDirectionLight, overlayLayer);
        sole->setMyDocument(this);
        aggiungiVisteSalvate();
        CTipoLucRec* sottotetto = nuovoPiano(QStringLiteral("Sottotetto"));
        riempiPiano(sottotetto);
        for (QGraphicsItem* radice : {static_cast<QGraphicsItem*>(primo), static_cast<QGraphicsItem*>(sottotetto),
                                      static_cast<QGraphicsItem*>(overlayLayer)})
            penneCosmetiche(radice);
        aggiornaPiani(true);
    }

    // The camera moved, made orthographic and named; two views saved from it, the
    // second after a further move.
    void aggiungiVisteSalvate()
    {
        cameraItem* c = camera();
        c->setLine(QLineF(-300, 250, 120, -40));
        c->setAltezzaCamera(450);
        c->setAltezzaOsservato(90);
        c->setDistanzaMinima(12);
        c->setDistanzaMassima(9000);
        c->setAmpiezzaCampo(1500);
        c->setTipoProiezione(cameraItem::kAssonometria);
        c->setVediLineeCamera(false);
        c->setColoreFondoVettoriale(QColor(10, 20, 30));
        for (const QString& nome : {QStringLiteral("Ingresso"), QStringLiteral("Giardino")}) {
            c->setNomeVista(nome);
            auto* vista = static_cast<cameraItem*>(c->newclone());
            if (vista->scene())
                vista->scene()->removeItem(vista);
            vista->setParentItem(nullptr);
            savedView.append(vista);
            c->setLine(QLineF(500, 500, 0, 0));
        }
        c->UpdateNearFar();
        c->updateHandle();
        aggiornaComboViste();
    }
};

}

#endif // FINESTRADOCUMENTO_H
