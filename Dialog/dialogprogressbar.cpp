/*
 * Shows the progress of an import whose caller runs the loop: iniziaFile() for each file,
 * aggiorna() while its points are read, fine() at the end. Each refresh ends in ridisegna(), as
 * the GUI thread is busy and would not paint by itself.
 */
#include "Dialog/dialogprogressbar.h"
#include "ui_dialogprogressbar.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>

namespace {
constexpr qint64 kPassoAvanzamentoMinimo = 200;
constexpr qint64 kAggiornamentiAvanzamento = 200;
constexpr int kMillisecondiGiornoAvanzamento = 24 * 60 * 60 * 1000;
constexpr int kPercentualeAvanzamento = 100;

// %L1 groups the digits as the default locale does.
QString testoConteggio(qint64 n)
{
    return QStringLiteral("%L1").arg(n);
}

QString testoLetti(qint64 letti, qint64 annunciati)
{
    return testoConteggio(letti) + QStringLiteral(" / ") + testoConteggio(annunciati);
}
}

DialogProgressBar::DialogProgressBar(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogProgressBar)
{
    ui->setupUi(this);
}

DialogProgressBar::~DialogProgressBar()
{
    delete ui;
}

qint64 DialogProgressBar::passo(qint64 annunciati)
{
    // 1,000,000 points give a step of 5000; 10,000 would give 50 and are raised to 200.
    return std::max(kPassoAvanzamentoMinimo, annunciati / kAggiornamentiAvanzamento);
}

QString DialogProgressBar::tempoRimanente(qint64 trascorsiMs, qint64 letti, qint64 annunciati)
{
    if (letti <= 0)
        return QString();
    // 10,000 ms for 200,000 of 1,000,000 points make 50,000 ms in all, so 40,000 remain: 40
    // seconds.
    const double rimanente = double(trascorsiMs) / double(letti) * double(annunciati) - double(trascorsiMs);
    // Checked as a double, before the cast to int could overflow.
    if (!(rimanente >= 0) || rimanente >= kMillisecondiGiornoAvanzamento)
        return QString();
    return QTime::fromMSecsSinceStartOfDay(int(rimanente)).toString(Qt::TextDate);
}

void DialogProgressBar::iniziaFile(int indice, int numeroFile, const QString& percorso)
{
    ui->label_nomefile->setText(percorso);
    ui->label_numfile->setText(QStringLiteral("%1/%2").arg(indice + 1).arg(numeroFile));
    ui->label_puntiLetti->setText(testoLetti(0, 0));
    ui->label_puntiInseriti->setText(testoConteggio(0));
    ui->label_tempo->setText(QStringLiteral("0,00"));
    // An empty range makes the bar busy until aggiorna() sets a real one.
    ui->progressBar->setRange(0, 0);
    ui->label_progressbar->setText(tr("Preparazione..."));
    ridisegna();
}

void DialogProgressBar::aggiorna(qint64 numeroLetti, qint64 annunciati, int inizioMs, qint64 inseriti)
{
    if (numeroLetti < 2) {
        ui->label_progressbar->setText(tr("Importazione..."));
        ui->progressBar->setRange(0, kPercentualeAvanzamento);
    }
    // Counts between multiples are dropped, so a caller that skips over a multiple misses that
    // refresh.
    if (numeroLetti % passo(annunciati) != 0)
        return;
    // An announced total of 0 gives 0 percent instead of a division by zero.
    const int percento = annunciati > 0 ? int(std::clamp<qint64>(numeroLetti * kPercentualeAvanzamento / annunciati, 0, kPercentualeAvanzamento)) : 0;
    ui->progressBar->setValue(percento);
    ui->label_puntiLetti->setText(testoLetti(numeroLetti, annunciati));
    ui->label_puntiInseriti->setText(testoConteggio(inseriti));
    // A file read across midnight counts on into the next day.
    qint64 trascorsi = qint64(QTime::currentTime().msecsSinceStartOfDay()) - inizioMs;
    if (trascorsi < 0)
        trascorsi += kMillisecondiGiornoAvanzamento;
    ui->label_tempo->setText(tempoRimanente(trascorsi, numeroLetti, annunciati));
    ridisegna();
}

void DialogProgressBar::fine()
{
    ui->label_progressbar->setText(tr("Impostazioni finali..."));
    ui->progressBar->setRange(0, 0);
    ridisegna();
}

void DialogProgressBar::ridisegna()
{
    repaint();
    // Pending events may run slots here, before the import continues.
    QCoreApplication::processEvents();
}
