// PDF files for the tests, written by Qt's PDF writer: pages of chosen sizes, each with a
// black block on white paper, so a rendering shows both the page and its background.
#ifndef PDFPROVA_H
#define PDFPROVA_H

#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tavemtest {

// Page sizes in millimetres.
inline const QSizeF kPaginaA4(210, 297);
inline const QSizeF kPaginaOrizzontale(300, 120);

class PdfProva
{
public:
    QString percorso(const QString& nome) const { return m_cartella.filePath(nome); }

    // A PDF of one page a size, in order; empty when it could not be written.
    QString scrivi(const QString& nome, const QList<QSizeF>& pagine) const
    {
        const QString p = percorso(nome);
        QPdfWriter scrittore(p);
        scrittore.setResolution(kRisoluzioneScrittura);
        QPainter pittore;
        for (int i = 0; i < pagine.size(); ++i) {
            const QPageLayout impaginazione(QPageSize(pagine.at(i), QPageSize::Millimeter), QPageLayout::Portrait,
                                            QMarginsF());
            if (i == 0) {
                scrittore.setPageLayout(impaginazione);
                if (!pittore.begin(&scrittore))
                    return QString();
            } else {
                scrittore.setPageLayout(impaginazione);
                scrittore.newPage();
            }
            // A black block in the upper left quarter; the rest is the white paper.
            const QRect pagina = pittore.viewport();
            pittore.fillRect(QRect(0, 0, pagina.width() / 4, pagina.height() / 4), Qt::black);
        }
        pittore.end();
        return p;
    }

    // A copy of `sorgente` locked by a password, written by Ghostscript; empty when
    // Ghostscript is not installed or failed.
    QString protetto(const QString& sorgente, const QString& nome) const
    {
        const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
        if (gs.isEmpty())
            return QString();
        const QString p = percorso(nome);
        QProcess processo;
        processo.start(gs, {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                            QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pdfwrite"),
                            QStringLiteral("-sOwnerPassword=proprietario"), QStringLiteral("-sUserPassword=utente"),
                            QStringLiteral("-sOutputFile=") + p, sorgente});
        if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
            return QString();
        return p;
    }

    // The pixel size pdftoppm gives page `pagina` at `dpi`; empty when pdftoppm is not
    // installed or failed.
    QSize dimensioniPdftoppm(const QString& pdf, int pagina, int dpi) const
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            return QSize();
        const QString radice = percorso(QStringLiteral("pdftoppm_%1_%2").arg(pagina).arg(dpi));
        QProcess processo;
        processo.start(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                  QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                  QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, radice});
        if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
            return QSize();
        return QImage(radice + QStringLiteral(".png")).size();
    }

    bool valida() const { return m_cartella.isValid(); }

private:
    static constexpr int kRisoluzioneScrittura = 300;
    QTemporaryDir m_cartella;
};

} // namespace tavemtest

#endif // PDFPROVA_H
