// What the drawing-import tests share: a database built in memory, and a conversion of
// lines into segments attached for the length of a test, so the walk has something
// to place.
#ifndef IMPORTAZIONEPROVA_H
#define IMPORTAZIONEPROVA_H

#include "app/myservices.h"
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/exprotocolextension.h"
#include "exchange/dxfimport/oddbentity_dumper.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbsymboltable.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odstaticrxobject.h"

#include <QLabel>
#include <QLineF>
#include <QStringList>

namespace tavemtest {

// A database with the default objects and these layers besides "0".
struct DisegnoProva {
    OdDbDatabasePtr db = g_svcs.createDatabase(true, OdDb::kEnglish);

    OdDbObjectId layer(const wchar_t* nome, bool spento = false)
    {
        OdDbLayerTablePtr tabella = db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
        OdSmartPtr<OdDbLayerTableRecord> record = OdDbLayerTableRecord::createObject();
        record->setName(OdString(nome));
        record->setIsOff(spento);
        return tabella->add(record.get());
    }

    // A line of model space, in drawing units, on `layer` (layer "0" when null).
    OdDbLinePtr linea(const QLineF& l, const OdDbObjectId& layer = OdDbObjectId())
    {
        OdDbBlockTableRecordPtr spazio = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
        OdDbLinePtr linea = OdDbLine::createObject();
        linea->setStartPoint(OdGePoint3d(l.x1(), l.y1(), 0));
        linea->setEndPoint(OdGePoint3d(l.x2(), l.y2(), 0));
        spazio->appendOdDbEntity(linea.get());
        linea->setLayer(layer.isNull() ? db->getLayerZeroId() : layer);
        return linea;
    }

    template <class T>
    OdSmartPtr<T> entita()
    {
        OdDbBlockTableRecordPtr spazio = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
        OdSmartPtr<T> e = T::createObject();
        spazio->appendOdDbEntity(e.get());
        e->setLayer(db->getLayerZeroId());
        return e;
    }
};

// Lines become segments by the import's coordinate rule; notes the progress label at
// every call and fails, when asked, at call `erroreAllaChiamata`.
class ConversioneLinea : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int, CTipiElementi* target) override
    {
        ++chiamate;
        if (etichetta && (etichette.isEmpty() || etichette.constLast() != etichetta->text()))
            etichette << etichetta->text();
        if (chiamate == erroreAllaChiamata)
            throw OdError(eInvalidInput, OdString(L"guasto di prova"));
        OdDbLinePtr linea = OdDbLine::cast(entity);
        const OdGePoint3d a = linea->startPoint();
        const OdGePoint3d b = linea->endPoint();
        auto* segmento = new CTipoSegRec(QLineF(a.x * g_coefUM, -a.y * g_coefUM, b.x * g_coefUM, -b.y * g_coefUM),
                                         target->graphicsItem(), target->myDocument());
        segmento->setZValue(g_zValue);
        zValori << g_zValue;
    }

    int chiamate = 0;
    int erroreAllaChiamata = 0;
    QLabel* etichetta = nullptr;
    QStringList etichette;
    QList<double> zValori;
};

// The conversions of an import attached, the line's replaced by ConversioneLinea.
struct ConversioniDiProva {
    ExProtocolExtension estensione;
    OdStaticRxObject<ConversioneLinea> linea;

    ConversioniDiProva()
    {
        estensione.initialize();
        OdDbLine::desc()->addX(OdDbEntity_Dumper::desc(), &linea);
    }
    ~ConversioniDiProva()
    {
        OdDbLine::desc()->delX(OdDbEntity_Dumper::desc());
        estensione.uninitialize();
    }
};

} // namespace tavemtest

#endif // IMPORTAZIONEPROVA_H
