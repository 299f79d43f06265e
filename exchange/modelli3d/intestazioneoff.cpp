#include "exchange/modelli3d/intestazioneoff.h"

#include <QByteArrayView>
#include <QCoreApplication>

namespace {

// Reads the head as the library does: blanks, line ends and comment lines between tokens.
class Testa
{
public:
    explicit Testa(const QByteArray& testo) : m_testo(testo) {}

    void prossimaParola()
    {
        for (;;) {
            while (m_pos < m_testo.size() && spazio(m_testo.at(m_pos)))
                ++m_pos;
            if (m_pos >= m_testo.size() || m_testo.at(m_pos) != '#')
                return;
            // A comment ends at either line end, or at a NUL, as the library's own lines do.
            while (m_pos < m_testo.size() && !fineRiga(m_testo.at(m_pos)))
                ++m_pos;
        }
    }

    bool prendi(const char* parola)
    {
        if (!QByteArrayView(m_testo).sliced(m_pos).startsWith(parola))
            return false;
        m_pos += qsizetype(qstrlen(parola));
        return true;
    }

    // A decimal number as the library reads it (wrapping at 32 bits); false when none.
    bool numero(quint32& valore)
    {
        const qsizetype inizio = m_pos;
        valore = 0;
        while (m_pos < m_testo.size() && m_testo.at(m_pos) >= '0' && m_testo.at(m_pos) <= '9')
            valore = valore * 10u + quint32(m_testo.at(m_pos++) - '0');
        return m_pos > inizio;
    }

    qsizetype posizione() const { return m_pos; }

private:
    // The blanks the library skips between tokens: a form feed is not one of them.
    static bool spazio(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool fineRiga(char c) { return c == '\r' || c == '\n' || c == '\0'; }

    const QByteArray& m_testo;
    qsizetype m_pos = 0;
};

} // namespace

bool sembraOff(const QString& suffisso, const QByteArray& testa)
{
    return suffisso.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0 || testa.left(3).toLower() == "off";
}

QString difettoIntestazioneOff(const QByteArray& testa, qint64 dimensioneFile)
{
    Testa t(testa);
    t.prossimaParola();
    t.prendi("ST");
    t.prendi("C");
    t.prendi("N");
    t.prendi("4");
    const bool conDimensione = t.prendi("n");
    t.prendi("OFF");
    t.prossimaParola();
    quint32 dimensioni = 3;
    if (conDimensione) {
        if (!t.numero(dimensioni))
            return QString();
        t.prossimaParola();
    }
    quint32 vertici = 0;
    quint32 facce = 0;
    if (!t.numero(vertici))
        return QString(); // no counts: the library refuses the header itself
    t.prossimaParola();
    if (!t.numero(facce))
        return QString();
    // A vertex line holds a value of at least one character and a blank for each
    // coordinate, a face line at least its count and a line end.
    const quint64 necessari = quint64(vertici) * 2u * dimensioni + quint64(facce) * 2u;
    const qint64 resto = dimensioneFile - t.posizione();
    if (qint64(necessari) > resto + 1)
        return QCoreApplication::translate("import3dmodel", "Il file OFF è danneggiato: dichiara più vertici o "
                                                            "facce di quanti il file ne contenga.");
    return QString();
}
