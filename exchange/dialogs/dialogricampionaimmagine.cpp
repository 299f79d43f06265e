/*
 * Takes the picture's resolution, pixels and depth once in initDialog(), then derives the figures
 * of the result from them each time the resolution or the depth changes. The handlers meet in
 * three fields: the wanted resolution, the wanted depth and the flag telling whether the typed
 * resolution was accepted. Until OK only labels and these fields change. OK checks them, scales
 * the stored pixmap, reduces its depth and pushes the exchange of the two pictures on the undo
 * stack.
 */
#include "exchange/dialogs/dialogricampionaimmagine.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"

#include "ui_dialogricampionaimmagine.h"

#include <QBitmap>
#include <QImage>
#include <QUndoStack>

#include <cmath>
#include <limits>

namespace {
constexpr double kByteMega = 1048576;
constexpr int kBitPerByte = 8;
// The size limit counts 4 bytes a pixel whatever depth is chosen, because the scaling comes before
// the depth is reduced. With a limit of 2^29 bytes that allows 134217728 pixels: 11585 x 11585
// passes, 11586 x 11586 does not.
constexpr int kByteElaborazione = 4;
constexpr qreal kRisoluzioneMinimaRicampiona = 1;
constexpr qreal kRisoluzioneMassimaRicampiona = 10000;
// The depth of each entry of the depth list; the last keeps the picture's own.
constexpr int kBitBiancoNero = 1;
constexpr int kBitGrigi = 8;
// A position in the depth list, not a depth like the two constants above; it must follow the order
// of the entries.
constexpr int kVoceColoriInvariati = 2;

// A pixel count, as the coefficient formatter writes it while it fits its integers.
QString testoConteggio(const MyFormatter& formato, qint64 conteggio)
{
    if (conteggio <= std::numeric_limits<int>::max())
        return formato.formatInt(int(conteggio));
    return QString::number(conteggio);
}

// The side of the resampled picture, truncated, bounded to what an integer holds.
int latoRicampionato(int lato, double risoluzioneNuova, double risoluzioneAttuale)
{
    // Without a current resolution there is no ratio to apply, and the division below would be by
    // zero.
    if (risoluzioneAttuale <= 0)
        return lato;
    // Computed in double: 1001 pixels taken from 300 to 150 dpi give 500.5, cut to 500.
    const double nuovo = lato * risoluzioneNuova / risoluzioneAttuale;
    if (!(nuovo < std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return nuovo > 0 ? int(nuovo) : 0;
}
}

DialogRicampionaImmagine::DialogRicampionaImmagine(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogRicampionaImmagine)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
}

DialogRicampionaImmagine::~DialogRicampionaImmagine()
{
    delete ui;
}

double DialogRicampionaImmagine::megaByte(int bitPerPixel, qint64 pixel)
{
    // Both factors are doubles, so the product cannot overflow an integer nor the divisions drop
    // decimals: 32 bits and 1000000 pixels give about 3.81.
    return double(bitPerPixel) * double(pixel) / kBitPerByte / kByteMega;
}

void DialogRicampionaImmagine::initDialog(CTipoPixmapRec* image)
{
    m_immagine = image;
    if (!m_win || !image)
        return;
    const MyFormatter& coefficienti = m_win->FormatCoefficienti();
    const QTransform t = image->transform();
    // The length of the transformed x axis, which a rotation leaves alone: scale 2 turned by 30
    // degrees has m11 = 1.732 and m12 = 1, and the root is still 2.
    m_scalaX = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    m_risoluzioneAttuale = CTipoPixmapRec::dpiDaScala(m_scalaX, m_win->gPOF.scalaNaturale);
    ui->label_risoluzione->setText(coefficienti.formatReal(m_risoluzioneAttuale));

    const QPolygonF angoli = image->mapToScene(image->boundingRect());
    // The corners follow one another round the rectangle, so 0-1 is the width and 1-2 the height.
    // Measuring the edges gives the picture's own sides even when it is rotated.
    m_dimensioneRealeX = calcStatic::Distanza(angoli.at(0).x(), angoli.at(0).y(), angoli.at(1).x(), angoli.at(1).y());
    m_dimensioneRealeY = calcStatic::Distanza(angoli.at(1).x(), angoli.at(1).y(), angoli.at(2).x(), angoli.at(2).y());
    ui->label_dimensuineX->setText(m_win->FormatCoordinate().formatReal(m_dimensioneRealeX));
    ui->label_dimensioneY->setText(m_win->FormatCoordinate().formatReal(m_dimensioneRealeY));

    m_pixmapAttuale = image->pixmap();
    m_pixelAttualeX = m_pixmapAttuale.width();
    m_pixelAttualeY = m_pixmapAttuale.height();
    m_numPixelAttuale = qint64(m_pixelAttualeX) * m_pixelAttualeY;
    ui->label_dimensuineX_pixel->setText(coefficienti.formatInt(m_pixelAttualeX));
    ui->label_dimensioneY_pixel->setText(coefficienti.formatInt(m_pixelAttualeY));
    ui->label_numpixel->setText(testoConteggio(coefficienti, m_numPixelAttuale));

    m_risoluzioneModificata = m_risoluzioneAttuale;
    // A changed text runs the textChanged handler at once, which recomputes the result from the
    // text as shown, perhaps rounded. The current pixel sizes must therefore be set before this
    // line, and the result's counts are assigned after it.
    ui->lineEdit_risoluzione->setText(coefficienti.formatReal(m_risoluzioneModificata));
    m_pixelModificatoX = m_pixelAttualeX;
    m_pixelModificatoY = m_pixelAttualeY;
    m_numPixelModificato = m_numPixelAttuale;
    ui->label_dimensuineX_pixel_modificato->setText(coefficienti.formatInt(m_pixelModificatoX));
    ui->label_dimensioneY_pixel_modificato->setText(coefficienti.formatInt(m_pixelModificatoY));
    ui->label_numpixel_modificata->setText(testoConteggio(coefficienti, m_numPixelModificato));

    m_bitAttuali = m_pixmapAttuale.depth();
    m_bitModificati = m_bitAttuali;
    ui->label_bitcolore->setText(QString::number(m_bitAttuali));
    m_memoriaAttuale = megaByte(m_bitAttuali, m_numPixelAttuale);
    ui->label_memoriaOrigine->setText(QString::number(m_memoriaAttuale));
    mostraMemoriaModificata();
}

void DialogRicampionaImmagine::aggiornaModificata()
{
    if (!m_win)
        return;
    const MyFormatter& coefficienti = m_win->FormatCoefficienti();
    // Starts from the original sides each time, so the truncation does not build up over
    // successive resolutions.
    m_pixelModificatoX = latoRicampionato(m_pixelAttualeX, m_risoluzioneModificata, m_risoluzioneAttuale);
    m_pixelModificatoY = latoRicampionato(m_pixelAttualeY, m_risoluzioneModificata, m_risoluzioneAttuale);
    m_numPixelModificato = qint64(m_pixelModificatoX) * m_pixelModificatoY;
    ui->label_dimensuineX_pixel_modificato->setText(coefficienti.formatInt(m_pixelModificatoX));
    ui->label_dimensioneY_pixel_modificato->setText(coefficienti.formatInt(m_pixelModificatoY));
    ui->label_numpixel_modificata->setText(testoConteggio(coefficienti, m_numPixelModificato));
    mostraMemoriaModificata();
}

void DialogRicampionaImmagine::mostraMemoriaModificata()
{
    m_memoriaModificata = megaByte(m_bitModificati, m_numPixelModificato);
    ui->label_memoriamodificato->setText(QString::number(m_memoriaModificata));
}

void DialogRicampionaImmagine::on_lineEdit_risoluzione_editingFinished()
{
}

void DialogRicampionaImmagine::on_lineEdit_risoluzione_textChanged(const QString& text)
{
    if (text.isEmpty()) {
        m_valido = false;
        return;
    }
    if (!m_win)
        return;
    qreal valore = 0;
    m_valido = m_win->FormatCoefficienti().lineEditToReal(ui->lineEdit_risoluzione, kRisoluzioneMinimaRicampiona,
                                                          kRisoluzioneMassimaRicampiona, valore);
    // A refused text leaves the last good figures on show; the flag is what stops OK from using
    // them.
    if (!m_valido)
        return;
    m_risoluzioneModificata = valore;
    aggiornaModificata();
}

void DialogRicampionaImmagine::on_comboBox_activated(int index)
{
    const QString voce = ui->comboBox->itemText(index);
    m_risoluzioneModificata = voce.toDouble();
    // If the text differs from the one shown, this runs the textChanged handler, which applies the
    // range check and updates the validity flag. Setting the same text again emits nothing, hence
    // the explicit recomputation below.
    ui->lineEdit_risoluzione->setText(voce);
    aggiornaModificata();
}

void DialogRicampionaImmagine::on_comboBox_2_activated(int index)
{
    if (index == 0)
        m_bitModificati = kBitBiancoNero;
    else if (index == 1)
        m_bitModificati = kBitGrigi;
    else if (index == kVoceColoriInvariati)
        m_bitModificati = m_bitAttuali;
    // Depth changes the memory only; the pixel counts stay as they are.
    mostraMemoriaModificata();
}

QPixmap DialogRicampionaImmagine::nellaProfondita(const QPixmap& ricampionata) const
{
    // The test is on the depth, not on the list entry: a picture already 1 bit deep comes here
    // even when its depth was left unchanged.
    if (m_bitModificati == kBitBiancoNero) {
        if (!ricampionata.hasAlphaChannel())
            return QBitmap::fromPixmap(ricampionata);
        QImage immagine = ricampionata.toImage();
        utility::coloraTrasparenzaImmegine(immagine, Qt::white);
        return QBitmap::fromImage(immagine, Qt::MonoOnly);
    }
    if (m_bitModificati == kBitGrigi)
        return QPixmap::fromImage(ricampionata.toImage().convertToFormat(QImage::Format_Grayscale8));
    return ricampionata;
}

void DialogRicampionaImmagine::on_buttonBox_accepted()
{
    const QString rifiuto = tr("Errore nei dati. L'operazione è annullata");
    if (!m_valido || !m_win || !m_win->undoStack || !m_immagine) {
        utility::alertMessage(rifiuto);
        return;
    }
    // A picture of no pixels would leave an empty element, one beyond the bound could not
    // be made at all: both are refused before anything changes.
    const qint64 byte = m_numPixelModificato * kByteElaborazione;
    if (m_numPixelModificato <= 0 || byte > kByteMassimiRicampionata) {
        utility::alertMessage(rifiuto);
        return;
    }
    // The two sides were truncated separately, so their ratio may differ slightly from the
    // original; ignoring the aspect makes the pixmap match the displayed counts exactly.
    const QPixmap ricampionata = m_pixmapAttuale.scaled(m_pixelModificatoX, m_pixelModificatoY,
                                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qCDebug(logDialoghi) << "m_pixelModificatoX " << m_pixelModificatoX;
    qCDebug(logDialoghi) << "m_pixelModificatoY " << m_pixelModificatoY;
    if (ricampionata.isNull()) {
        utility::alertMessage(rifiuto);
        return;
    }

    MacroAnnullabile macro(m_win->undoStack, tr("Modifica immagine"));
    // Read before the commands are pushed: push() executes each one immediately, and the deletion
    // may change the picture's parent.
    QGraphicsItem* genitore = m_immagine->parentItem();
    m_nuovaImmagine = new CTipoPixmapRec(m_immagine, genitore, m_win);
    m_pixmapModificato = nellaProfondita(ricampionata);
    m_nuovaImmagine->setPixmap(m_pixmapModificato);

    // The print size at the new resolution gives the scale that keeps the drawing size.
    const qreal puntiPerCm = m_risoluzioneModificata / CTipoPixmapRec::kCentimetriPerPollice;
    const qreal stampaX = m_pixmapModificato.width() / puntiPerCm;
    m_nuovaImmagine->setRettangoloImmagine(QRectF(0, 0, m_pixmapModificato.width(), m_pixmapModificato.height()));
    m_nuovaImmagine->setRettangoloRiferimento(m_immagine->boundingRect());
    // The width cancels out, leaving scalaNaturale / puntiPerCm. With a scale of 100 and 50 points
    // per centimetre, 1000 pixels print on 20 cm and k is 20 * 100 / 1000 = 2; doubling the
    // resolution halves k.
    const qreal k = stampaX * m_win->gPOF.scalaNaturale / m_pixmapModificato.width();
    m_nuovaImmagine->setTransform(QTransform::fromScale(k, k));
    m_nuovaImmagine->setInitScalaX(k);
    m_nuovaImmagine->setInitScalaY(k);
    m_nuovaImmagine->addHandles();
    m_nuovaImmagine->addLabels();

    // Undo runs the two commands backwards, so the copy's insertion is reverted before the
    // original's deletion.
    m_win->undoStack->push(new DeleteCommand(m_immagine));
    m_win->undoStack->push(new AddCommand(m_nuovaImmagine, m_win->getScene(), genitore, false));
}
