// The R.A.I. check: per floor, each room's (set's) lighting surface against its walkable
// floor surface, "OK" from one eighth up.
#include "building/windowcomputo.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/misureelemento.h"

#include <QComboBox>
#include <QMap>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {
constexpr int kColAmbiente = 20;
constexpr int kColSuperficie = 15;
constexpr int kColRapporto = 10;
constexpr int kColStato = 6;
// Areas are summed in square centimetres and divided only when a row is written: 125000 becomes
// 12.50 mq.
constexpr float kCm2PerM2 = 10000.0f;
const QColor kColoreOK(0, 255, 0);
const QColor kColoreNO(255, 0, 0);
const QString kFineRiga = QStringLiteral("\r\n");
} // namespace

// Browser, TAB text and m_browserVuoto are reset together. With the flag true the first title goes
// into the document's empty block instead of opening a second one under a blank line.
void WindowComputo::generaRAI()
{
    textBrowser->clear();
    m_testoTab.clear();
    m_browserVuoto = true;
    const QList<CTipoLucRec*> piani = pianiDelComputo(comboBox->currentIndex());
    for (CTipoLucRec* piano : piani)
        calcolaRAIPiano(piano);
}

void WindowComputo::calcolaRAIPiano(CTipoLucRec* piano)
{
    const QColor normale = textBrowser->palette().color(QPalette::Text);
    const QVector<QString>& insiemi = mainWin->listaInsieme;
    // Gives a null string for code 0, a negative code or one past the list, and the callers then
    // leave the element out. They test isNull, so a set whose name is empty but not null still
    // gets a row.
    auto stanza = [&insiemi](const CTipiElementi* e) {
        const int codice = e->insieme();
        return codice > 0 && codice < insiemi.size() ? insiemi.at(codice) : QString();
    };
    // The key is the name and not the code: sets with the same name add up in one row, and QMap
    // hands the rows out sorted by name.
    QMap<QString, float> calpestabile;
    QMap<QString, float> illuminante;
    const auto figli = piano->childItems();
    for (QGraphicsItem* figlio : figli) {
        const int tipo = figlio->type() - QGraphicsItem::UserType;
        auto* elemento = dynamic_cast<CTipiElementi*>(figlio);
        if (!elemento || elemento->deleted())
            continue;
        // Runs before the surfaces below are read, for walls as well as floors.
        ricalcolaMisure(figlio);
        if (tipo == TYPE_RECT) {
            const QString nome = stanza(elemento);
            if (!nome.isNull())
                calpestabile[nome] += float(static_cast<CTipoRetRec*>(figlio)->area());
        } else if (tipo == TYPE_POLYGON) {
            const QString nome = stanza(elemento);
            if (!nome.isNull())
                calpestabile[nome] += float(areaRealeSpezzata(static_cast<CTipoSolSpezRec*>(figlio)));
        } else if (tipo == TYPE_WALL) {
            // Openings are reached through their wall, but it is the opening's own set that picks
            // the room. One 120 wide and 150 high adds 18000, that is 1.80 mq.
            const auto aperture = static_cast<CTipoMurRec*>(figlio)->getListOpening();
            for (CTipoAperturaRec* a : aperture) {
                if (!a || a->deleted())
                    continue;
                const QString nome = stanza(a);
                if (!nome.isNull())
                    illuminante[nome] += float(a->getAltezza() * a->larghezza());
            }
        }
    }
    // Walkable surface decides whether there is a table: a floor that has only openings in its
    // sets gets no title either.
    if (calpestabile.isEmpty())
        return;

    // Lines still queued by aggiungi must reach the document first, because the rows below bypass
    // that queue to colour a single field.
    scaricaTesto();
    QTextCursor cursore(textBrowser->document());
    cursore.movePosition(QTextCursor::End);
    // The block is opened before a row and not after it, so the text never ends in an empty line.
    // m_browserVuoto is shared with scaricaTesto, which keeps both ways of writing in step.
    auto nuovaRiga = [&](const QString& testo, const QFont& font, const QColor& colore) {
        if (!m_browserVuoto)
            cursore.insertBlock();
        m_browserVuoto = false;
        QTextCharFormat formato;
        formato.setFont(font);
        formato.setForeground(colore);
        cursore.setCharFormat(formato);
        cursore.insertText(testo);
    };
    const QString titolo = tr("RAGGRUPPAMENTO E CALCOLO R.A.I. (%1)").arg(piano->getNomeLuc());
    nuovaRiga(titolo, fontTitolo, normale);
    m_testoTab += titolo + kFineRiga;
    const QString ambiente = tr("Ambiente"), calp = tr("Sup. Calp.(mq)"), illu = tr("Sup. Illu.(mq)"),
                  rai = tr("R.A.I."), stato = tr("Stato");
    // A negative width aligns left. With the titles as written here the line is 20 + 15 + 15 + 10
    // + 6 and four blanks, 70 characters; a longer translation stretches it, and the rule takes
    // its length from the result.
    const QString intestazione = QStringLiteral("%1 %2 %3 %4 %5")
                                     .arg(ambiente, -kColAmbiente)
                                     .arg(calp, kColSuperficie)
                                     .arg(illu, kColSuperficie)
                                     .arg(rai, kColRapporto)
                                     .arg(stato, kColStato);
    const QString regola(intestazione.size(), QLatin1Char('-'));
    m_testoTab += QStringLiteral("%1\t%2\t%3\t%4\t%5").arg(ambiente, calp, illu, rai, stato) + kFineRiga;
    nuovaRiga(intestazione, fontTesto, normale);
    nuovaRiga(regola, fontTesto, normale);

    for (auto it = calpestabile.cbegin(); it != calpestabile.cend(); ++it) {
        const float sc = it.value() / kCm2PerM2;
        // A room without openings counts as 0 and so ends as NO, provided it has walkable surface.
        const float si = illuminante.value(it.key(), 0.0f) / kCm2PerM2;
        QString rapporto = QStringLiteral("-");
        QString testoStato = tr("Sup. Calp. 0");
        QString statoTab;
        QColor colore = normale;
        // A zero surface is never divided by: the row keeps the dash, the normal colour and an
        // empty TAB state.
        if (sc > 0) {
            const float r = si / sc;
            rapporto = QString::number(r, 'f', 3);
            // The unrounded ratio is compared: 2.5 over 20 gives 0.125 and passes, while 0.1248 is
            // also shown as 0.125 but gets NO.
            const bool ok = r >= float(kRapportoRAI);
            testoStato = ok ? QStringLiteral("     OK") : QStringLiteral("     NO");
            statoTab = ok ? QStringLiteral("\tOK") : QStringLiteral("\tNO");
            colore = ok ? kColoreOK : kColoreNO;
        }
        // Only the shown name is cut. Rooms that differ after the 20th character keep separate
        // rows, since the map holds the whole name.
        const QString nome = it.key().left(kColAmbiente);
        // One pass over the padded fields: a room named with a "%2" keeps it.
        nuovaRiga(QStringLiteral("%1 %2 %3 %4")
                      .arg(nome.leftJustified(kColAmbiente), QString::number(sc, 'f', 2).rightJustified(kColSuperficie),
                           QString::number(si, 'f', 2).rightJustified(kColSuperficie),
                           rapporto.rightJustified(kColRapporto)),
                  fontTesto, normale);
        // The state is a second fragment in the same block, so that the colour touches it alone.
        QTextCharFormat formatoStato;
        formatoStato.setFont(fontTesto);
        formatoStato.setForeground(colore);
        cursore.setCharFormat(formatoStato);
        cursore.insertText(testoStato);
        m_testoTab += QStringLiteral("%1\t%2\t%3\t%4")
                          .arg(nome, QString::number(sc, 'f', 2), QString::number(si, 'f', 2), rapporto)
                      + statoTab + kFineRiga;
    }
    nuovaRiga(regola, fontTesto, normale);
}
