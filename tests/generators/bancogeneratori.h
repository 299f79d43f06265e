// A main window for the generator tests: its settings file kept out of both folders
// around each test, elements drawn on the current floor and selected, and the dialog run
// by its OK or Cancel button as the user would.
#ifndef BANCOGENERATORI_H
#define BANCOGENERATORI_H

#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"
#include "tests/finestraprova.h"

#include <QDataStream>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace tavemtest {

class BancoGeneratori
{
public:
    explicit BancoGeneratori(const QString& nomeFile)
        : m_nome(nomeFile)
    {
        togliFile();
    }
    ~BancoGeneratori() { togliFile(); }
    BancoGeneratori(const BancoGeneratori&) = delete;
    BancoGeneratori& operator=(const BancoGeneratori&) = delete;

    MainWindow& w() { return f.w(); }
    QStringList& avvisi() { return f.prompter.avvisi; }
    QString fileUtente() const { return fileImpostazioni::percorsoUtente(m_nome); }
    QString fileProgramma() const { return cartellaProgramma::file(m_nome); }
    QByteArray byteUtente() const { return leggiByte(fileUtente()); }

    static QByteArray leggiByte(const QString& percorso)
    {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool scriviByte(const QString& percorso, const QByteArray& byte)
    {
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        QFile file(percorso);
        return file.open(QIODevice::WriteOnly) && file.write(byte) == byte.size();
    }

    // A rectangle element of the current floor, selected.
    CTipoRetRec* rettangolo(const QRectF& r)
    {
        auto* e = new CTipoRetRec(r.x(), r.y(), r.width(), r.height(), w().currentLayer());
        e->setMyDocument(&w());
        seleziona(e);
        return e;
    }
    CTipoSolSpezRec* poligono(const QPolygonF& contorno)
    {
        auto* e = new CTipoSolSpezRec(contorno, w().currentLayer());
        e->setMyDocument(&w());
        seleziona(e);
        return e;
    }
    static void seleziona(QGraphicsItem* item)
    {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }

    static void premi(QDialog& dialogo, QDialogButtonBox::StandardButton tasto)
    {
        dialogo.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(tasto)->click();
    }
    // Types `testo` into the field and leaves it, as the user does.
    static void scrivi(QDialog& dialogo, const char* campo, const QString& testo)
    {
        auto* le = dialogo.findChild<QLineEdit*>(QLatin1String(campo));
        le->setText(testo);
        emit le->editingFinished();
    }
    static QString testo(QDialog& dialogo, const char* campo)
    {
        return dialogo.findChild<QLineEdit*>(QLatin1String(campo))->text();
    }

    FinestraProva<> f;

private:
    void togliFile() const
    {
        for (const QString& percorso : {fileUtente(), fileProgramma()}) {
            QFile::remove(percorso);
            const QFileInfo info(percorso);
            for (const QString& nome : info.dir().entryList({info.fileName() + QStringLiteral(".*")}))
                QFile::remove(info.dir().filePath(nome));
        }
    }

    QString m_nome;
};

// The points of a grid mesh's row in scene coordinates and their absolute heights.
inline QPolygonF rigaScena(const CTipoMeshRec* mesh, int riga)
{
    return mesh->mapToScene(mesh->m_rigaGrid.at(riga)->poly);
}

} // namespace tavemtest

#endif // BANCOGENERATORI_H
