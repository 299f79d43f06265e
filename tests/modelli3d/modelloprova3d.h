// What the 3D-model import tests share: model files written into a temporary folder,
// a window whose prompter answers the choosers and the texture question, and the
// options box answered as the user would.
#ifndef MODELLOPROVA3D_H
#define MODELLOPROVA3D_H

#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomeshrec.h"
#include "exchange/dialogs/dialogimport3dmodel.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/form/paginaprova.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace tavemtest {

// Writes `contenuto` as `nome` in the folder; the path, or empty when it failed.
inline QString scriviModello(const QTemporaryDir& cartella, const QString& nome, const QByteArray& contenuto)
{
    const QString percorso = cartella.filePath(nome);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size())
        return QString();
    return percorso;
}

// The file chooser gives `file` (the texture chooser `texture`), the texture question
// gets `risposta`; every request is noted.
class PrompterModello3D : public PrompterPagina
{
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        richieste << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return caption == QLatin1String("Texture") ? texture : file;
    }
    SearchChoice askSearchElsewhere(const QString& text, const QString& informativeText,
                                    const QString& neverText) override
    {
        domande << text + QLatin1Char('|') + informativeText + QLatin1Char('|') + neverText;
        return risposta;
    }
    QString file;
    QString texture;
    SearchChoice risposta = SearchChoice::No;
    QStringList richieste;
    QStringList domande;
};

class FinestraModello3D : public FinestraPagina
{
public:
    // An empty window still has the base material a document's table starts with.
    FinestraModello3D()
    {
        if (materiale.isEmpty())
            materiale.append(new CTipoMateriale(this));
    }

    QList<CTipoMeshRec*> meshes() const
    {
        QList<CTipoMeshRec*> trovate;
        for (QGraphicsItem* figlio : currentLayer()->childItems()) {
            if (auto* mesh = dynamic_cast<CTipoMeshRec*>(figlio))
                trovate << mesh;
        }
        return trovate;
    }
};

// The options the user picks in the import's box, by list index; Ok unless `annulla`.
struct OpzioniModello3D {
    int unita = -1;   // -1: as the box opens
    int asse = -1;
    int compatta = -1; // -1 as it opens, 0 off, 1 on
    int smussa = -1;
    bool annulla = false;
};

// Answers the options box with `o` while it lives.
class RispostaOpzioni3D : public RispostaDialogo<DialogImport3DModel>
{
public:
    explicit RispostaOpzioni3D(const OpzioniModello3D& o)
        : RispostaDialogo<DialogImport3DModel>([o](DialogImport3DModel* d) {
              if (o.unita >= 0)
                  d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(o.unita);
              if (o.asse >= 0)
                  d->findChild<QComboBox*>(QStringLiteral("comboBox_asse_verticale"))->setCurrentIndex(o.asse);
              if (o.compatta >= 0)
                  d->findChild<QCheckBox*>(QStringLiteral("checkBox_ottimizza"))->setChecked(o.compatta == 1);
              if (o.smussa >= 0)
                  d->findChild<QCheckBox*>(QStringLiteral("checkBox_smussaBordi"))->setChecked(o.smussa == 1);
              auto* pulsanti = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
              pulsanti->button(o.annulla ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)->click();
          })
    {
    }
};

} // namespace tavemtest

#endif // MODELLOPROVA3D_H
