// Keeps every log line written while it lives, with the program's AI traces turned on:
// the clients' only feedback is the log, and no line may ever hold the user's key.
#ifndef REGISTROPROVA_H
#define REGISTROPROVA_H

#include <QLoggingCategory>
#include <QStringList>

namespace tavemtest {

class RegistroProva
{
public:
    RegistroProva()
    {
        s_attivo = this;
        m_precedente = qInstallMessageHandler(&RegistroProva::registra);
        QLoggingCategory::setFilterRules(QStringLiteral("tavem.ai.debug=true"));
    }
    ~RegistroProva()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_precedente);
        s_attivo = nullptr;
    }
    RegistroProva(const RegistroProva&) = delete;
    RegistroProva& operator=(const RegistroProva&) = delete;

    // The lines that start with `inizio`, in order.
    QStringList righe(const QString& inizio) const
    {
        QStringList trovate;
        for (const QString& riga : tutte)
            if (riga.startsWith(inizio))
                trovate << riga;
        return trovate;
    }
    // The first line that holds `testo`, or an empty string.
    QString rigaCon(const QString& testo) const
    {
        for (const QString& riga : tutte)
            if (riga.contains(testo))
                return riga;
        return QString();
    }

    QStringList tutte;

private:
    static void registra(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio)
    {
        if (s_attivo) {
            s_attivo->tutte << messaggio;
            // Warnings still show in the test's output, for a failure's reader.
            if (tipo != QtDebugMsg && tipo != QtInfoMsg && s_attivo->m_precedente)
                s_attivo->m_precedente(tipo, contesto, messaggio);
        }
    }

    static inline RegistroProva* s_attivo = nullptr;
    QtMessageHandler m_precedente = nullptr;
};

} // namespace tavemtest

#endif // REGISTROPROVA_H
