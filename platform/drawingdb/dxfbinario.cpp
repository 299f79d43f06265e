/*
 * Rewrites a binary DXF as ASCII group pairs. A cursor over the bytes takes a group code, the
 * code's range tells what form its value has, and code and value go out as text, each on its own
 * line. The stream has no mark between one pair and the next, so a code given the wrong type would
 * misread the pairs after it. dxfBinario is the test to make first: dxfBinarioInTesto starts right
 * past the sentinel without looking at it. A value cut off by the end of the bytes raises OdError,
 * and no partial text is returned.
 */
#include "platform/drawingdb/dxfbinario.h"

#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odstring.h"

#include <QString>
#include <QtEndian>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// 18 characters, CR, LF and 0x1A make 21 bytes; the literal's own NUL is the 22nd, so sizeof gives
// 22 and the first group code stands at offset 22.
constexpr char kSentinella[] = "AutoCAD Binary DXF\r\n\x1a";
// The sentinel with its closing NUL.
constexpr qsizetype kInizioGruppi = qsizetype(sizeof(kSentinella));

enum class Tipo { Testo, Byte, Intero16, Intero32, Intero64, Reale, Blocco };

bool fra(int code, int da, int a)
{
    return code >= da && code <= a;
}

// The value types of the DXF reference, by group code.
Tipo tipoDel(int code)
{
    if (fra(code, 310, 319) || code == 1004)
        return Tipo::Blocco;
    if (fra(code, 290, 299))
        return Tipo::Byte;
    // 1071 stays out of the 1060 to 1070 range because it is the 32-bit one among the extended
    // data codes; it is caught by the next test.
    if (fra(code, 60, 79) || fra(code, 170, 179) || fra(code, 270, 289) || fra(code, 370, 389)
        || fra(code, 400, 409) || fra(code, 1060, 1070))
        return Tipo::Intero16;
    if (fra(code, 90, 99) || fra(code, 420, 459) || code == 1071)
        return Tipo::Intero32;
    if (fra(code, 160, 169))
        return Tipo::Intero64;
    if (fra(code, 10, 59) || fra(code, 110, 149) || fra(code, 210, 239) || fra(code, 460, 469)
        || fra(code, 1010, 1059))
        return Tipo::Reale;
    // Codes in none of the ranges above, such as 0, 8, 100, 330 or 1000, carry a text closed by a
    // NUL. Handles are among them and pass through as the hex text they are.
    return Tipo::Testo;
}

// A cursor that only moves forward. It keeps a reference to the bytes, and byte() and testo()
// return views into them, so the array has to outlive both the cursor and the views.
class Lettura
{
public:
    explicit Lettura(const QByteArray& bytes) : m_dati(bytes), m_pos(kInizioGruppi) {}

    bool fine() const { return m_pos >= m_dati.size(); }

    template <typename T>
    T numero()
    {
        // Checked before the read and before m_pos moves, so the error names the byte where the
        // value starts.
        serve(qsizetype(sizeof(T)));
        const T valore = qFromLittleEndian<T>(m_dati.constData() + m_pos);
        m_pos += qsizetype(sizeof(T));
        return valore;
    }

    double reale()
    {
        // The eight bytes are put in host order as an integer and then copied bit by bit into the
        // double, which works on either byte order.
        const quint64 bit = numero<quint64>();
        double valore;
        std::memcpy(&valore, &bit, sizeof(valore));
        return valore;
    }

    std::string_view byte(qsizetype quanti)
    {
        serve(quanti);
        const std::string_view v(m_dati.constData() + m_pos, size_t(quanti));
        m_pos += quanti;
        return v;
    }

    std::string_view testo()
    {
        // A NUL right at the position is an empty text: the view has length 0 and the cursor moves
        // on by one.
        const qsizetype fineTesto = m_dati.indexOf('\0', m_pos);
        if (fineTesto < 0)
            danneggiato("a text without its end");
        const std::string_view v(m_dati.constData() + m_pos, size_t(fineTesto - m_pos));
        m_pos = fineTesto + 1;
        return v;
    }

private:
    void serve(qsizetype quanti) const
    {
        if (m_dati.size() - m_pos < quanti)
            danneggiato("the file ends inside a value");
    }

    [[noreturn]] void danneggiato(const char* cosa) const
    {
        throw OdError(eBadDxfFile, OdString(QStringLiteral("Damaged binary DXF file (byte %1): %2")
                                                .arg(qulonglong(m_pos))
                                                .arg(QString::fromLatin1(cosa))
                                                .toStdWString()));
    }

    const QByteArray& m_dati;
    qsizetype m_pos;
};

template <typename T>
void aggiungiNumero(QByteArray& uscita, T valore)
{
    // 32 characters hold the longest output of both uses: 20 for a 64-bit integer, 24 for a
    // double. to_chars ignores the locale, so the decimal sign stays a point, and it writes no
    // closing NUL, hence the length from ptr.
    char cifre[32];
    const auto risultato = std::to_chars(cifre, cifre + sizeof(cifre), valore);
    uscita.append(cifre, risultato.ptr - cifre);
}

} // namespace

bool dxfBinario(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArray(kSentinella, kInizioGruppi));
}

QByteArray dxfBinarioInTesto(const QByteArray& bytes)
{
    Lettura lettura(bytes);
    // Up to R12 a group code takes one byte: the first group, 0 SECTION, then has the
    // section's first letter in its second byte, where later files have the code's high
    // byte, 0.
    const bool codiciDaUnByte = bytes.size() > kInizioGruppi + 1 && bytes.at(kInizioGruppi + 1) != '\0';
    QByteArray uscita;
    uscita.reserve(bytes.size() * 2);
    while (!lettura.fine()) {
        int code = 0;
        if (codiciDaUnByte) {
            code = lettura.numero<quint8>();
            // 255 announces a two-byte code: FF E9 03 reads as 0x03E9, which is 1001.
            if (code == 255)
                code = lettura.numero<quint16>();
        } else {
            code = lettura.numero<quint16>();
        }
        aggiungiNumero(uscita, code);
        uscita.append('\n');
        switch (tipoDel(code)) {
        case Tipo::Testo: {
            // A line break inside a text would split its ASCII pair in two.
            const std::string_view testo = lettura.testo();
            const qsizetype inizio = uscita.size();
            uscita.append(testo.data(), qsizetype(testo.size()));
            for (qsizetype i = inizio; i < uscita.size(); ++i)
                if (uscita.at(i) == '\n' || uscita.at(i) == '\r')
                    uscita[i] = ' ';
            break;
        }
        case Tipo::Byte:
            aggiungiNumero(uscita, int(lettura.numero<quint8>()));
            break;
        case Tipo::Intero16:
            aggiungiNumero(uscita, int(lettura.numero<qint16>()));
            break;
        case Tipo::Intero32:
            aggiungiNumero(uscita, lettura.numero<qint32>());
            break;
        case Tipo::Intero64:
            aggiungiNumero(uscita, lettura.numero<qint64>());
            break;
        case Tipo::Reale:
            // The shortest text that reads back as the same double.
            aggiungiNumero(uscita, lettura.reale());
            break;
        case Tipo::Blocco: {
            // The length takes one byte, so a chunk has at most 255 bytes, or 510 hex digits. The
            // length has to be read first, as it says how far byte() goes.
            const std::string_view blocco = lettura.byte(lettura.numero<quint8>());
            uscita.append(QByteArray::fromRawData(blocco.data(), qsizetype(blocco.size())).toHex().toUpper());
            break;
        }
        }
        // Written after an empty value too, so a text of no length still takes its line and codes
        // and values keep alternating.
        uscita.append('\n');
    }
    return uscita;
}
