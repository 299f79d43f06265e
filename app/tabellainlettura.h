// One fill table as a stream carries it, read into fresh records that join or replace
// the window's table only when every table of the stream has been read. The settings
// file, documents and the fills exchange file all stage their fills this way.
#ifndef TABELLAINLETTURA_H
#define TABELLAINLETTURA_H

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "styles/ctipodiagonalefill.h"

#include <QDataStream>
#include <QVector>
#include <QtDebug>

namespace tabellaInLettura {

// Smallest stored fill: its format number, its name and its brush style.
constexpr qint64 kByteMinimiFill = 2 * streamcheck::kByteInt32 + streamcheck::kByteString;

// A fill made here and not kept, with what it made for itself: a tile's drawing is
// no one else's.
template <typename T>
inline void scartaFill(T* fill)
{
    delete fill;
}

// The line families of a diagonal fill are made with the window as owner.
template <>
inline void scartaFill(CTipoDiagonaleFill* fill)
{
    if (fill)
        qDeleteAll(fill->diag);
    delete fill;
}

// One table as the stream carries it: the window's table, its index list for floor
// files and objects, and the fills read until they replace or join the table.
template <typename T>
class TabellaInLettura
{
public:
    TabellaInLettura(QVector<T*> MainWindow::*tabella, QVector<int> MainWindow::*indici, const char* nome)
        : m_tabella(tabella), m_indici(indici), m_nome(nome)
    {
    }
    TabellaInLettura(const TabellaInLettura&) = delete;
    TabellaInLettura& operator=(const TabellaInLettura&) = delete;
    ~TabellaInLettura() { scarta(); }

    // Reads the count and that many records; `quanti` is the count when the caller has
    // already read it off the stream.
    bool leggi(QDataStream& s, MainWindow* win, const int* quantiGiaLetti = nullptr)
    {
        scarta();
        int quanti = 0;
        if (quantiGiaLetti) {
            if (*quantiGiaLetti < 0
                || !streamcheck::conteggioPlausibile(s, *quantiGiaLetti, kByteMinimiFill, m_nome))
                return false;
            quanti = *quantiGiaLetti;
        } else if (!streamcheck::leggiConteggio(s, kByteMinimiFill, quanti, m_nome)) {
            return false;
        }
        for (int i = 0; i < quanti; ++i) {
            auto* fill = new T(win);
            m_letti.append(fill);
            fill->deserialize(s);
            if (s.status() != QDataStream::Ok) {
                qCWarning(logApp).noquote()
                    << QStringLiteral("Damaged record %1 of the %2").arg(i).arg(QLatin1String(m_nome))
                    << letturaFlusso::posizione(s);
                return false;
            }
        }
        m_letta = true;
        return true;
    }

    // Whole tables replace the window's; in object mode each fill joins the table unless
    // an equal one is there, and the index list records where it went.
    void applica(MainWindow* win, bool oggetto)
    {
        if (!m_letta)
            return;
        QVector<T*>& tabella = win->*m_tabella;
        if (!oggetto) {
            // The fills replaced stay with the window: elements and templates may hold them.
            tabella = m_letti;
            m_letti.clear();
            return;
        }
        QVector<int>& indici = win->*m_indici;
        for (T* fill : m_letti) {
            int uguale = -1;
            for (int j = int(tabella.size()) - 1; j >= 0 && uguale < 0; --j) {
                if (tabella.at(j) && *tabella.at(j) == *fill)
                    uguale = j;
            }
            if (uguale >= 0) {
                scartaFill(fill);
                indici.append(uguale);
            } else {
                tabella.append(fill);
                indici.append(int(tabella.size()) - 1);
            }
        }
        m_letti.clear();
    }

    // Every fill read goes after the table's entries, equal ones too: an import adds.
    void accoda(MainWindow* win)
    {
        if (!m_letta)
            return;
        (win->*m_tabella).append(m_letti);
        m_letti.clear();
    }

private:
    void scarta()
    {
        for (T* fill : m_letti)
            scartaFill(fill);
        m_letti.clear();
        m_letta = false;
    }

    QVector<T*> MainWindow::*m_tabella;
    QVector<int> MainWindow::*m_indici;
    const char* m_nome;
    QVector<T*> m_letti;
    bool m_letta = false;
};

} // namespace tabellaInLettura

#endif // TABELLAINLETTURA_H
