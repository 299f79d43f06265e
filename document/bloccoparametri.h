// The drawing-parameter block as read, held apart from the window until all of it has
// been read: a damaged block then leaves the window's parameters as they were. The
// defaults block keeps one of these until its own last field is read.
#ifndef BLOCCOPARAMETRI_H
#define BLOCCOPARAMETRI_H

#include <QList>
#include <QString>

#include "core/globaliunit.h"

class QDataStream;
class MainWindow;
class cameraItem;

class BloccoParametri
{
public:
    // Positions in the list of integers.
    enum VoceIntera { kIntMaxOperazioni = 0, kIntLivelliAnnulla, kNumVociIntere };
    // Positions in the list of flags. The two markers are always true in new blocks:
    // they say that the saved views, then the section fields, follow.
    enum VoceFlag {
        kFlagSalvataggioAutomatico = 0,
        kFlagDavanzaliVisibili,
        kFlagAntialiasing,
        kFlagViste,
        kFlagLuceDirezionale,
        kFlagAperturaFileSistema,
        kFlagInformazioniContestuali,
        kFlagStampaVeloce,
        kFlagStampaVettoriale,
        kFlagSezione,
        kFlagColoreSezionePianta,
        kFlagDeformazioneAssiale,
        kNumVociFlag
    };

    // Starts from the window's present parameters: a block of an older series keeps
    // those it does not carry.
    explicit BloccoParametri(MainWindow* win);
    // Saved views read and never given to the window go with the block.
    ~BloccoParametri();
    BloccoParametri(const BloccoParametri&) = delete;
    BloccoParametri& operator=(const BloccoParametri&) = delete;

    // Reads one block; false when it is damaged or truncated, with the stream marked.
    bool leggi(QDataStream& in);
    // Gives the window what was read.
    void applica();

    // The records being read, for the defaults block's own fields around this block.
    tipoPOG& pog() { return m_pog; }
    tipoPOF& pof() { return m_pof; }

private:
    bool leggiCampiFissi(QDataStream& in);
    bool leggiListe(QDataStream& in);
    bool leggiVisteSalvate(QDataStream& in);
    bool leggiSezione(QDataStream& in);

    MainWindow* m_win;
    tipoPOG m_pog;
    tipoPOF m_pof;
    tipoPOX m_pox;
    tipoPOE m_poe;
    QString m_cartellaBackup;
    int m_maxNumOperazioni = 0;
    bool m_salvataggioAutomatico = false;
    bool m_fastPrint = false;
    bool m_vectorialPrinting = false;
    // The saved views read, detached cameras until applica() hands them over.
    QList<cameraItem*> m_viste;
};

#endif // BLOCCOPARAMETRI_H
