#include "Dialog/dialogprompt.h"
#include "ui_dialogprompt.h"

#include "core/categorielog.h"

#include <QByteArray>
#include <QMouseEvent>
#include <QMovie>
#include <QtDebug>

const QString DialogPrompt::kAnimazione = QStringLiteral(":tavemcad26prompt.gif");

// The animation is compiled into the static library, where nothing else would pull it in.
static void caricaAnimazione()
{
    static bool caricata = false;
    if (!caricata) {
        Q_INIT_RESOURCE(avvio);
        caricata = true;
    }
}

DialogPrompt::DialogPrompt(QWidget* parent, const QString& animazione)
    : QDialog(parent)
    , ui(new Ui::DialogPrompt)
{
    ui->setupUi(this);
    caricaAnimazione();
    auto* filmato = new QMovie(animazione, QByteArray());
    if (!filmato->isValid()) {
        qCWarning(logApp) << "start prompt:" << filmato->lastErrorString();
        delete filmato;
        return;
    }
    movie = filmato;
    ui->label->setMovie(movie);
    connect(movie, &QMovie::finished, this, &DialogPrompt::finito);
    connect(movie, &QMovie::frameChanged, this, &DialogPrompt::frameChanged_Handler);
    movie->start();
}

DialogPrompt::~DialogPrompt()
{
    delete movie;
    delete ui;
}

void DialogPrompt::finito()
{
    qCDebug(logApp) << "finito";
    // An animation that plays once ends here; the prompt must not outlive it, since it
    // keeps the whole window from taking input.
    chiudi();
}

void DialogPrompt::frameChanged_Handler(int frameNumber)
{
    // With no known length there is no last frame to wait for: the prompt gives way at
    // once rather than stay up blocking the window.
    const int fotogrammi = movie ? movie->frameCount() : 0;
    if (fotogrammi <= 0 || frameNumber >= fotogrammi - 1)
        chiudi();
}

void DialogPrompt::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    chiudi();
}

void DialogPrompt::chiudi()
{
    if (movie)
        movie->stop();
    close();
    deleteLater();
}
