// Replaces a material used in the drawing by another entry of the material table, in every
// slot of every element of the floors shown in 3D. One row per used material; the rows are
// applied in turn at OK, so a later row sees what an earlier one changed.
#ifndef DIALOGCAMBIAMATERIALE_H
#define DIALOGCAMBIAMATERIALE_H

#include <QDialog>
#include <QSet>

class CTipoMateriale;
class MainWindow;
class QGraphicsItem;
class QTableWidget;

class DialogCambiaMateriale : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCambiaMateriale(MainWindow* parent);

    void initTable();
    const QSet<CTipoMateriale*>& materialiUsati() const { return m_usati; }
    // The materials of the 3D-visible floors into materialiUsati.
    void raccogliMateriali();
    // Every slot holding `vecchio` takes `nuovo`; true when a slot changed.
    bool sostituisciMateriale(CTipoMateriale* vecchio, CTipoMateriale* nuovo);

private slots:
    void on_buttonBox_accepted();

private:
    // Calls `visita` on every slot of `item` and of what it holds, as the replacement walks.
    template <class Visita> static void visitaSlot(QGraphicsItem* item, Visita& visita);
    template <class Visita> void visitaPiani(Visita& visita);

    QSet<CTipoMateriale*> m_usati;
    MainWindow* mainWin = nullptr;
    QTableWidget* tableWidget = nullptr;
};

#endif // DIALOGCAMBIAMATERIALE_H
