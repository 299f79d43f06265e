// The import walker: turns a drawing database into one imported-drawing item under the
// current floor, with a container per drawing layer holding the elements that the
// entity conversions make from the chosen layout's entities. One walker, one dump.
#ifndef DBDUMPER_H
#define DBDUMPER_H

#include "platform/drawingdb/oddbobjectid.h"
#include "platform/drawingdb/odge.h"
#include "platform/drawingdb/odstring.h"

#include <QHash>
#include <QString>

class CTipoLucRec;
class DialogReadWriteDxfDwg;
class DXFGraphicsItem;
class MainWindow;
class OdDbDatabase;
class OdDbSymbolTableRecord;
class OdDbAbstractViewTableRecord;
class OdResBuf;
class QCoreApplication;
class QGraphicsItem;
class Scene;

class DbDumper
{
public:
    // The unit coefficient (program centimetres per drawing unit) and the image and fill
    // choices become the import context every conversion reads.
    DbDumper(Scene* scene, CTipoLucRec* layerCorrente, DialogReadWriteDxfDwg* progressDialog,
             QCoreApplication* app, const QString& nomeFile, double coefUM, const OdString& namePaper,
             bool portaDentro, bool importaImmagini, bool importaRiempimenti);
    ~DbDumper();
    DbDumper(const DbDumper&) = delete;
    DbDumper& operator=(const DbDumper&) = delete;

    // The whole import. A toolkit error leaves it after the half-built item has gone
    // again, with the window's updates back on.
    virtual void dump(OdDbDatabase* pDb, int indent = 0);

    // The imported-drawing item; null before the block pass and after an empty import.
    DXFGraphicsItem* dxfItem() const { return m_dxfItem; }

protected:
    virtual void visitBlocks(OdDbDatabase* pDb, int indent);
    virtual void visitDimStyles(OdDbDatabase* pDb, int indent);
    virtual void visitEntity(const OdDbObjectId& id, int indent);
    virtual void visitHeader(OdDbDatabase* pDb, int indent);
    virtual void visitLayers(OdDbDatabase* pDb, int indent);
    virtual void visitLinetypes(OdDbDatabase* pDb, int indent);
    virtual void visitRegApps(OdDbDatabase* pDb, int indent);
    virtual void visitSymbolRecord(const OdDbSymbolTableRecord* record, int indent);
    virtual void visitTextStyles(OdDbDatabase* pDb, int indent);
    virtual void visitViewRecord(const OdDbAbstractViewTableRecord* record, int indent);
    virtual void visitMLineStyles(OdDbDatabase* pDb, int indent);
    virtual void visitMLeaderStyles(OdDbDatabase* pDb, int indent);
    virtual void visitUcsTable(OdDbDatabase* pDb, int indent);
    virtual void visitViewports(OdDbDatabase* pDb, int indent);
    virtual void visitViews(OdDbDatabase* pDb, int indent);
    virtual void visitXdata(const OdResBuf* chain, int indent);
    virtual void visitObject(const OdDbObjectId& id, const OdString& name, int indent);
    virtual void visitProxy(const OdDbObjectId& id, const OdString& name, int indent);

private:
    MainWindow* mainWindow() const;
    // The container of the layer whose handle is `handle`; layer "0"'s for a handle the
    // layer table does not hold.
    CTipoLucRec* layerDaHandle(const QString& handle);
    void creaLayer(OdDbDatabase* pDb);
    void importaEntita(const OdDbObjectId& blocco, int indent);
    // After the walk: size, place and select the item; false when it held nothing.
    bool fasefinale();
    void rimuoviDxfItem();
    // Every block container under the drawing's layers becomes an object group in its
    // place, inner ones first; the containers go.
    void ricostruisciElementi(DXFGraphicsItem* disegno);
    // The containers and objects inside `gruppo`, each turned into an object under it.
    void creaOggetti(QGraphicsItem* gruppo, bool clean);
    // Progress label, then bar, then the event loop.
    void avanzamentoOggetti(const QString& testo, int percentuale);
    void mostraAvanzamento(const QString& testo);
    // Lets the progress dialog repaint. The scene is told that all of it changed, before
    // and after: otherwise it would work out, element by element, the area each new or
    // moved element dirties, which costs more than the walk itself. The views are
    // repainted whole afterwards anyway.
    void elaboraEventi();

    CTipoLucRec* m_layerEntita = nullptr;
    Scene* m_scene;
    QHash<QString, CTipoLucRec*> m_layerHash;
    QCoreApplication* m_app;
    CTipoLucRec* m_layerCorrente;
    QString m_nomeFile;
    OdString m_namePaper;
    bool m_portaDentro;
    DialogReadWriteDxfDwg* m_progressDialog;
    DXFGraphicsItem* m_dxfItem = nullptr;
    OdGeMatrix3d m_matrix;
    // Layer "0"'s container: where entities of an unknown layer go.
    CTipoLucRec* m_layerZero = nullptr;
    OdDbObjectId m_ultimoLayer;
};

#endif // DBDUMPER_H
