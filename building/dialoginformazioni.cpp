/*
 * Counts elements by kind through a walk of the scene tree and shows the totals beside those of
 * one floor. The constructor sums the floors and the overlay once into m_contiDisegno; mostraPiano
 * counts the floor at indicePiano anew at every step. conta starts from zeroed counters, and
 * contaFigli and contaItem call each other to go down into containers. A value of Riga is both the
 * counter index and the table row.
 */
#include "building/dialoginformazioni.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr QSize kDimensioneInformazioni(388, 645);
constexpr int kLarghezzaColonna = 120;
constexpr int kColonne = 2;
} // namespace

DialogInformazioni::DialogInformazioni(MainWindow* parent)
    : QDialog(parent)
    , mainWin(parent)
{
    setObjectName(QStringLiteral("DialogInformazioni"));
    setWindowTitle(tr("Informazioni"));
    resize(kDimensioneInformazioni);
    auto* colonna = new QVBoxLayout(this);
    tableWidget = new QTableWidget(kNumRighe, kColonne, this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->horizontalHeader()->setDefaultSectionSize(kLarghezzaColonna);
    // The labels stand in the order of Riga, since counter r is written to row r: kMuri is 9 and
    // "Muri" is the tenth label. A new kind needs its enum value, its label in the same place and
    // a higher kNumRighe.
    tableWidget->setVerticalHeaderLabels(
        {tr("Segmenti"), tr("Cerchi e ellissi"), tr("Archi"), tr("Rettangoli"), tr("Ploligoni"), tr("Testi"),
         tr("Quote"), tr("Punti"), tr("Immagini"), tr("Muri"), tr("Porte"), tr("Finestre"), tr("Solai"), tr("Tetti"),
         tr("Parallelepipedi"), tr("Piramidi"), tr("Cilindri"), tr("Coni"), tr("Mesh"), tr("Oggetti"), tr("DWG-DXF"),
         tr("Luci"), tr("Nuvole Punti")});
    for (int r = 0; r < kNumRighe; ++r) {
        // mostraPiano writes through item(), which gives null for a cell never filled, so every
        // cell gets its item here.
        for (int c = 0; c < kColonne; ++c)
            tableWidget->setItem(r, c, new QTableWidgetItem(QString()));
    }
    colonna->addWidget(tableWidget);
    auto* riga = new QHBoxLayout;
    pushButton = new QPushButton(QStringLiteral("<"), this);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton_2 = new QPushButton(QStringLiteral(">"), this);
    pushButton_2->setObjectName(QStringLiteral("pushButton_2"));
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    riga->addWidget(pushButton);
    riga->addWidget(pushButton_2);
    riga->addWidget(buttonBox);
    colonna->addLayout(riga);

    // indexOf gives -1 when the current layer is not among the floors; index 0 is then taken. With
    // no floors `ultimo` is -1, so both buttons are off.
    indicePiano = qMax(0, int(mainWin->mainHdl.indexOf(mainWin->currentLayer())));
    const int ultimo = int(mainWin->mainHdl.size()) - 1;
    pushButton->setEnabled(indicePiano > 0);
    pushButton_2->setEnabled(indicePiano < ultimo);

    for (CTipoLucRec* piano : std::as_const(mainWin->mainHdl)) {
        if (!piano || piano->deleted())
            continue;
        const Conti c = conta(piano);
        for (int i = 0; i < kNumRighe; ++i)
            m_contiDisegno[i] += c[i];
    }
    if (mainWin->overlayLayer) {
        const Conti c = conta(mainWin->overlayLayer);
        for (int i = 0; i < kNumRighe; ++i)
            m_contiDisegno[i] += c[i];
    }
    mostraPiano();
    QMetaObject::connectSlotsByName(this);
}

DialogInformazioni::Conti DialogInformazioni::conta(QGraphicsItem* contenitore)
{
    Conti conti{};
    if (contenitore)
        contaFigli(contenitore, conti);
    return conti;
}

void DialogInformazioni::contaFigli(QGraphicsItem* contenitore, Conti& conti)
{
    const auto figli = contenitore->childItems();
    // Deleted elements are dropped here with all they hold, so contaItem can take its item as
    // live.
    for (QGraphicsItem* figlio : figli) {
        auto* e = dynamic_cast<CTipiElementi*>(figlio);
        if (e && !e->deleted())
            contaItem(figlio, conti);
    }
}

void DialogInformazioni::contaItem(QGraphicsItem* item, Conti& conti)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    const tipoSolido solido = elemento ? elemento->tipo3D() : dueDim;
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_PIANI: contaFigli(item, conti); break;
    // A container adds its contents and then itself: an object holding three segments gives 3 to
    // kSegmenti and 1 to kOggetti. A nested TYPE_PIANI item adds only its contents.
    case TYPE_OGGETTI: contaFigli(item, conti); ++conti[kOggetti]; break;
    case TYPE_DXFGRAPHICITEM: contaFigli(item, conti); ++conti[kDxf]; break;
    case TYPE_WALL: {
        ++conti[kMuri];
        // Openings come from the wall's list, not from its child items; one met as a child of a
        // container is counted by the TYPE_OPENING case.
        const auto aperture = static_cast<CTipoMurRec*>(item)->getListOpening();
        for (CTipoAperturaRec* a : aperture) {
            if (a && !a->deleted())
                ++conti[a->getPortaSI() ? kPorte : kFinestre];
        }
        break;
    }
    case TYPE_OPENING: ++conti[static_cast<CTipoAperturaRec*>(item)->getPortaSI() ? kPorte : kFinestre]; break;
    // The same item type serves flat and solid shapes, told apart by tipo3D. The last branch takes
    // every remaining value: a polygon neither dueDim nor solaio counts under kTetti, and in the
    // same way a rectangle ends in kPiramidi and a circle in kCilindri.
    case TYPE_POLYGON: ++conti[solido == dueDim ? kPoligoni : solido == solaio ? kSolai : kTetti]; break;
    case TYPE_RECT: ++conti[solido == dueDim ? kRettangoli : solido == prisma ? kParallelepipedi : kPiramidi]; break;
    case TYPE_CIRCLE: ++conti[solido == dueDim ? kEllissi : solido == cono ? kConi : kCilindri]; break;
    case TYPE_SEGMENTI: ++conti[kSegmenti]; break;
    case TYPE_ARC: ++conti[kArchi]; break;
    case TYPE_TEXT: ++conti[kTesti]; break;
    case TYPE_DIMENSION: ++conti[kQuote]; break;
    case TYPE_PUNTO: ++conti[kPunti]; break;
    case TYPE_IMMAGINI: ++conti[kImmagini]; break;
    case TYPE_MESH: ++conti[kMesh]; break;
    case TYPE_LIGHT: ++conti[kLuci]; break;
    case TYPE_CLOUD: ++conti[kNuvole]; break;
    default: break;
    }
}

void DialogInformazioni::mostraPiano()
{
    // value() gives null for an index out of range, and conta turns null into zeros, so an empty
    // floor list shows a column of zeros under a blank heading.
    CTipoLucRec* piano = mainWin->mainHdl.value(indicePiano);
    m_contiPiano = conta(piano);
    for (int r = 0; r < kNumRighe; ++r) {
        tableWidget->item(r, 0)->setText(QString::number(m_contiDisegno[r]));
        tableWidget->item(r, 1)->setText(QString::number(m_contiPiano[r]));
    }
    tableWidget->setHorizontalHeaderLabels({tr("Disegno"), piano ? piano->getNomeLuc() : QString()});
}

void DialogInformazioni::on_pushButton_clicked()
{
    indicePiano = qMax(0, indicePiano - 1);
    mostraPiano();
    pushButton->setEnabled(indicePiano > 0);
    // The "<" button is enabled only with indicePiano above 0, so after the step a following floor
    // exists.
    pushButton_2->setEnabled(true);
}

void DialogInformazioni::on_pushButton_2_clicked()
{
    indicePiano = qMin(int(mainWin->mainHdl.size()) - 1, indicePiano + 1);
    mostraPiano();
    pushButton_2->setEnabled(indicePiano < int(mainWin->mainHdl.size()) - 1);
    pushButton->setEnabled(true);
}
