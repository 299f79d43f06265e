/*
 * Writes and reads the stream block with a window's default element templates and its settings.
 * Writing takes the values straight from the window; reading collects them in this object, and
 * applica later hands them over. The stream has no field names, so each reader must repeat its
 * writer's order exactly. leggiImpostazioni has to run before applica, because the format number
 * and the early-end flag it records decide which values are copied. Failures travel as the status
 * of the stream, and in the readers as false too.
 */
#include "app/bloccodefault.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/letturatesti.h"
#include "core/streamcheck.h"
#include "document/cserialize.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "render/preferenzeospray.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"

#include <QAction>
#include <QDataStream>
#include <QAbstractGraphicsShapeItem>
#include <QGraphicsLineItem>
#include <QPen>
#include <QSplitter>
#include <QtDebug>

namespace {

// The category and set lists are never empty: an element always has one to name.
const char* const kVoceAssente = QT_TRANSLATE_NOOP("MainWindow", "assente");

// The window's two splitters, null until the form has them.
QSplitter* splitterPrincipale(MainWindow* win)
{
    return win->ui ? win->ui->splitter : nullptr;
}

QSplitter* splitter3D(MainWindow* win)
{
    return win->findChild<QSplitter*>(QStringLiteral("splitter_3D"));
}

// The first two panes' sizes, 0 for a pane that is not there.
QList<int> dimensioniRiquadri(const QSplitter* splitter)
{
    QList<int> dimensioni = splitter ? splitter->sizes() : QList<int>();
    // The settings writer calls at(0) and at(1) on the result without looking at its size, so
    // there must be two entries even without a splitter.
    while (dimensioni.size() < 2)
        dimensioni.append(0);
    return dimensioni;
}

void impostaRiquadri(QSplitter* splitter, int primo, int secondo)
{
    // A window without this splitter is no error: the sizes read for it are dropped.
    if (!splitter)
        return;
    splitter->setSizes({primo, secondo});
    splitter->update();
}

void spuntaAzione(QAction* azione, bool spuntata)
{
    if (azione)
        azione->setChecked(spuntata);
}

// One template of the block: where the window keeps it and how a blank one is made.
struct VoceSagoma {
    // Names the template in log and damage messages; it is not part of the stream.
    const char* nome;
    // The window's template, null when there is none; null function: the element kind
    // is not part of the program yet.
    CTipiElementi* (*attuale)(MainWindow*);
    // Gives a new element that the caller owns; the block keeps those it makes in m_elementi until
    // its destructor.
    CTipiElementi* (*nuova)(MainWindow*);
};

// A lambda converts only to a function pointer with exactly its own return type. Returning the
// derived pointer would not fit VoceSagoma, so the conversion to the base happens here.
template <typename T>
CTipiElementi* comeElemento(T* elemento)
{
    return elemento;
}

// Indexed by the Sagoma values, so the entries must stand in the order of that enum. A swapped
// pair would have records read into the wrong class.
const VoceSagoma kSagome[BloccoDefault::kNumSagome] = {
    {"polygon", [](MainWindow* w) { return comeElemento(w->m_defaultPolygon); },
     [](MainWindow* w) { return comeElemento(new CTipoSolSpezRec(nullptr, w)); }},
    {"text", [](MainWindow* w) { return comeElemento(w->m_defaultText); },
     [](MainWindow* w) { return comeElemento(new CTipoTxtRec(nullptr, w)); }},
    {"dimension", [](MainWindow* w) { return comeElemento(w->m_defaultDimension); },
     [](MainWindow* w) {
         // The window is handed over in a second step for this kind, as for the light and the
         // point below, before the element leaves the lambda.
         auto* quota = new CTipoQuoteRec(nullptr);
         quota->setMyDocument(w);
         return comeElemento(quota);
     }},
    {"segment", [](MainWindow* w) { return comeElemento(w->m_defaultSegment); },
     [](MainWindow* w) { return comeElemento(new CTipoSegRec(nullptr, w)); }},
    {"circle", [](MainWindow* w) { return comeElemento(w->m_defaultCircle); },
     [](MainWindow* w) { return comeElemento(new CTipoEllisseRec(nullptr, w)); }},
    {"arc", [](MainWindow* w) { return comeElemento(w->m_defaultArcPat); },
     [](MainWindow* w) { return comeElemento(new CTipoArcoRec(nullptr, w)); }},
    {"rectangle", [](MainWindow* w) { return comeElemento(w->m_defaultRect); },
     [](MainWindow* w) { return comeElemento(new CTipoRetRec(nullptr, w)); }},
    {"stair", [](MainWindow* w) { return comeElemento(w->m_defaultStair); },
     [](MainWindow* w) { return comeElemento(new CTipoScalaRec(nullptr, w)); }},
    {"light", [](MainWindow* w) { return comeElemento(w->m_defaultLight); },
     [](MainWindow* w) {
         auto* luce = new CTipoLuceRec(nullptr);
         luce->setMyDocument(w);
         return comeElemento(luce);
     }},
    {"point", [](MainWindow* w) { return comeElemento(w->m_defaultPunto); },
     [](MainWindow* w) {
         auto* punto = new MyPuntoGraphicItem(nullptr);
         punto->setMyDocument(w);
         return comeElemento(punto);
     }},
    {"opening", [](MainWindow* w) { return comeElemento(w->m_defaultOpening); },
     [](MainWindow* w) { return comeElemento(new CTipoAperturaRec(nullptr, w)); }},
    {"mesh", [](MainWindow* w) { return comeElemento(w->m_defaultMesh); },
     [](MainWindow* w) { return comeElemento(new CTipoMeshRec(nullptr, w, CTipoMeshRec::kGridMesh)); }},
    {"wall", [](MainWindow* w) { return comeElemento(w->m_defaultWall); },
     [](MainWindow* w) { return comeElemento(new CTipoMurRec(nullptr, w)); }},
};

// The templates in block order: the arc goes twice.
const BloccoDefault::Sagoma kOrdineBlocco[] = {
    BloccoDefault::kPoligono, BloccoDefault::kTesto,      BloccoDefault::kQuota,  BloccoDefault::kSegmento,
    BloccoDefault::kCerchio,  BloccoDefault::kArco,       BloccoDefault::kArco,   BloccoDefault::kRettangolo,
    BloccoDefault::kScala,    BloccoDefault::kLuce,       BloccoDefault::kPunto,  BloccoDefault::kApertura,
    BloccoDefault::kMesh,     BloccoDefault::kMuro,
};

void sostituisciAssenti(QList<QString>& lista)
{
    if (lista.isEmpty())
        lista.append(MainWindow::tr(kVoceAssente));
}

// A template stands for the style and sizes of new elements: it has no geometry, no frame
// and no place in a scene's stacking, and its pens are cosmetic as every element read
// gets them. Templates are written in this form and given it again once read, so that a
// block written, read and written again is the same.
void riduciASagoma(CTipiElementi* elemento)
{
    // Null elements and elements without a graphics item are left as they are, so callers need no
    // test of their own.
    QGraphicsItem* item = elemento ? elemento->graphicsItem() : nullptr;
    if (!item)
        return;
    item->setZValue(0);
    auto cosmetica = [](QPen penna) {
        penna.setCosmetic(true);
        return penna;
    };
    // Qt's line item is not a shape item, though both have a pen: each of the two classes needs
    // its own attempt.
    if (auto* forma = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        forma->setPen(cosmetica(forma->pen()));
    else if (auto* linea = dynamic_cast<QGraphicsLineItem*>(item))
        linea->setPen(cosmetica(linea->pen()));

    // The first class that matches ends the chain, so a class derived from another one tested here
    // would have to come before it.
    if (auto* quota = dynamic_cast<CTipoQuoteRec*>(elemento)) {
        quota->setPolygon(QPolygonF());
        quota->mz.clear();
    } else if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(elemento)) {
        poligono->setPolygon(QPolygonF());
        poligono->mz.clear();
        poligono->m_listCountour.clear();
        poligono->vertexList.clear();
    } else if (auto* segmento = dynamic_cast<CTipoSegRec*>(elemento)) {
        segmento->setLine(QLineF());
    } else if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(elemento)) {
        // New openings never take the template's frame.
        delete apertura->infisso();
        // Cleared right after the delete, so that the template keeps no pointer to the freed
        // frame.
        apertura->setInfisso(nullptr);
    } else if (auto* mesh = dynamic_cast<CTipoMeshRec*>(elemento)) {
        // qDeleteAll frees the objects but leaves their pointers in the list; the clear that
        // follows each call removes them.
        qDeleteAll(mesh->triMesh);
        mesh->triMesh.clear();
        qDeleteAll(mesh->m_rigaGrid);
        mesh->m_rigaGrid.clear();
        mesh->vertici.clear();
        mesh->ztry.clear();
        mesh->uv.clear();
        mesh->vertexList.clear();
        // Called last, when the mesh's lists are already empty.
        mesh->createClipRegion();
    } else if (auto* scala = dynamic_cast<CTipoScalaRec*>(elemento)) {
        // The stair's reader takes the width and the tread from the plan rectangle: the
        // rectangle is the one the fields make.
        QRectF r = scala->rect();
        // With 0 + 90 + 10 * 30 the width becomes 390, and a largScal of 120 gives the height.
        // setWidth and setHeight move the right and bottom edges, so the top left corner stays
        // where it was.
        r.setWidth(scala->pianerottoloIniziale + scala->pianerottolo + scala->numPedate * scala->pedata);
        r.setHeight(scala->largScal);
        scala->setRect(r);
    }
}

void segnalaSagomaMancante(QDataStream& stream, const VoceSagoma& sagoma, bool scrittura)
{
    // Two different gaps: with a function to ask, the window's own pointer was null; without one,
    // the element kind has no template at all.
    const QString motivo = sagoma.attuale
            ? QStringLiteral("The window has no default %1").arg(QLatin1String(sagoma.nome))
            : QStringLiteral("The default %1 cannot be stored: that element kind is not available")
                      .arg(QLatin1String(sagoma.nome));
    if (scrittura) {
        qCWarning(logApp).noquote() << QStringLiteral("Defaults block not written. %1").arg(motivo);
        // scriviElementi returns nothing, so this status is how its caller learns of the gap.
        // QDataStream also writes nothing more once it is set.
        stream.setStatus(QDataStream::WriteFailed);
    } else {
        letturaFlusso::segnalaDanno(stream, QStringLiteral("Defaults block not read. %1").arg(motivo));
    }
}

}

// win is dereferenced here and must not be null. The unit, sun, panel and render copies start from
// the window's present values; the elements are made only when leggiElementi reaches them.
BloccoDefault::BloccoDefault(MainWindow* win)
    : m_win(win)
    , m_parametri(win)
    , m_unita(ParametriUnitaMisura::daFinestra(win))
    , m_sole(ParametriSole::daFinestra(win))
    , m_posizionePannello(win->posizionePannelloElementi)
    , m_preferenzeRender(win->m_ospPrefViewer)
    , m_opzioniImmagine(win->m_ospImageOpt)
{
}

BloccoDefault::~BloccoDefault()
{
    // The templates read are copied into the window's; these copies are never in a scene.
    for (CTipiElementi*& elemento : m_elementi) {
        // Deleting null does nothing, so templates that were never read need no test. A read that
        // failed part-way is cleaned up here too.
        delete elemento;
        elemento = nullptr;
    }
}

// ---- writing -----------------------------------------------------------------------------

void BloccoDefault::scriviElementi(QDataStream& out, MainWindow* win)
{
    // The dimension template keeps no labels: they would be written with it.
    if (win->m_defaultDimension)
        qDeleteAll(win->m_defaultDimension->childItems());
    // A missing template ends the loop on the spot; the records before it are already in the
    // stream by then.
    for (const Sagoma indice : kOrdineBlocco) {
        const VoceSagoma& sagoma = kSagome[indice];
        CTipiElementi* elemento = sagoma.attuale ? sagoma.attuale(win) : nullptr;
        if (!elemento) {
            segnalaSagomaMancante(out, sagoma, true);
            return;
        }
        // This works on the window's own template, not on a copy: writing the block also strips
        // its geometry.
        riduciASagoma(elemento);
        elemento->serialize(out);
        if (out.status() != QDataStream::Ok)
            return;
    }
}

void BloccoDefault::scriviImpostazioni(QDataStream& out, MainWindow* win)
{
    // grigliaVisibile goes out twice, before and after the work area, and the reader takes it
    // twice as well; dropping one would shift every field behind it. The casts to qint32 fix the
    // width of the integers in the stream.
    out << qint32(win->gPOG.coloreSfondoRGB) << win->gPOF.passoFreccia << win->gPOG.grigliaPassoX
        << win->gPOG.grigliaPassoY << win->gPOG.grigliaVisibile << win->gPOG.areaLavoro << win->gPOG.grigliaVisibile
        << qint32(win->posizionePannelloElementi);
    // The parameter writer puts first the real list it holds, which its own last list and
    // every read leave as the point size alone: so it is here too, and a block written,
    // read and written again is the same.
    win->gPOE.listaReal = {win->gPOE.dimensionePunti};
    CSerialize::scriviParametri(out, win);
    if (out.status() != QDataStream::Ok)
        return;
    ParametriUnitaMisura::daFinestra(win).scrivi(out);
    out << win->listaCategorie << win->listaInsieme << qint32(win->gPOF.applicaComputoA) << win->gPOF.soloSubTotali;
    out << win->saveState(0) << win->saveGeometry();
    out << win->gPOG.selUltimoElem << win->gPOF.posizioneAttualeVisibile << win->m_includiIntersecati
        << win->m_senzaManiglie;

    // A splitter the window does not have gives 0 for its panes.
    const QList<int> principale = dimensioniRiquadri(splitterPrincipale(win));
    const QList<int> vista3D = dimensioniRiquadri(splitter3D(win));
    // The colour travels as three integers and loses its alpha; applica builds an opaque colour
    // from them.
    const QColor luce = QColor::fromRgba(win->luceAmbiente.colore);
    // The rounding lives in the dimension template, so without that template the block gets
    // kArrNessuno.
    const qint32 arrotondamento = win->m_defaultDimension ? win->m_defaultDimension->arrotondamento() : kArrNessuno;
    // The reader finds these values by position, so a new one belongs at the end of its list. Each
    // list carries its own length, which lets applica notice entries that a shorter list does not
    // have.
    const QList<qint32> interi = {principale.at(0), principale.at(1), win->m_minuteSave, vista3D.at(0), vista3D.at(1),
                                  luce.red(), luce.green(), luce.blue(), arrotondamento};
    const QList<bool> flag = {win->visibiliPolDocfa, win->gPOG.assiMsVisibili, win->m_insert2Click};
    const QList<double> reali = {win->luceAmbiente.intensita};
    out << interi << flag << reali;
    ParametriSole::daFinestra(win).scrivi(out);
    salvaPreferenzeOspray(out, &win->m_ospPrefViewer, &win->m_ospImageOpt);
}

// ---- reading -----------------------------------------------------------------------------

bool BloccoDefault::leggiElementi(QDataStream& in)
{
    for (const Sagoma indice : kOrdineBlocco) {
        const VoceSagoma& sagoma = kSagome[indice];
        // Without a way to make the element its record cannot be read past, so the records behind
        // it are out of reach too.
        if (!sagoma.nuova) {
            segnalaSagomaMancante(in, sagoma, false);
            return false;
        }
        // The second arc record is read over the first.
        if (!m_elementi[indice])
            m_elementi[indice] = sagoma.nuova(m_win);
        m_elementi[indice]->deserialize(in);
        // Each record starts where the one before it ended, so after a damaged one the rest cannot
        // be found. What has been read so far stays in m_elementi for the destructor.
        if (in.status() != QDataStream::Ok) {
            qCWarning(logApp).noquote()
                << QStringLiteral("Defaults block: the default %1 is damaged").arg(QLatin1String(sagoma.nome))
                << letturaFlusso::posizione(in);
            return false;
        }
    }
    preparaElementiLetti();
    return true;
}

void BloccoDefault::preparaElementiLetti()
{
    // A stair template written without its plan rectangle (by earlier versions) has lost
    // its width and tread to the reader: the window's own stand in for them.
    auto* scala = static_cast<CTipoScalaRec*>(m_elementi[kScala]);
    // Has to come before riduciASagoma, which rebuilds the rectangle from largScal and pedata:
    // afterwards an empty rectangle would no longer tell that they were lost. The cast is sound
    // because kSagome makes a CTipoScalaRec for kScala.
    if (scala && m_win->m_defaultStair) {
        if (scala->rect().height() <= 0)
            scala->largScal = m_win->m_defaultStair->largScal;
        if (scala->rect().width() <= 0)
            scala->pedata = m_win->m_defaultStair->pedata;
    }
    for (CTipiElementi* elemento : m_elementi)
        riduciASagoma(elemento);
}

bool BloccoDefault::leggiImpostazioni(QDataStream& in, int formato)
{
    // Kept for applica, which has to leave out the same fields by the same thresholds.
    m_formato = formato;
    // Read into locals first, so that a stream ending part-way through these fields changes none
    // of the block's copies.
    qint32 sfondo = 0;
    qreal passoFreccia = 0, passoX = 0, passoY = 0;
    // Taken from the stream twice; the second value is the one that stays.
    bool grigliaVisibile = false;
    QRectF areaLavoro;
    qint32 pannello = 0;
    in >> sfondo >> passoFreccia >> passoX >> passoY >> grigliaVisibile >> areaLavoro >> grigliaVisibile >> pannello;
    if (in.status() != QDataStream::Ok)
        return false;
    // Fields of the parameter records go into the block's copies, in stream order.
    m_parametri.pog().coloreSfondoRGB = QRgb(sfondo);
    m_parametri.pof().passoFreccia = passoFreccia;
    m_parametri.pog().grigliaPassoX = passoX;
    m_parametri.pog().grigliaPassoY = passoY;
    m_parametri.pog().grigliaVisibile = grigliaVisibile;
    m_parametri.pog().areaLavoro = areaLavoro;
    m_posizionePannello = pannello;
    if (!m_parametri.leggi(in) || !m_unita.leggi(in))
        return false;

    // A block written before the fields below existed ends here.
    m_finitoDopoUnita = in.atEnd();
    // A success, not damage. applica tests the same flag and stops at the matching point, so the
    // members below are not used.
    if (m_finitoDopoUnita)
        return true;

    m_categorie.clear();
    m_insiemi.clear();
    qint32 computo = 0;
    bool soloSubTotali = false;
    if (!letturaTesti::leggiLista(in, m_categorie, "take-off categories")
        || !letturaTesti::leggiLista(in, m_insiemi, "take-off sets"))
        return false;
    in >> computo >> soloSubTotali;
    if (in.status() != QDataStream::Ok)
        return false;
    // The value has to lie between the two constants, both included. Anything else marks the
    // stream as damaged and ends the read before the value reaches the parameters.
    if (computo < kInteroDisegno || computo > kSoloPianoAttivo) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged defaults block: unknown take-off scope %1").arg(computo));
        return false;
    }
    m_parametri.pof().applicaComputoA = computo;
    m_parametri.pof().soloSubTotali = soloSubTotali;

    // These constants are the last formats without their field, hence the strict comparison: a
    // block whose format equals kFormatoGeometria has no geometry, and one with the next number
    // has it. kFormatoPreferenzeRender is the first format with its record, so it is compared with
    // >=.
    if (formato > kFormatoStatoFinestre)
        in >> m_statoFinestre;
    if (formato > kFormatoGeometria)
        in >> m_geometria;
    if (formato > kFormatoMarcatore)
        in >> m_parametri.pog().selUltimoElem >> m_parametri.pof().posizioneAttualeVisibile;
    if (in.status() != QDataStream::Ok)
        return false;
    if (formato > kFormatoListe) {
        in >> m_includiIntersecati >> m_senzaManiglie;
        if (in.status() != QDataStream::Ok
            || !streamcheck::leggiLista(in, m_interi, streamcheck::kByteInt32, "defaults integers")
            || !streamcheck::leggiLista(in, m_flag, streamcheck::kByteBool, "defaults flags")
            || !streamcheck::leggiLista(in, m_reali, streamcheck::kByteDouble, "defaults reals"))
            return false;
        // This flag belongs to the parameters and goes to the window with them, while applica
        // takes the other flags straight from m_flag. A shorter list leaves the parameter as it
        // was.
        if (m_flag.size() > kFlagAssiMouse)
            m_parametri.pog().assiMsVisibili = m_flag.at(kFlagAssiMouse);
    }
    // Not tied to a format: any block that goes on past the units has this record, between the
    // lists and the render preferences.
    if (!m_sole.leggi(in))
        return false;
    if (formato >= kFormatoPreferenzeRender) {
        leggiPreferenzeOspray(in, &m_preferenzeRender, &m_opzioniImmagine);
        if (in.status() != QDataStream::Ok)
            return false;
    }
    return true;
}

// ---- applying ----------------------------------------------------------------------------

void BloccoDefault::applicaElementi()
{
    // Goes by template and not by block order, so the arc, read twice, is copied once.
    for (int i = 0; i < kNumSagome; ++i) {
        CTipiElementi* letto = m_elementi[i];
        // Stays null when the block read no such template or the window has none; the window's
        // side is then left alone.
        CTipiElementi* attuale = letto && kSagome[i].attuale ? kSagome[i].attuale(m_win) : nullptr;
        // The window's template stays the same object: commands and panels hold it. A copy
        // may pass through the element's reader, which gives it a place in the scene's
        // stacking again.
        if (attuale) {
            attuale->clone(letto);
            riduciASagoma(attuale);
        }
    }
}

void BloccoDefault::applica()
{
    MainWindow* win = m_win;
    applicaElementi();
    win->posizionePannelloElementi = m_posizionePannello;
    // Has to come before the marker, the mouse axes and their action are set below: those read
    // win->gPOG and win->gPOF, which get their new values here.
    m_parametri.applica();
    m_unita.applica(win);
    // A block that ended after the units says nothing about the rest: the window keeps its own
    // lists, filled only if empty, and its sun, panes and render preferences.
    if (m_finitoDopoUnita) {
        sostituisciAssenti(win->listaCategorie);
        sostituisciAssenti(win->listaInsieme);
        return;
    }
    win->listaCategorie = m_categorie;
    win->listaInsieme = m_insiemi;
    sostituisciAssenti(win->listaCategorie);
    sostituisciAssenti(win->listaInsieme);
    // The state and the geometry are only stored in the window here; this method does not
    // rearrange it.
    if (m_formato > kFormatoStatoFinestre)
        win->statoFinestre = m_statoFinestre;
    if (m_formato > kFormatoGeometria)
        win->statoGeometria = m_geometria;
    if (m_formato > kFormatoMarcatore && win->mpuntoOrigine)
        win->mpuntoOrigine->setVisible(win->gPOF.posizioneAttualeVisibile);
    if (m_formato > kFormatoListe) {
        // The members are set before the actions: setChecked emits toggled on a change, and a slot
        // connected to it then finds the new values.
        win->m_includiIntersecati = m_includiIntersecati;
        win->m_senzaManiglie = m_senzaManiglie;
        if (win->ui) {
            spuntaAzione(win->ui->actionElementi_intersecati, m_includiIntersecati);
            spuntaAzione(win->ui->actionSenza_maniglie, m_senzaManiglie);
        }
        // Testing the index of the second pane is meant to cover both at() calls. An entry at
        // position 5, for example, needs a list of at least 6; with a shorter one the panes keep
        // their sizes.
        if (m_interi.size() > kIntPannello2)
            impostaRiquadri(splitterPrincipale(win), m_interi.at(kIntPannello1), m_interi.at(kIntPannello2));
        if (m_interi.size() > kIntMinutiSalvataggio)
            win->m_minuteSave = m_interi.at(kIntMinutiSalvataggio);
        if (m_flag.size() > kFlagPoligoniDocfa)
            win->visibiliPolDocfa = m_flag.at(kFlagPoligoniDocfa);
        if (m_flag.size() > kFlagInserimento2Click)
            win->m_insert2Click = m_flag.at(kFlagInserimento2Click);
        if (m_interi.size() > kIntPannello3D2)
            impostaRiquadri(splitter3D(win), m_interi.at(kIntPannello3D1), m_interi.at(kIntPannello3D2));
        if (m_reali.size() > kRealeIntensitaLuce)
            win->luceAmbiente.intensita = m_reali.at(kRealeIntensitaLuce);
        // qRgb sets the alpha to 255 and uses the low eight bits of each part, so a stored 300
        // would come out as 44.
        if (m_interi.size() > kIntBlu)
            win->luceAmbiente.colore =
                    qRgb(m_interi.at(kIntRosso), m_interi.at(kIntVerde), m_interi.at(kIntBlu));
        // Comes after applicaElementi, so that the clone made there cannot replace this value.
        if (m_interi.size() > kIntArrotondamento && win->m_defaultDimension)
            win->m_defaultDimension->setArrotondamento(m_interi.at(kIntArrotondamento));
    }
    m_sole.applica(win);
    if (Scene* scena = win->getScene()) {
        // Either axis may be missing from the scene, and each is tested on its own. Both follow
        // the parameter already applied, so they are also right when the block held no flag for
        // them.
        for (QGraphicsLineItem* asse : {scena->getAxisMouseX(), scena->getAxisMouseY()}) {
            if (asse)
                asse->setVisible(win->gPOG.assiMsVisibili);
        }
    }
    if (win->ui)
        spuntaAzione(win->ui->actionMouse_con_assi, win->gPOG.assiMsVisibili);
    // For an earlier format the window's render preferences are not touched.
    if (m_formato >= kFormatoPreferenzeRender) {
        win->m_ospPrefViewer = m_preferenzeRender;
        win->m_ospImageOpt = m_opzioniImmagine;
    }
}
