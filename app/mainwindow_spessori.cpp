// The main window's line-thickness table: read from its settings file at start and on
// request of the thickness editor, with the built-in table when there is no usable file.
#include "app/mainwindow.h"

#include "app/fileimpostazioni.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "styles/cspessorelinee.h"

#include <QDataStream>
#include <QtDebug>

namespace {
struct SpessorePredefinito {
    const char* nome;
    bool tradotto;   // only a word is translated; the numbers are names as they are
    int pixel;
    qreal millimetri;
};

constexpr SpessorePredefinito kSpessoriPredefiniti[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Sottile"), true, 0, 0.05},
    {"1", false, 1, 0.15}, {"2", false, 2, 0.3}, {"3", false, 3, 0.42},
    {"4", false, 4, 0.6},  {"5", false, 5, 0.8}, {"6", false, 6, 1.0},
    {"7", false, 7, 1.3},  {"8", false, 8, 1.6}, {"9", false, 9, 1.9},
};
}

void MainWindow::initSpessoriLinee()
{
    const QString percorso = fileImpostazioni::percorsoUtenteOProgramma(QStringLiteral(SPESSORI_SAVE));
    QVector<CSpessoreLinee*> letta;
    const auto esito = fileImpostazioni::leggi(
        percorso, [&](QDataStream& in) { return CSpessoreLinee::leggiTabella(in, this, letta); });
    if (esito == fileImpostazioni::Esito::Letto && !letta.isEmpty()) {
        m_listSpessorePenne = letta;
        return;
    }
    // An empty table would leave every element without a width, and Restore Defaults
    // would read the same file again: the built-in table stands in.
    if (esito == fileImpostazioni::Esito::Letto)
        qCWarning(logApp).noquote()
            << QStringLiteral("Thickness file %1 is empty: using the built-in table").arg(percorso);
    // The records dropped from the table stay with the window: a picker may still hold them.
    m_listSpessorePenne.clear();
    for (const SpessorePredefinito& voce : kSpessoriPredefiniti) {
        auto* spessore = new CSpessoreLinee(this);
        spessore->setNome(voce.tradotto ? tr(voce.nome) : QString::fromLatin1(voce.nome));
        spessore->setSpesorePixel(voce.pixel);
        spessore->setHPGL2Spess(voce.millimetri);
        m_listSpessorePenne.append(spessore);
    }
}
