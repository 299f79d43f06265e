#include "AI/dialogaiapikey.h"

#include "ui_dialogaiapikey.h"

#include "AI/categorialogai.h"
#include "app/fileimpostazioni.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

DialogAIApiKey::DialogAIApiKey(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogAIApiKey)
{
    ui->setupUi(this);
}

DialogAIApiKey::~DialogAIApiKey()
{
    delete ui;
}

QString DialogAIApiKey::percorsoChiave()
{
    return fileImpostazioni::percorsoUtente(QStringLiteral(MODULOK_SAVE));
}

bool DialogAIApiKey::salvaChiave(const QString& chiave)
{
    // Not the settings files' shared writer: that one leaves the rights to the umask, and
    // the key must not be readable by others even for a moment.
    const QString percorso = percorsoChiave();
    QString errore;
    if (QDir().mkpath(QFileInfo(percorso).absolutePath())) {
        QSaveFile file(percorso);
        if (file.open(QIODevice::WriteOnly)
            && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            QDataStream out(&file);
            out.setVersion(_DataStream_);
            out << chiave;
            if (out.status() == QDataStream::Ok && file.commit())
                return true;
        }
        errore = file.errorString();
    } else {
        errore = tr("cartella non creata");
    }
    // Only the file and the reason: the key itself stays out of the log.
    qCWarning(logAI).noquote() << QStringLiteral("Chiave non salvata in %1: %2").arg(percorso, errore);
    utility::alertMessage(tr("Impossibile salvare la chiave in %1: %2").arg(QDir::toNativeSeparators(percorso), errore));
    return false;
}

void DialogAIApiKey::on_buttonBox_accepted()
{
    m_chiave = ui->lineEdit->text();
    salvaChiave(m_chiave);
}
