// A floor (level) of the drawing: a top-level scene item whose children are the
// elements drawn on it, so hiding, dimming or deleting the floor acts on all of them.
// The same class is the container whose record carries its elements (serializeLuc /
// deserializeLuc), read back through the element factory.
#ifndef CTIPOLUCREC_H
#define CTIPOLUCREC_H

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPointer>

#include "core/ctipielementi.h"

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

class IndiceElementiPiano;

class CTipoLucRec : public CTipiElementi, public QGraphicsRectItem
{
    Q_OBJECT

public:
    // Series above which the floor record carries the point-cloud section and the
    // common block.
    static constexpr int kSerieSezioneCloud = 118;
    static constexpr double kQuotaSezioneCloudDefault = 150.0;

    explicit CTipoLucRec(QGraphicsItem* parent = nullptr);
    ~CTipoLucRec() override;

    int type() const override { return tipoItem(TYPE_PIANI); }
    QRectF boundingRect() const override { return rect(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    void removeHandles() override {}
    void trasla(qreal dx, qreal dy) override;
    void deforma(QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY, qreal coefZ) override;
    void inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY) override;
    void rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void setDeleted(bool d) override;
    void removeFrom3D() override;
    QList<CTipiElementi*> listItem() override;

    // The container record: the floor's fields, then every element of listItem() as its
    // kind and its record. Writing refuses (stream status WriteFailed) an element whose
    // kind the factory cannot read back, rather than write a stream no reader can pass.
    void serializeLuc(QDataStream& out);
    // Reads a container record; an element kind the factory does not know stops the
    // read with ReadCorruptData, since records carry no length to skip by.
    void deserializeLuc(QDataStream& in);

    int NumOfElements();
    int contaOggetti();
    QList<QGraphicsItem*> listaElementiVisibili();
    QRectF getBoundingRect();
    void acceptMouseLayer(bool accept);
    bool pianoVisibile3D();

    // The floor's elements by their scene bounds, brought up to date with every change
    // the scene has seen (see scene/indiceelementipiano.h).
    IndiceElementiPiano& indiceElementi();
    // The same, with the changes the scene has reported so far, without asking for those
    // still on their way: for painting, where delivering them would paint again from within.
    IndiceElementiPiano& indiceElementiSenzaConsegne();
    // Elements whose bounds may have changed: filed again at the next look at the index.
    void segnaDaRiindicizzare(QGraphicsItem* elemento);
    // Every element is filed again at the next look (many changed at once).
    void segnaIndiceDaRifare() { m_indiceDaRifare = true; }
    // The elements whose filed bounds meet one of these scene rectangles are looked at again.
    void segnaCambiatiIn(const QList<QRectF>& regioni);

    double valoreLuc = 0;
    bool opzioneLuc = false;

    int getIxSfondo() const { return ixSfondo; }
    void setIxSfondo(int ix) { ixSfondo = ix; }
    bool getSfondoVis() const { return sfondoVis; }
    void setSfondoVis(bool v) { sfondoVis = v; }
    bool getLucAttenuato() const { return lucAttenuato; }
    void setLucAttenuato(bool a) { lucAttenuato = a; }
    bool getLcVis() const { return lcVis; }
    void setLcVis(bool v) { lcVis = v; }
    double getQuotaLuc() const { return quotaLuc; }
    void setQuotaLuc(double q) { quotaLuc = q; }
    int getNumeroLuc() const { return numeroLuc; }
    void setNumeroLuc(int n) { numeroLuc = n; }
    QString getNomeLuc() const { return nomeLuc; }
    void setNomeLuc(const QString& nome) { nomeLuc = nome; }
    bool visibile() const { return m_visibile; }
    void setVisibile(bool v) { m_visibile = v; }
    bool deletedLuc() const { return m_deletedLuc; }
    bool getLcVis3D() const { return lcVis3D; }
    void setLcVis3D(bool v) { lcVis3D = v; }
    double quotaSezioneCLoud() const { return m_quotaSezioneCLoud; }
    void setQuotaSezioneCloud(double q) { m_quotaSezioneCLoud = q; }
    bool vediSezioneCloud() const { return m_vediSezioneCloud; }
    void setVediSezioneCloud(bool v) { m_vediSezioneCloud = v; }
    bool vediSezioneCLoud3D() const { return m_vediSezioneCLoud3D; }
    void setVediSezioneCLoud3D(bool v) { m_vediSezioneCLoud3D = v; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Watches the scene's events: before Qt processes and reports its changes, the floor
    // notes whether any of them is under it.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void sincronizzaIndice();

    std::unique_ptr<IndiceElementiPiano> m_indice;
    // The scene's reports of the areas that changed: the elements filed there are asked
    // for their bounds again.
    QMetaObject::Connection m_cambiScena;
    QPointer<QGraphicsScene> m_scenaOsservata;
    // Qt marked something under the floor as changed since its last report: the next
    // report may hold elements of this floor whose bounds moved. A floor with nothing
    // marked (one not edited while another is) compares none of its elements.
    bool m_cambiSotto = true;
    // Children added since the last look: an item reported while it is still being
    // constructed has no bounds to ask yet.
    std::unordered_set<QGraphicsItem*> m_daIndicizzare;
    bool m_indiceDaRifare = false;
    // The filed elements the scene's reports met, with the bounds they were filed under:
    // compared with their bounds at the next look, and filed again only if these moved.
    std::vector<std::pair<QGraphicsItem*, QRectF>> m_daConfrontare;
    // The children that left the floor since those were noted: their entries are passed
    // over (the item may be gone).
    std::unordered_set<const QGraphicsItem*> m_usciti;
    // Reports over much of the floor: every element's bounds are compared at the next look.
    bool m_confrontaTutti = false;

    // Steps shared by the floor record and the container record, up to the z value
    // (the container writes the item's visibility in place of lcVis).
    void scriviIntestazione(QDataStream& out, bool visibilitaAttuale);
    void leggiIntestazione(QDataStream& in, bool container);
    int serieLettura() const;

    int ixSfondo = 0;
    bool sfondoVis = false;
    bool lucAttenuato = true;
    bool lcVis = true;
    double quotaLuc = 0;
    int numeroLuc = 0;
    QString nomeLuc;
    bool m_visibile = true;
    bool m_deletedLuc = false;
    bool lcVis3D = true;
    double m_quotaSezioneCLoud = kQuotaSezioneCloudDefault;
    bool m_vediSezioneCloud = true;
    bool m_vediSezioneCLoud3D = true;
};

#endif // CTIPOLUCREC_H
