// The materials editor's files: the user's default table restored and saved, and the
// selected rows exported to, or rows imported from, a material file.
#include "Dialog/dialogparametrimateriali.h"
#include "ui_dialogparametrimateriali.h"

#include "app/fileimpostazioni.h"
#include "app/letturamateriali.h"
#include "app/mainwindow.h"
#include "app/sceltafile.h"
#include "core/ctipomateriale.h"
#include "core/ctipomaterialeospray.h"
#include "core/ctipotexture.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <memory>

namespace {

const QString kSuffissoMateriali = QStringLiteral("mats");
// Material files carry the stream form of this version, whatever the library's default.
constexpr int kVersioneFlusso = QDataStream::Qt_5_15;

// Gives the first documents folder the system reports as the starting point of both file dialogs,
// or an empty string when it reports none.
QString primaCartellaDocumenti()
{
    const QStringList cartelle = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return cartelle.isEmpty() ? QString() : cartelle.constFirst();
}

}

// Swaps the window's whole table for the default one, then repairs what depends on it: the count,
// the current material, the menu and the rows.
void DialogParametriMateriali::leggiParametriDefault()
{
    const QVector<CTipoMateriale*> letti = letturaMateriali::tabellaDefault(win);
    // The materials replaced stay with the window: elements may still hold them.
    win->materiale.clear();
    // Entry 0 is a null placeholder, so materials start at index 1 and numMateriali counts the
    // placeholder too: 5 materials read give 6.
    win->materiale.append(nullptr);
    win->materiale += letti;
    win->numMateriali = int(win->materiale.size());
    // A current material that left the table would no longer match its index.
    const qsizetype attuale = win->materiale.indexOf(win->materialeAttuale);
    // Covers both a current material no longer in the list (-1) and a null one, which matches the
    // placeholder at 0. Taking entry 1 instead relies on the default table holding at least one
    // material.
    if (attuale <= 0) {
        win->indexMaterialeAttuale = 1;
        win->materialeAttuale = win->materiale.at(1);
    }
    win->aggiornaMenuMateriali();
    // Comes last because the rows are filled from the window's table, which must already be
    // complete.
    initTable();
}

bool DialogParametriMateriali::salvaParametriDefault()
{
    const QString percorso = fileImpostazioni::cartellaUtente() + QLatin1Char('/') + win->LINGUAGGIO_SAVE
                             + QStringLiteral(MATERIALS_SAVE);
    // Null entries are left out before counting, so the number written agrees with the records
    // that follow.
    QVector<CTipoMateriale*> materiali;
    for (int i = 1; i < win->materiale.size(); ++i) {
        if (CTipoMateriale* m = win->materiale.at(i))
            materiali.append(m);
    }
    return fileImpostazioni::scrivi(percorso, [&](QDataStream& out) {
        // The count includes the placeholder entry, though no record is written for it: 3
        // materials are announced as 4. The export below writes the plain number of records
        // instead.
        out << qint32(materiali.size() + 1);
        for (CTipoMateriale* m : std::as_const(materiali))
            out << *m;
    });
}

void DialogParametriMateriali::on_pushButton_esporta_clicked()
{
    QTableWidget* tabella = ui->tableWidgetMateriali;
    if (tabella->rowCount() < 2)
        return;
    const QList<int> righe = righeSelezionate();
    if (righe.isEmpty()) {
        utility::alertMessage(tr("Non ci sono materiali selezionati!"));
        return;
    }
    // The table is accepted before a file name is asked, so cancelling the file dialog still
    // leaves the edited rows in the main window.
    if (!accettaTabella())
        return;
    QString nome = Prompter::current()->saveFileName(tr("Esporta formato materiali"), primaCartellaDocumenti(),
                                                    QStringLiteral("*.mats"));
    if (nome.isEmpty())
        return;
    // Only a name without any suffix is completed: "legno" becomes "legno.mats", while "legno.dat"
    // stays as typed.
    if (QFileInfo(nome).suffix().isEmpty())
        nome += QLatin1Char('.') + kSuffissoMateriali;

    // Each record is built from the row's cells alone, on a material of its own.
    std::vector<std::unique_ptr<CTipoMateriale>> records;
    // The file keeps the order of righeSelezionate, which takes each range from its bottom row up:
    // selected rows 2 to 4 are written as 4, 3, 2.
    for (int riga : righe) {
        auto m = std::make_unique<CTipoMateriale>(win);
        // Without a parent the record belongs to its unique_ptr alone.
        m->setParent(nullptr);
        m->nomeMateriale = tabella->item(riga, kColNome)->text();
        m->coloreMatRGB = tabella->item(riga, kColMateriale)->background().color();
        m->coloreSpeculareRGB = tabella->item(riga, kColSpeculare)->background().color();
        m->coloreTrasparenzaRGB = tabella->item(riga, kColTrasparenza)->background().color();
        if (CtipoTexture* texture = textureDellaRiga(riga)) {
            // A copy, so that setting proporzioni for the file does not alter the texture the row
            // refers to.
            m->textureDiffuse = new CtipoTexture(texture);
            m->textureDiffuse->proporzioni = true;
            const auto* casella = qobject_cast<QCheckBox*>(tabella->cellWidget(riga, kColAttiva));
            m->textureAttiva = casella && casella->isChecked();
        }
        m->matOsp = TipoMatOsp(tipoDellaRiga(riga));
        if (CTipoMaterialeOspRay* parametri = parametriDellaRiga(riga)) {
            // A new object of the same kind receives the values, so the exported record shares
            // nothing with the row's.
            m->matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(parametri->tipo());
            if (m->matOSP)
                *m->matOSP = *parametri;
        }
        // The acceptance above has checked both coefficients.
        qreal valore = 0;
        if (win->FormatCoefficienti().lineEditToReal(tabella->item(riga, kColAmbiente), 0, kCoeffMassimo, valore))
            m->coefficienteAmbientale = valore;
        if (win->FormatCoefficienti().lineEditToReal(tabella->item(riga, kColCoeffSpeculare), 0, kCoeffMassimo, valore))
            m->controlloSpeculare = valore;
        records.push_back(std::move(m));
    }
    const bool scritto = fileImpostazioni::scrivi(nome, [&](QDataStream& out) {
        out << qint32(records.size());
        for (const auto& m : records)
            out << *m;
    });
    if (!scritto)
        utility::alertMessage(tr("Impossibile scrivere il file %1").arg(QDir::toNativeSeparators(nome)));
}

void DialogParametriMateriali::on_pushButton_importa_clicked()
{
    const QString nome =
        sceltaFile::apri(win, this, tr("Apri File"), primaCartellaDocumenti(), tr("Importa materiali (*.mats)"));
    QFile file(nome);
    if (!nome.isEmpty() && file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        // Must be set before the first read, since the layout of streamed Qt types can depend on
        // the stream version.
        in.setVersion(kVersioneFlusso);
        QVector<CTipoMateriale*> letti;
        // A refused list adds no row at all; rows are appended only once the whole list has been
        // read.
        if (!letturaMateriali::leggiLista(in, win, letti)) {
            utility::alertMessage(tr("Il file %1 non è un file di materiali valido: nessun materiale importato")
                                      .arg(QDir::toNativeSeparators(nome)));
        } else {
            QTableWidget* tabella = ui->tableWidgetMateriali;
            for (CTipoMateriale* letto : std::as_const(letti)) {
                // The material read lives for one pass of the loop only, so the row gets its
                // values but no pointer to it, and materiale is cleared below.
                std::unique_ptr<CTipoMateriale> m(letto);
                DatiRiga dati = datiDaMateriale(*m);
                dati.materiale = nullptr;
                dati.daTabella = false;
                // The row takes a copy of the texture and the kind record itself.
                dati.texture = m->textureDiffuse ? new CtipoTexture(m->textureDiffuse) : nullptr;
                metteDaParte(dati.texture);
                // Detached only after datiDaMateriale has filled dati.parametri, and before m is
                // destroyed, so the record passes from the material to the row.
                m->matOSP = nullptr;
                metteDaParte(dati.parametri);
                const int riga = tabella->rowCount();
                tabella->setRowCount(riga + 1);
                scriviRiga(riga, dati);
                // Declared after scriviRiga, so the table's signals are held back only while the
                // panels are filled and the selection cleared, up to the end of each pass.
                const QSignalBlocker blocco(tabella);
                mostraMaterialeNeiPannelli(*m);
                tabella->clearSelection();
            }
            minputOK = true;
            utility::addPreferredUrl(win->urls, nome);
        }
    }
    // Imported rows stand at the end and names are settled in row order, so existing rows keep
    // theirs: a second "B" coming from the file becomes "B2". This also runs when nothing was
    // imported.
    controlloNomiDoppi();
}
