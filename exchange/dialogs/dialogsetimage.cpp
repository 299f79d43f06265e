#include "exchange/dialogs/dialogsetimage.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "ui_dialogsetimage.h"
#include "view3d/cameraitem.h"

#include <array>
#include <climits>
#include <cmath>

namespace {

constexpr double kRealeMinimo = 0.01;
constexpr double kRealeMassimo = 1E99;
constexpr int kPixelMinimi = 1;
constexpr int kPixelMassimi = 100000;
constexpr int kRisoluzioneMinima = 1;
constexpr int kRisoluzioneMassima = 1500;
constexpr double kScalaStampaMinima = 0.01;
constexpr double kScalaStampaMassima = 1000000;
constexpr double kStampaMinima = 1;
constexpr double kStampaMassima = 300;
constexpr double kPixelMegapixel = 1048576;
// A 3D view that takes no room on screen (hidden) has no aspect of its own: the image
// is framed as the usual 4:3 view.
constexpr double kAspettoVistaNascosta = 4.0 / 3.0;
// The list's entries after "Scegli:", which keeps the resolution as it is.
constexpr std::array<int, 8> kRisoluzioniLista = {72, 100, 150, 200, 300, 400, 500, 600};

// Truncated toward zero, as the pixel counts are, and held inside the int range: a real
// size of 1E99 cm must not overflow the conversion.
int pixelTroncati(double pixel)
{
    if (!(pixel > 0))
        return 0;
    return pixel >= double(INT_MAX) ? INT_MAX : int(pixel);
}

} // namespace

DialogSetImage::DialogSetImage(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSetImage)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (!m_win)
        return;
    m_viewer = m_win->m_viewerOSPRay;
    m_scalaNaturale = m_win->gPOF.scalaNaturale;
    const double aspetto = aspettoVista3D();
    const cameraItem* camera = m_win->camera();
    const bool assonometria = camera && camera->tipoproiezione() == cameraItem::kAssonometria;
    if (assonometria) {
        m_realeX = camera->ampiezzaCampo();
        m_realeY = m_realeX / aspetto;
    } else {
        m_realeY = m_scalaNaturale * m_win->m_dimensioneY;
        m_realeX = m_realeY * aspetto;
    }
    m_risoluzione = m_win->m_risoluzione;
    m_pixelX = pixelDaReale(m_realeX);
    m_pixelY = pixelDaReale(m_realeY);
    m_scalaStampa = m_scalaNaturale;

    const MyFormatter& coefficienti = m_win->FormatCoefficienti();
    ui->lineEdit_scalastampa->setText(coefficienti.formatReal(m_scalaStampa));
    aggiornaDimensioniStampa();
    mostraReali();
    mostraPixel();
    ui->lineEdit_risoluzione->setText(coefficienti.formatInt(m_risoluzione));
    ui->checkBox_sfondotrasparente->setChecked(m_win->m_fondoTrasparente);
    mostraMegapixel();
    ui->label_scalanaturale->setText(coefficienti.formatReal(m_scalaNaturale));
    // The print size can be typed only for a parallel projection: in perspective the
    // framed area has no single scale.
    ui->frame_dimensioniinstampa->setVisible(camera && camera->tipoproiezione() != cameraItem::kProspettiva);
}

DialogSetImage::~DialogSetImage()
{
    delete ui;
}

bool DialogSetImage::sfondoTrasparente() const
{
    return ui->checkBox_sfondotrasparente->isChecked();
}

double DialogSetImage::aspettoVista3D() const
{
    const QWidget* vista = m_win->ui ? m_win->ui->widget3D : nullptr;
    if (!vista || vista->width() <= 0 || vista->height() <= 0)
        return kAspettoVistaNascosta;
    return double(vista->width()) / double(vista->height());
}

int DialogSetImage::pixelDaReale(double reale) const
{
    return pixelTroncati(reale / m_scalaNaturale / kCmPerPollice * m_risoluzione);
}

double DialogSetImage::realeDaPixel(int pixel) const
{
    return double(pixel) / m_risoluzione * kCmPerPollice * m_scalaNaturale;
}

void DialogSetImage::aggiornaDimensioniStampa()
{
    m_stampaX = m_realeX / m_scalaStampa;
    m_stampaY = m_realeY / m_scalaStampa;
    const MyFormatter& lunghezze = m_win->FormatLunghezza();
    ui->lineEdit_dimensioneX_stampa->setText(lunghezze.formatReal(m_stampaX));
    ui->lineEdit_dimensioneY_stampa->setText(lunghezze.formatReal(m_stampaY));
    ui->label_dimensionstampa->setText(tr(" X: ") + lunghezze.formatReal(m_stampaX) + tr("  Y: ")
                                       + lunghezze.formatReal(m_stampaY));
}

// From the print size typed: the pixels at the resolution and the real size at the
// natural scale. The print scale only changes what the print fields show.
void DialogSetImage::passoStampaComune()
{
    m_pixelX = pixelTroncati(m_stampaX / kCmPerPollice * m_risoluzione);
    m_pixelY = pixelTroncati(m_stampaY / kCmPerPollice * m_risoluzione);
    m_realeX = m_stampaX * m_scalaNaturale;
    m_realeY = m_stampaY * m_scalaNaturale;
    mostraPixel();
    mostraReali();
    mostraMegapixel();
}

void DialogSetImage::mostraPixel()
{
    const MyFormatter& coefficienti = m_win->FormatCoefficienti();
    ui->lineEdit_pixelX->setText(coefficienti.formatInt(m_pixelX));
    ui->lineEdit_pixelY->setText(coefficienti.formatInt(m_pixelY));
}

void DialogSetImage::mostraReali()
{
    const MyFormatter& lunghezze = m_win->FormatLunghezza();
    ui->lineEdit_dimensioneX->setText(lunghezze.formatReal(m_realeX));
    ui->lineEdit_dimensioneY->setText(lunghezze.formatReal(m_realeY));
}

// In double: 100000 x 100000 pixels overflow an int.
void DialogSetImage::mostraMegapixel()
{
    const double megapixel = double(m_pixelX) * double(m_pixelY) / kPixelMegapixel;
    ui->label_megapixel->setText(m_win->FormatCoefficienti().formatReal(megapixel));
}

// A real size typed: the pixels of that side follow at the resolution.
void DialogSetImage::leggiReale(QLineEdit* campo, double& reale, int& pixel, QLineEdit* campoPixel)
{
    if (!m_win)
        return;
    double valore = 0;
    m_valido = m_win->FormatLunghezza().lineEditToReal(campo, kRealeMinimo, kRealeMassimo, valore);
    if (!m_valido)
        return;
    reale = valore;
    pixel = pixelDaReale(reale);
    campoPixel->setText(m_win->FormatCoefficienti().formatInt(pixel));
    aggiornaDimensioniStampa();
    mostraMegapixel();
}

// A pixel count typed: the real size of that side follows at the resolution.
void DialogSetImage::leggiPixel(QLineEdit* campo, int& pixel, double& reale, QLineEdit* campoReale)
{
    if (!m_win)
        return;
    int valore = 0;
    m_valido = m_win->FormatCoefficienti().lineEditToInt(campo, kPixelMinimi, kPixelMassimi, valore);
    if (!m_valido)
        return;
    pixel = valore;
    reale = realeDaPixel(pixel);
    campoReale->setText(m_win->FormatLunghezza().formatReal(reale));
    aggiornaDimensioniStampa();
    mostraMegapixel();
}

void DialogSetImage::on_lineEdit_dimensioneX_editingFinished()
{
    leggiReale(ui->lineEdit_dimensioneX, m_realeX, m_pixelX, ui->lineEdit_pixelX);
}

void DialogSetImage::on_lineEdit_dimensioneY_editingFinished()
{
    leggiReale(ui->lineEdit_dimensioneY, m_realeY, m_pixelY, ui->lineEdit_pixelY);
}

void DialogSetImage::on_lineEdit_pixelX_editingFinished()
{
    leggiPixel(ui->lineEdit_pixelX, m_pixelX, m_realeX, ui->lineEdit_dimensioneX);
}

void DialogSetImage::on_lineEdit_pixelY_editingFinished()
{
    leggiPixel(ui->lineEdit_pixelY, m_pixelY, m_realeY, ui->lineEdit_dimensioneY);
}

void DialogSetImage::on_lineEdit_risoluzione_editingFinished()
{
    if (!m_win)
        return;
    int valore = 0;
    m_valido = m_win->FormatCoefficienti().lineEditToInt(ui->lineEdit_risoluzione, kRisoluzioneMinima,
                                                         kRisoluzioneMassima, valore);
    if (!m_valido)
        return;
    m_risoluzione = valore;
    m_pixelX = pixelDaReale(m_realeX);
    m_pixelY = pixelDaReale(m_realeY);
    mostraPixel();
    mostraMegapixel();
}

void DialogSetImage::on_comboBox_risoluzione_activated(int index)
{
    if (!m_win)
        return;
    if (index >= 1 && index <= int(kRisoluzioniLista.size()))
        m_risoluzione = kRisoluzioniLista[std::size_t(index - 1)];
    ui->lineEdit_risoluzione->setText(m_win->FormatCoefficienti().formatInt(m_risoluzione));
    m_pixelX = pixelDaReale(m_realeX);
    m_pixelY = pixelDaReale(m_realeY);
    mostraPixel();
    mostraMegapixel();
}

// Only a text the user changed is read: leaving the field untouched re-checks nothing.
// The print scale never blocks OK, since it stores nothing.
void DialogSetImage::on_lineEdit_scalastampa_editingFinished()
{
    if (!m_win || !ui->lineEdit_scalastampa->isModified())
        return;
    double valore = 0;
    if (!m_win->FormatCoefficienti().lineEditToReal(ui->lineEdit_scalastampa, kScalaStampaMinima,
                                                    kScalaStampaMassima, valore))
        return;
    ui->lineEdit_scalastampa->setModified(false);
    m_scalaStampa = valore;
    aggiornaDimensioniStampa();
}

// A print side typed: while linked, the other side keeps the ratio the two had.
void DialogSetImage::leggiStampa(QLineEdit* campo, double& lato, double& altroLato, QLineEdit* campoAltro)
{
    if (!m_win)
        return;
    double valore = 0;
    m_valido = m_win->FormatLunghezza().lineEditToReal(campo, kStampaMinima, kStampaMassima, valore);
    if (!m_valido)
        return;
    const double rapporto = altroLato / lato;
    lato = valore;
    if (m_collegati) {
        altroLato = lato * rapporto;
        campoAltro->setText(m_win->FormatLunghezza().formatReal(altroLato));
    }
    passoStampaComune();
}

void DialogSetImage::on_lineEdit_dimensioneX_stampa_editingFinished()
{
    leggiStampa(ui->lineEdit_dimensioneX_stampa, m_stampaX, m_stampaY, ui->lineEdit_dimensioneY_stampa);
}

void DialogSetImage::on_lineEdit_dimensioneY_stampa_editingFinished()
{
    leggiStampa(ui->lineEdit_dimensioneY_stampa, m_stampaY, m_stampaX, ui->lineEdit_dimensioneX_stampa);
}

void DialogSetImage::on_checkBox_clicked(bool checked)
{
    m_collegati = checked;
}

// Runs after the box's own accept(): the dialog closes either way, and after a refused
// entry the main window keeps its settings.
void DialogSetImage::on_buttonBox_accepted()
{
    if (!m_win)
        return;
    if (!m_valido) {
        utility::alertMessage(tr("Errore i valori rimangono invariati"));
        return;
    }
    m_win->m_dimensioneX = m_realeX / m_scalaNaturale;
    m_win->m_dimensioneY = m_realeY / m_scalaNaturale;
    m_win->m_pixelX = m_pixelX;
    m_win->m_pixelY = m_pixelY;
    m_win->m_risoluzione = m_risoluzione;
    m_win->m_fondoTrasparente = ui->checkBox_sfondotrasparente->isChecked();
    // The viewer renders with the main window's renderer settings, which it edits in place.
    if (m_viewer)
        m_win->m_ospPrefViewer.dimImg = QSize(m_pixelX, m_pixelY);
}
