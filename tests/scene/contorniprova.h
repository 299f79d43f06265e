// Shared by the tests of the bucket fill, the hip roof, the image masking and the
// fitting of library objects: outlines compared whatever vertex they start from, and a
// prompter that notes every box and answers the file chooser with a chosen file.
#ifndef CONTORNIPROVA_H
#define CONTORNIPROVA_H

#include "core/prompter.h"

#include <QPolygonF>
#include <QStringList>

#include <cmath>

namespace contorniProva {

// The same closed outline, from any vertex and either way round.
inline bool stessoContorno(const QPolygonF& a, const QPolygonF& b, qreal tolleranza)
{
    const qsizetype n = a.size();
    if (n != b.size())
        return false;
    for (qsizetype inizio = 0; inizio < n; ++inizio) {
        for (int verso : {1, -1}) {
            bool uguali = true;
            for (qsizetype k = 0; k < n && uguali; ++k) {
                const QPointF d = a.at(k) - b.at(((inizio + verso * k) % n + n) % n);
                uguali = std::abs(d.x()) < tolleranza && std::abs(d.y()) < tolleranza;
            }
            if (uguali)
                return true;
        }
    }
    return false;
}

// Installed while it lives.
class PrompterAnnota : public Prompter
{
public:
    PrompterAnnota() { Prompter::install(this); }
    ~PrompterAnnota() override { Prompter::install(nullptr); }
    PrompterAnnota(const PrompterAnnota&) = delete;
    PrompterAnnota& operator=(const PrompterAnnota&) = delete;

    void alert(const QString& message) override { avvisi.append(message); }
    void alertWithDetail(const QString& text, const QString& informativeText) override
    {
        avvisi.append(text + QLatin1Char(' ') + informativeText);
    }
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        scelte.append(caption + QLatin1Char('|') + filter);
        cartelle.append(folder);
        return fileScelto;
    }

    QStringList avvisi;
    QStringList scelte;
    QStringList cartelle;
    // The chooser's answer; empty cancels it.
    QString fileScelto;
};

} // namespace contorniProva

#endif // CONTORNIPROVA_H
