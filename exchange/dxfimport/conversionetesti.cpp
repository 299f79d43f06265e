#include "exchange/dxfimport/conversionetesti.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "elements/altezzatesto.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/elementoimportato.h"
#include "exchange/dxfimport/mappaturaentita.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbmtext.h"
#include "platform/drawingdb/oddbtext.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QTransform>

#include <cmath>
#include <vector>

namespace {

// Points per centimetre (72 / 2.54).
constexpr double kPuntiPerCentimetro = 28.346456692913385;
// Capital height of a typeface over its point size.
constexpr double kAltezzaMaiuscole = 0.71;
// Item scale that undoes the points per centimetre (100 / kPuntiPerCentimetro).
constexpr double kScalaTestoImportato = 3.5277777777777777;
// The natural scale the item's own transform is measured against; also what a window
// that has not read its natural scale yet stands for.
constexpr double kScalaNaturaleRiferimento = 100;
const char* const kFamigliaRiserva = "Arial";
// The font engine rounds small fonts to whole pixels (and a plan text below one point is
// drawn at another scale), so a text a few millimetres high would come out of shape and
// out of size: the font is laid out at least this large, doubled from the size that
// shows the drawing's height, and the item's scale takes back the difference.
// Doubling, not tenfold: above about 200 points the font engine keeps no glyphs, and
// every text of a large drawing would be shaped from the font file again.
constexpr double kPuntiImpaginazioneMinimi = 100;
constexpr double kPassoPunti = 2;

double scalaNaturaleTesti(const MainWindow* win)
{
    const double scala = win ? win->gPOF.scalaNaturale : 0;
    return scala > 0 ? scala : kScalaNaturaleRiferimento;
}

struct TestoImportato {
    QString testo;
    OdGePoint3d punto;  // insertion point (left end of the baseline), world coordinates
    double rotazione;   // radians, counter-clockwise
    double altezza;     // capital height, drawing units
    QFont carattere;
    QColor colore;
};

QFont carattereImportato(const QString& famiglia, bool grassetto, bool corsivo, double altezza, double scala)
{
    QFont carattere(famiglia.isEmpty() ? QString::fromLatin1(kFamigliaRiserva) : famiglia);
    carattere.setWeight(grassetto ? QFont::Bold : QFont::Normal);
    carattere.setItalic(corsivo);
    double punti = puntiCarattereImportato(altezza, scala);
    while (punti > 0 && punti < kPuntiImpaginazioneMinimi)
        punti *= kPassoPunti;
    carattere.setPointSizeF(altezzaTesto::puntiImpaginabili(punti));
    return carattere;
}

// The capital height and ascent of the fonts a drawing's texts use: a drawing has tens
// of thousands of texts in a handful of fonts, and measuring a font costs more than
// making its text.
struct MisureCarattere {
    double maiuscole;
    double ascesa;
};

MisureCarattere misureCarattere(const QFont& carattere)
{
    struct Voce {
        QFont carattere;
        MisureCarattere misure;
    };
    static std::vector<Voce> voci;
    for (const Voce& voce : voci) {
        if (voce.carattere == carattere)
            return voce.misure;
    }
    constexpr size_t kCaratteriMassimi = 16;
    if (voci.size() >= kCaratteriMassimi)
        voci.erase(voci.begin());
    voci.push_back({carattere, {altezzaTesto::maiuscole(carattere), QFontMetricsF(carattere).ascent()}});
    return voci.back().misure;
}

// The text element, scaled so that its capitals are as tall as the drawing's text and
// placed with its baseline through the insertion point, turned about that point by the
// drawing's rotation.
void creaTestoImportato(const TestoImportato& dati, CTipiElementi* target)
{
    MainWindow* win = finestraImportazione(target);
    const double scala = scalaNaturaleTesti(win);
    CTipoTxtRec* testo = CTipoTxtRec::testoPiano(dati.testo, genitoreImportazione(target), win);
    testo->setFont(dati.carattere);

    // The item's own transform stands for the natural scale; its scale for the rest.
    const double trasformazione = scala / kScalaNaturaleRiferimento;
    const MisureCarattere misure = misureCarattere(dati.carattere);
    const double maiuscole = misure.maiuscole;
    const double inScena = dati.altezza * g_coefUM / maiuscole;
    const double scalaItem = std::isfinite(inScena) && inScena > 0 ? inScena / trasformazione : kScalaTestoImportato;
    const double totale = scalaItem * trasformazione;

    const QPointF p = puntoScena(dati.punto);
    const double margine = testo->margineDocumento();
    const QPointF angolo(-margine * totale, -(margine + misure.ascesa) * totale);
    testo->setPosNoSignal(p + QTransform().rotateRadians(-dati.rotazione).map(angolo));
    testo->setRotation(rotazioneScena(dati.rotazione));
    testo->setScale(scalaItem);
    testo->setTransform(QTransform::fromScale(trasformazione, trasformazione));

    testo->setDefaultTextColor(dati.colore);
    testo->setSelectableMovable();
    testo->setZValue(g_zValue);
}

// What an attribute definition shows. In a block record it takes the next queued
// attribute value; an exploded copy (no block record) takes the value of the attribute
// of the reference being converted that has its tag, and its tag when none has.
bool testoDefinizioneAttributo(const OdDbAttributeDefinition* definizione, OdString& testo)
{
    if (definizione->blockId().isValid()) {
        if (definizione->isInvisible())
            return false;
        if (g_valoriAttributi.isEmpty()) {
            testo = definizione->tag();
        } else {
            testo = g_valoriAttributi.front();
            g_valoriAttributi.erase(g_valoriAttributi.begin());
        }
        return !definizione->textString().isEmpty();
    }
    const OdString tag = definizione->tag();
    for (int i = 0; i < g_tagAttributi.length(); ++i) {
        if (g_tagAttributi.getAt(size_t(i)) != tag)
            continue;
        // The attribute's own value decides: a definition whose default is empty still
        // shows the value the reference gives it.
        testo = i < g_testiAttributi.length() ? g_testiAttributi.getAt(size_t(i)) : OdString();
        const bool visibile = i >= g_visibilitaAttributi.length() || g_visibilitaAttributi.at(size_t(i));
        return visibile && !testo.isEmpty();
    }
    testo = tag;
    return !definizione->textString().isEmpty();
}

// The text a single-line text, attribute or attribute definition shows; false when it
// shows none.
bool testoDaMostrare(const OdDbText* entita, OdString& testo)
{
    if (const OdDbAttributeDefinitionPtr definizione = OdDbAttributeDefinition::cast(entita))
        return testoDefinizioneAttributo(definizione.get(), testo);
    if (const OdDbAttributePtr attributo = OdDbAttribute::cast(entita)) {
        if (attributo->isInvisible())
            return false;
        const OdDbMTextPtr multiplo = attributo->isMTextAttribute() ? attributo->getMTextAttribute() : OdDbMTextPtr();
        testo = multiplo ? multiplo->contents() : attributo->textString();
        return !attributo->textString().isEmpty() || (multiplo && !testo.isEmpty());
    }
    testo = entita->textString();
    return !testo.isEmpty();
}

struct DestinazioneFrammenti {
    OdDbMText* testo;
    CTipiElementi* target;
};

int frammentoImportato(OdDbMTextFragment* frammento, void* parametro)
{
    const auto* destinazione = static_cast<const DestinazioneFrammenti*>(parametro);
    if (frammento->text.isEmpty())
        return 1;
    const double scala = scalaNaturaleTesti(finestraImportazione(destinazione->target));
    if (!(puntiCarattereImportato(frammento->capsHeight, scala) > 0)) {
        qCDebug(logScambio) << "Multi-line text fragment without height passed over";
        return 1;
    }
    TestoImportato dati{toQString(frammento->text), frammento->location, destinazione->testo->rotation(),
                        frammento->capsHeight, carattereImportato(toQString(frammento->fontname), frammento->bold, frammento->italic,
                                           frammento->capsHeight, scala),
                        QColor()};
    entityQColor(destinazione->testo, frammento->color.color(), dati.colore, g_coloreBlocco);
    creaTestoImportato(dati, destinazione->target);
    return 1;
}

} // namespace

QString testoConSimboli(QString testo)
{
    const QString diametro(QChar(0x00D8));
    const QString gradi(QChar(0x00B0));
    const QString piuMeno(QChar(0x00B1));
    // The reader has already turned "\U+2205" into the empty-set sign: both mean the
    // diameter.
    testo.replace(QLatin1String("\\U+2205"), diametro);
    testo.replace(QChar(0x2205), diametro);
    testo.replace(QLatin1String("%%c"), diametro);
    testo.replace(QLatin1String("%%C"), diametro);
    testo.replace(QLatin1String("\\U+00B0"), gradi);
    testo.replace(QLatin1String("%%p"), piuMeno);
    testo.replace(QLatin1String("%%P"), piuMeno);
    testo.replace(QLatin1String("\\U+00B1"), piuMeno);
    testo.replace(QLatin1String("%%d"), gradi);
    testo.replace(QLatin1String("%%D"), gradi);
    return testo;
}

double puntiCarattereImportato(double altezza, double scalaNaturale)
{
    return altezza * g_coefUM * (kPuntiPerCentimetro / scalaNaturale) / kAltezzaMaiuscole;
}

void OdDbText_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbTextPtr entita = entity;
    if (entita->visibility() != OdDb::kVisible)
        return;
    OdString testo;
    if (!testoDaMostrare(entita.get(), testo))
        return;
    const double scala = scalaNaturaleTesti(finestraImportazione(target));
    if (!(puntiCarattereImportato(entita->height(), scala) > 0)) {
        qCDebug(logScambio) << "Text without height passed over";
        return;
    }

    OdGiTextStyle stile;
    giFromDbTextStyle(entita->textStyle(), stile);
    OdString typeface;
    bool grassetto = false;
    bool corsivo = false;
    int charset = 0;
    int famigliaPasso = 0;
    stile.font(typeface, grassetto, corsivo, charset, famigliaPasso);
    const QString famiglia = toQString(typeface.isEmpty() ? stile.fileName() : typeface);

    QPen penna;
    setEntityPen(entita.get(), penna, g_coloreBlocco);
    creaTestoImportato({testoConSimboli(toQString(testo)), entita->position(), entita->rotation(), entita->height(),
                        carattereImportato(famiglia, grassetto, corsivo, entita->height(), scala), penna.color()},
                       target);
}

void OdDbMText_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdSmartPtr<OdDbMText> entita = entity;
    if (entita->visibility() != OdDb::kVisible || entita->contents().isEmpty())
        return;
    DestinazioneFrammenti destinazione{entita.get(), target};
    entita->explodeFragments(frammentoImportato, &destinazione);
}
