/*
 * Builds the camera dialog in code at fixed positions and carries its values as text. The caller
 * fills it with setValues, and after acceptance reads the getters, which parse the fields again on
 * each call. The exchange of Y and Z happens only while filling: the getters return whatever the
 * field of that name shows, so the caller has to swap the two back. The chosen colour lives in
 * coloreScelto, with colorewidget as its swatch.
 */
#include "dialogcamerasettings.h"

#include "creawidget.h"
#include "interazione.h"
#include "testostato.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QLabel *etichetta(QWidget *parent, const char *nome, const QString &testo, int x, int y, int w, int h)
{
    auto *l = creaWidget<QLabel>(parent, nome, x, y, w, h);
    l->setText(testo);
    return l;
}

// One "X  m  [value]" row of a point's group.
QLineEdit *rigaCoordinata(QWidget *gruppo, const char *nomeAsse, const char *nomeUnita, const char *nomeCampo,
                          const QString &asse, int y)
{
    // The names passed in become object names, and connectSlotsByName looks children up by those,
    // so they should stay distinct within the dialog.
    etichetta(gruppo, nomeAsse, asse, 20, y, 31, 16);
    etichetta(gruppo, nomeUnita, QStringLiteral("m"), 110, y, 21, 16);
    return creaWidget<QLineEdit>(gruppo, nomeCampo, 142, y, 131, 21);
}

QGroupBox *gruppo(QWidget *parent, const char *nome, const QString &titolo, int x, int y, int w, int h)
{
    auto *g = creaWidget<QGroupBox>(parent, nome, x, y, w, h);
    g->setTitle(titolo);
    return g;
}

// Empty or unreadable text gives 0, without any error. The parsing uses the C locale whatever the
// user's: "1.5" gives 1.5, but "1,5" gives 0.
float valore(const QLineEdit *campo)
{
    return campo->text().toFloat();
}

} // namespace

DialogCameraSettings::DialogCameraSettings(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogCameraSettings"));
    resize(643, 332);
    setWindowTitle(tr("Setting"));

    buttonBox = creaWidget<QDialogButtonBox>(this, "buttonBox", 340, 250, 261, 32);
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    QGroupBox *vista = gruppo(this, "groupBox", tr("Punto di vista"), 10, 10, 291, 111);
    camerax = rigaCoordinata(vista, "label", "label_2", "camerax", tr("X"), 30);
    cameray = rigaCoordinata(vista, "label_4", "label_3", "cameray", tr("Y"), 50);
    cameraz = rigaCoordinata(vista, "label_6", "label_5", "cameraz", tr("Z"), 70);
    QGroupBox *osservato = gruppo(this, "groupBox_3", tr("Punto osservato"), 310, 10, 291, 111);
    osservatox = rigaCoordinata(osservato, "label_13", "label_14", "osservatox", tr("X"), 30);
    osservatoy = rigaCoordinata(osservato, "label_16", "label_15", "osservatoy", tr("Y"), 50);
    osservatoz = rigaCoordinata(osservato, "label_18", "label_17", "osservatoz", tr("Z"), 70);

    QGroupBox *piani = gruppo(this, "groupBox_7", tr("Piani di taglio"), 10, 120, 291, 81);
    etichetta(piani, "label_37", tr("Distanza minima"), 20, 30, 111, 16);
    etichetta(piani, "label_38", QStringLiteral("m"), 140, 30, 21, 16);
    distanzaminima = creaWidget<QLineEdit>(piani, "distanzaminima", 172, 30, 101, 21);
    etichetta(piani, "label_40", tr("Distanza massima"), 20, 50, 111, 16);
    etichetta(piani, "label_39", QStringLiteral("m"), 140, 50, 21, 16);
    distanzamassima = creaWidget<QLineEdit>(piani, "distanzamassima", 172, 50, 101, 21);

    tabWidget = creaWidget<QTabWidget>(this, "tabWidget", 310, 130, 291, 71);
    // The pages are made without a parent; addTab hands them to the tab widget, which then owns
    // them and their fields.
    tabProspettiva = new QWidget;
    tabProspettiva->setObjectName(QStringLiteral("tabProspettiva"));
    etichetta(tabProspettiva, "label_41", tr("Angolo di campo"), 20, 10, 111, 16);
    angolodicampo = creaWidget<QLineEdit>(tabProspettiva, "angolodicampo", 150, 10, 113, 21);
    tabWidget->addTab(tabProspettiva, tr("Prospettiva"));
    tabassonometria = new QWidget;
    tabassonometria->setObjectName(QStringLiteral("tabassonometria"));
    etichetta(tabassonometria, "label_42", tr("Ampiezza di campo"), 10, 10, 131, 16);
    ampiezzacampo = creaWidget<QLineEdit>(tabassonometria, "ampiezzacampo", 150, 10, 113, 21);
    tabWidget->addTab(tabassonometria, tr("Assonometria"));
    // Tab 0 is the perspective page, and isProspettiva relies on this order.
    tabWidget->setCurrentIndex(0);

    QGroupBox *fondo = gruppo(this, "groupBox_39", tr("Colore di fondo"), 10, 200, 291, 111);
    auto *scegli = creaWidget<QPushButton>(fondo, "pushButtonBackGroundColor", 10, 40, 111, 51);
    scegli->setText(tr("Scegli colore"));
    // Push buttons in a dialog are auto-default otherwise, and Enter in a field could then open
    // the colour choice instead of confirming.
    scegli->setAutoDefault(false);
    scegli->setFlat(false);
    colorewidget = creaWidget<QWidget>(fondo, "colorewidget", 160, 29, 121, 71);
    colorewidget->setMouseTracking(true);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Must come last: it binds the on_..._... slots to children by object name, so the widgets
    // have to exist, carry their names and belong to the dialog. Renaming a widget or its slot
    // alone breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

// An eye at (1, 2, 3) is written as X 1, Y 3, Z 2, and the observed point likewise. The up vector
// in camera[6] to camera[8] is not shown, so the dialog cannot give it back.
void DialogCameraSettings::setValues(float fieldWidth, float fieldOfView, const float camera[11],
                                     const QColor &colore, bool prospettiva)
{
    auto scrivi = [](QLineEdit *campo, float v) { campo->setText(numeroNubilo(double(v))); };
    scrivi(camerax, camera[0]);
    scrivi(cameray, camera[2]);
    scrivi(cameraz, camera[1]);
    scrivi(osservatox, camera[3]);
    scrivi(osservatoy, camera[5]);
    scrivi(osservatoz, camera[4]);
    scrivi(distanzaminima, camera[9]);
    scrivi(distanzamassima, camera[10]);
    // Both projections get their value whichever is current, so the other tab is already filled
    // when the user switches to it.
    scrivi(angolodicampo, fieldOfView);
    scrivi(ampiezzacampo, fieldWidth);
    mostraColore(colore);
    tabWidget->setCurrentWidget(prospettiva ? tabProspettiva : tabassonometria);
}

// The one place that sets coloreScelto, so the swatch and colore() agree. Until it has run,
// colore() returns an invalid QColor.
void DialogCameraSettings::mostraColore(const QColor &c)
{
    QPalette tavolozza = palette();
    // All three groups are set, or the swatch would change its colour when the window loses focus
    // or is disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        tavolozza.setBrush(g, QPalette::Window, QBrush(c));
    colorewidget->setPalette(tavolozza);
    // A child widget does not paint its Window brush by itself; without this the palette would
    // have no visible effect.
    colorewidget->setAutoFillBackground(true);
    coloreScelto = c;
}

void DialogCameraSettings::on_pushButtonBackGroundColor_clicked()
{
    const QColor scelto = nubilo::interazione().colore(coloreScelto, this);
    // An invalid colour leaves both the swatch and the stored colour as they were.
    if (scelto.isValid())
        mostraColore(scelto);
}

// Bound by name and empty: the dialog closes through the constructor's connection to accept, and
// the values are taken from the getters.
void DialogCameraSettings::on_buttonBox_accepted()
{
}

float DialogCameraSettings::cameraX() const { return valore(camerax); }
// Returns the field labelled Y, which setValues filled from the view's z: for the eye (1, 2, 3)
// this gives 3 and cameraZ gives 2.
float DialogCameraSettings::cameraY() const { return valore(cameray); }
float DialogCameraSettings::cameraZ() const { return valore(cameraz); }
float DialogCameraSettings::osservatoX() const { return valore(osservatox); }
float DialogCameraSettings::osservatoY() const { return valore(osservatoy); }
float DialogCameraSettings::osservatoZ() const { return valore(osservatoz); }
// No order or range is enforced on the clipping distances: a caller may get 0, a negative number
// or a minimum above the maximum.
float DialogCameraSettings::distanzaMinima() const { return valore(distanzaminima); }
float DialogCameraSettings::distanzaMassima() const { return valore(distanzamassima); }
float DialogCameraSettings::angoloDiCampo() const { return valore(angolodicampo); }
float DialogCameraSettings::ampiezzaCampo() const { return valore(ampiezzacampo); }

bool DialogCameraSettings::isProspettiva() const
{
    // Goes by the tab's position, while setValues selects by page pointer; inserting or moving a
    // tab would change the answer here only.
    return tabWidget->currentIndex() == 0;
}
