// A main window with a small material table of the test's and the materials editor
// over it, with a prompter that answers colours, paths and information boxes.
#ifndef BANCOMATERIALI_H
#define BANCOMATERIALI_H

#include "Dialog/dialogparametrimateriali.h"
#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "tests/prompterprova.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace tavemtest {

class PrompterMateriali : public PrompterProva
{
public:
    QColor chooseColor(const QColor&, QWidget*) override { return colore; }
    QString saveFileName(const QString& titolo, const QString&, const QString&) override
    {
        titoli << titolo;
        return salva;
    }
    QString openFileName(const QString& titolo, const QString&, const QString& filtro) override
    {
        titoli << titolo;
        filtri << filtro;
        return apri;
    }
    void information(QWidget*, const QString& titolo, const QString& testo) override
    {
        informazioni << titolo + QStringLiteral(": ") + testo;
    }
    QColor colore;
    QString salva;
    QString apri;
    QStringList titoli;
    QStringList filtri;
    QStringList informazioni;
};

// A material of the test's: its name, colour and coefficients.
inline CTipoMateriale* nuovoMateriale(MainWindow& win, const QString& nome, const QColor& colore = QColor(Qt::gray),
                                      double ambiente = 0.5)
{
    auto* m = new CTipoMateriale(&win);
    m->nomeMateriale = nome;
    m->coloreMatRGB = colore;
    m->coloreTrasparenzaRGB = QColor(colore.alpha(), colore.alpha(), colore.alpha());
    m->coefficienteAmbientale = ambiente;
    m->controlloSpeculare = 0.25;
    return m;
}

// A texture of `larghezza` x `altezza` cm over a 20 x 10 pixel image.
inline CtipoTexture* nuovaTexture(qreal larghezza = 200, qreal altezza = 100)
{
    auto* t = new CtipoTexture(CTipoMateriale::kSerieCorrente);
    t->larghezza = larghezza;
    t->altezza = altezza;
    t->hBitDiffuse = new QImage(20, 10, QImage::Format_RGB32);
    t->hBitDiffuse->fill(Qt::darkGreen);
    return t;
}

struct BancoMateriali {
    // The window's table becomes the materials named, the first of them current.
    explicit BancoMateriali(const QStringList& nomi = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
    {
        win.materiale = {nullptr};
        for (const QString& nome : nomi)
            win.materiale.append(nuovoMateriale(win, nome));
        win.numMateriali = int(win.materiale.size());
        win.indexMaterialeAttuale = 1;
        win.materialeAttuale = win.materiale.value(1);
        // What the start told (settings files the test's folder lacks) is forgotten.
        prompter.avvisi.clear();
    }
    ~BancoMateriali()
    {
        dialogo.reset();
        win.setWindowModified(false);
    }
    BancoMateriali(const BancoMateriali&) = delete;
    BancoMateriali& operator=(const BancoMateriali&) = delete;

    // The editor over the window's table as it is now.
    DialogParametriMateriali& apri()
    {
        dialogo = std::make_unique<DialogParametriMateriali>(&win);
        dialogo->initTable();
        prompter.avvisi.clear();
        return *dialogo;
    }

    QTableWidget* tabella() const { return figlio<QTableWidget>("tableWidgetMateriali"); }
    template <class T>
    T* figlio(const char* nome) const
    {
        return dialogo->findChild<T*>(QLatin1String(nome));
    }
    QLineEdit* campo(const char* nome) const { return figlio<QLineEdit>(nome); }
    void premi(const char* nome) const { QTest::mouseClick(figlio<QPushButton>(nome), Qt::LeftButton); }
    void premi(QDialogButtonBox::StandardButton tasto) const
    {
        figlio<QDialogButtonBox>("buttonBox")->button(tasto)->click();
    }
    QStringList nomiRighe() const
    {
        QStringList nomi;
        for (int riga = 0; riga < tabella()->rowCount(); ++riga)
            nomi << tabella()->item(riga, DialogParametriMateriali::kColNome)->text();
        return nomi;
    }
    QStringList nomiFinestra() const
    {
        QStringList nomi;
        for (int i = 1; i < win.materiale.size(); ++i)
            nomi << win.materiale.at(i)->nomeMateriale;
        return nomi;
    }
    QCheckBox* casella(int riga) const
    {
        return qobject_cast<QCheckBox*>(tabella()->cellWidget(riga, DialogParametriMateriali::kColAttiva));
    }
    QComboBox* comboTipo(int riga) const
    {
        return qobject_cast<QComboBox*>(tabella()->cellWidget(riga, DialogParametriMateriali::kColTipo));
    }
    // The user picks `indice` in the kind combo of `riga`.
    void scegliTipo(int riga, int indice) const
    {
        QComboBox* combo = comboTipo(riga);
        combo->setCurrentIndex(indice);
        Q_EMIT combo->activated(indice);
    }
    // The user types `testo` into the field and leaves it.
    void scrivi(const char* nome, const QString& testo) const
    {
        QLineEdit* c = campo(nome);
        c->setText(testo);
        Q_EMIT c->editingFinished();
    }

    PrompterMateriali prompter;
    MainWindow win;
    std::unique_ptr<DialogParametriMateriali> dialogo;
};

} // namespace tavemtest

#endif // BANCOMATERIALI_H
