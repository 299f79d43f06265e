// "Immagine": the view's picture as a JPEG in the folder TavemCad's bridge lists.
#include "mainwindow.h"

#include "glwidget.h"
#include "interazione.h"
#include "istantanea.h"

#include <QDebug>
#include <QDir>
#include <QImage>

void MainWindow::on_pushButton_image_clicked()
{
    const QImage immagine = glWidget->grabFramebuffer();
    const QString cartella = cartellaIstantanee();
    MisureVista misure;
    misure.prospettiva = glWidget->isPerspective();
    misure.larghezzaPixel = glWidget->width();
    misure.altezzaPixel = glWidget->height();
    misure.larghezzaVisibile = glWidget->getVisibleWidth();
    misure.altezzaVisibile = glWidget->getVisibleHeight();
    misure.zoom = glWidget->getZoom();
    if (misure.prospettiva)
        qDebug() << glWidget->geometry();
    const QString percorso = primoPercorsoLibero(cartella, nomeIstantanea(misure));
    // TavemCad creates the folder when its bridge opens; a first run of our own may not have it.
    const bool salvata = QDir().mkpath(cartella) && !immagine.isNull() && immagine.save(percorso, "JPG");
    if (salvata) {
        qDebug() << "Immagine salvata!";
        nubilo::interazione().avviso(tr("L'immagine è stata salvata correttamente"));
    } else {
        nubilo::interazione().avviso(tr("Impossibile salvare l'immagine %1").arg(QDir::toNativeSeparators(percorso)));
    }
    glWidget->setFocus();
}
