// The defaults block (the template elements and the working environment) and the
// defaults settings file read at start.
#include "app/mainwindow.h"

#include "app/bloccodefault.h"
#include "app/fileimpostazioni.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"

#include <QDataStream>
#include <QFileInfo>
#include <QtDebug>

namespace {

// Gives a template made here its name and owner: the window frees it when it goes, so
// a template someone else put in its place is never freed twice.
template <typename T>
T* adotta(T* elemento, MainWindow* win)
{
    CTipiElementi* base = elemento;
    base->setObjectName(QStringLiteral("Default"));
    base->setMyDocument(win);
    base->setParent(win);
    return elemento;
}

}

void MainWindow::creaElementiDefault()
{
    if (!m_defaultPolygon)
        m_defaultPolygon = adotta(new CTipoSolSpezRec(nullptr, this), this);
    if (!m_defaultText)
        m_defaultText = adotta(new CTipoTxtRec(nullptr, this), this);
    if (!m_defaultDimension)
        m_defaultDimension = adotta(new CTipoQuoteRec(nullptr), this);
    if (!m_defaultSegment)
        m_defaultSegment = adotta(new CTipoSegRec(nullptr, this), this);
    if (!m_defaultWall)
        m_defaultWall = adotta(new CTipoMurRec(nullptr, this), this);
    if (!m_defaultOpening)
        m_defaultOpening = adotta(new CTipoAperturaRec(nullptr, this), this);
    if (!m_defaultCircle)
        m_defaultCircle = adotta(new CTipoEllisseRec(nullptr, this), this);
    if (!m_defaultArcPat)
        m_defaultArcPat = adotta(new CTipoArcoRec(nullptr, this), this);
    if (!m_defaultRect)
        m_defaultRect = adotta(new CTipoRetRec(nullptr, this), this);
    if (!m_defaultStair)
        m_defaultStair = adotta(new CTipoScalaRec(nullptr, this), this);
    if (!m_defaultMesh) {
        m_defaultMesh = adotta(new CTipoMeshRec(nullptr, this, CTipoMeshRec::kGridMesh), this);
        m_defaultMesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    }
    if (!m_defaultPunto)
        m_defaultPunto = adotta(new MyPuntoGraphicItem(nullptr), this);
    if (!m_defaultLight)
        m_defaultLight = adotta(new CTipoLuceRec(kDirectionLight, nullptr), this);
}

void MainWindow::serializeDefault(QDataStream& s)
{
    creaElementiDefault();
    s << serieDocumento;
    BloccoDefault::scriviElementi(s, this);
    if (s.status() == QDataStream::Ok)
        BloccoDefault::scriviImpostazioni(s, this);
}

void MainWindow::deserializeDefault(QDataStream& s)
{
    creaElementiDefault();
    const int serieAttuale = fileVersion();
    qint32 formato = 0;
    s >> formato;
    if (s.status() == QDataStream::Ok) {
        // The templates are read by the series of the block's writer.
        setFileVersion(formato);
        BloccoDefault blocco(this);
        if (blocco.leggiElementi(s) && blocco.leggiImpostazioni(s, formato)) {
            blocco.applica();
            // The combos show the lists the block brought.
            aggiornaMenuCategoria();
            aggiornaMenuInsieme();
            return;
        }
    }
    setFileVersion(serieAttuale);
    qCWarning(logApp) << "The defaults block could not be read: it is damaged; the present defaults stay";
    if (s.status() == QDataStream::Ok)
        s.setStatus(QDataStream::ReadCorruptData);
}

void MainWindow::leggiDefault()
{
    const QString nome = QStringLiteral(DEFAULT_SAVE);
    m_esisteDefault = QFileInfo(fileImpostazioni::percorsoUtente(nome)).isFile();
    // No file is no error: the built-in defaults stay. A damaged block changes nothing.
    fileImpostazioni::leggi(fileImpostazioni::percorsoUtenteOProgramma(nome), [this](QDataStream& in) {
        deserializeDefault(in);
        return in.status() == QDataStream::Ok;
    });
}
