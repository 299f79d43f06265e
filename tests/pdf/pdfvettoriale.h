// Vector PDFs for the tests of the page conversion, written by hand so that each path
// is exactly the operators given (Qt's PDF writer turns thin pens into filled outlines):
// A4 pages in points, y upwards from the lower-left corner, with the standard font
// "F1" (Helvetica) and a 20 × 10 red picture "Im1" at hand.
#ifndef PDFVETTORIALE_H
#define PDFVETTORIALE_H

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace tavemtest {

inline constexpr double kAltezzaA4Punti = 842;

// A horizontal line of 72 points (one inch).
inline const QByteArray kLineaDiUnPollice = QByteArrayLiteral("1 w 0 0 0 RG 72 770 m 144 770 l S\n");
// One of each kind a page holds: a line, a filled square, a text and a picture.
inline const QByteArray kPaginaCompleta = kLineaDiUnPollice
                                          + QByteArrayLiteral("0 0 1 rg 72 342 100 100 re f\n"
                                                              "0 0 0 rg BT /F1 12 Tf 72 642 Td (Pianta) Tj ET\n"
                                                              "q 100 0 0 50 300 492 cm /Im1 Do Q\n");
inline const QByteArray kPaginaVuota;

inline constexpr int kLarghezzaImmagine = 20;
inline constexpr int kAltezzaImmagine = 10;

// The file's bytes: one page a content stream, in order.
inline QByteArray pdfDaContenuti(const QList<QByteArray>& pagine)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> posizioni;
    auto oggetto = [&](const QByteArray& corpo) {
        posizioni << int(pdf.size());
        pdf += QByteArray::number(posizioni.size()) + " 0 obj\n" + corpo + "\nendobj\n";
    };
    QByteArray figli;
    for (int i = 0; i < pagine.size(); ++i)
        figli += QByteArray::number(5 + 2 * i) + " 0 R ";
    oggetto("<< /Type /Catalog /Pages 2 0 R >>");
    oggetto("<< /Type /Pages /Kids [" + figli + "] /Count " + QByteArray::number(pagine.size()) + " >>");
    oggetto("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    QByteArray pixel;
    for (int i = 0; i < kLarghezzaImmagine * kAltezzaImmagine; ++i)
        pixel += QByteArray::fromHex("c81e1e");
    oggetto("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(kLarghezzaImmagine) + " /Height "
            + QByteArray::number(kAltezzaImmagine) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Length "
            + QByteArray::number(pixel.size()) + " >>\nstream\n" + pixel + "\nendstream");
    for (int i = 0; i < pagine.size(); ++i) {
        oggetto("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R >> "
                "/XObject << /Im1 4 0 R >> >> /Contents "
                + QByteArray::number(6 + 2 * i) + " 0 R >>");
        oggetto("<< /Length " + QByteArray::number(pagine.at(i).size()) + " >>\nstream\n" + pagine.at(i)
                + "\nendstream");
    }
    const int xref = int(pdf.size());
    pdf += "xref\n0 " + QByteArray::number(posizioni.size() + 1) + "\n0000000000 65535 f \n";
    for (int p : posizioni)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(posizioni.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// False when the file could not be written.
inline bool scriviPdfVettoriale(const QString& percorso, const QList<QByteArray>& pagine)
{
    QFile file(percorso);
    const QByteArray pdf = pdfDaContenuti(pagine);
    return file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size();
}

} // namespace tavemtest

#endif // PDFVETTORIALE_H
