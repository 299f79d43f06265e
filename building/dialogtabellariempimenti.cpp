/*
 * Fills a tree with the main window's six fill tables, five swatches to a row, and turns cells
 * back into fills when the user accepts or exports. The constructor lays out the form and calls
 * aggiungiGruppo once per table, which stores a group code and a table index in each fill cell.
 * on_buttonBox_accepted and on_pushButton_clicked read those two numbers back, and fillDelGruppo
 * looks them up again in the window's tables, so the numbers hold while the tables keep their
 * order. Export hands the pairs to the static scriviFills, which needs no dialog.
 */
#include "building/dialogtabellariempimenti.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/treewidgetdelegate.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 0 belongs to the headings and the "Vuoto" row, so the fills take columns 1 to 5 and the
// tree has six.
constexpr int kColonneAlbero = DialogTabellaRIempimenti::kColonneFill + 1;
constexpr int kLarghezza = 573;
constexpr int kAltezza = 613;
constexpr int kRientro = 20;

// The groups in the order of the file, which is not the order of their codes.
const int kOrdineFile[] = {TreeWidgetDelegate::kMonocolore, TreeWidgetDelegate::kImmagini,
                           TreeWidgetDelegate::kScalabili,  TreeWidgetDelegate::kTratteggi,
                           TreeWidgetDelegate::kTasselli,   TreeWidgetDelegate::kGradienti};

// Null stands for an index outside the table, negative ones included.
template <class T>
CTipoFill* voce(const QVector<T*>& tabella, int indice)
{
    return indice >= 0 && indice < tabella.size() ? tabella.at(indice) : nullptr;
}

// A vector of derived pointers does not convert to a vector of base pointers, so a new one is
// built element by element. The pointers are copied, the fills are not: the result owns nothing
// and does not follow later changes to the table.
template <class T>
QVector<CTipoFill*> comeFill(const QVector<T*>& tabella)
{
    return QVector<CTipoFill*>(tabella.cbegin(), tabella.cend());
}

// An unknown code gives an empty table, so fillDelGruppo returns null for it whatever the index.
QVector<CTipoFill*> tabellaDelGruppo(MainWindow* win, int gruppo)
{
    switch (gruppo) {
    case TreeWidgetDelegate::kMonocolore:
        return comeFill(win->bitmapFill);
    case TreeWidgetDelegate::kImmagini:
        return comeFill(win->bitmapImage);
    case TreeWidgetDelegate::kTratteggi:
        return comeFill(win->diagonaleFill);
    case TreeWidgetDelegate::kScalabili:
        return comeFill(win->hatchFill);
    case TreeWidgetDelegate::kTasselli:
        return comeFill(win->tasselloFill);
    case TreeWidgetDelegate::kGradienti:
        return comeFill(win->gradienteFill);
    default:
        return {};
    }
}

} // namespace

DialogTabellaRIempimenti::DialogTabellaRIempimenti(MainWindow* parent, CTipiElementi* elemento)
    : QDialog(parent)
    , mainWin(parent)
    , treeWidget(new QTreeWidget(this))
    , pushButton(new QPushButton(tr("Esporta selezione"), this))
    , buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("DialogTabellaRIempimenti"));
    setWindowTitle(tr("RIempimenti"));
    resize(kLarghezza, kAltezza);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    pushButton->setObjectName(QStringLiteral("pushButton"));
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(treeWidget);
    auto* riga = new QHBoxLayout;
    riga->addWidget(pushButton);
    riga->addWidget(buttonBox);
    layout->addLayout(riga);

    treeWidget->setColumnCount(kColonneAlbero);
    QStringList intestazioni;
    for (int c = 1; c <= kColonneAlbero; ++c)
        intestazioni << QString::number(c);
    treeWidget->setHeaderLabels(intestazioni);
    treeWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    treeWidget->setSelectionBehavior(QAbstractItemView::SelectItems);
    treeWidget->setIndentation(kRientro);
    treeWidget->setExpandsOnDoubleClick(true);
    treeWidget->header()->setSectionResizeMode(QHeaderView::Stretch);
    treeWidget->setStyleSheet(QStringLiteral("background-color: lightgray;color:black"));

    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Matches slots to children by object name, so the names must be set before this call. The
    // box's accepted signal was connected to accept() first, so the dialog is already hidden when
    // on_buttonBox_accepted runs; the items are still there to read.
    QMetaObject::connectSlotsByName(this);

    new QTreeWidgetItem(treeWidget, QStringList(tr("Vuoto")));
    // Without a main window there are no tables: the dialog keeps its single "Vuoto" row and the
    // default delegate.
    if (!mainWin)
        return;
    CTipoFill* daMostrare = elemento ? elemento->fill() : nullptr;
    // The order on screen puts Tratteggi before Scalabili, the reverse of kOrdineFile. The two
    // orders are independent, since cells carry group codes and not positions.
    aggiungiGruppo(tr("Monocolore"), TreeWidgetDelegate::kMonocolore, daMostrare);
    aggiungiGruppo(tr("Immagini"), TreeWidgetDelegate::kImmagini, daMostrare);
    aggiungiGruppo(tr("Tratteggi"), TreeWidgetDelegate::kTratteggi, daMostrare);
    aggiungiGruppo(tr("Scalabili"), TreeWidgetDelegate::kScalabili, daMostrare);
    aggiungiGruppo(tr("Tasselli"), TreeWidgetDelegate::kTasselli, daMostrare);
    aggiungiGruppo(tr("Gradienti"), TreeWidgetDelegate::kGradienti, daMostrare);
    // The view does not take ownership of a delegate; giving it the tree as parent is what deletes
    // it.
    treeWidget->setItemDelegate(new TreeWidgetDelegate(treeWidget));
}

void DialogTabellaRIempimenti::aggiungiGruppo(const QString& nome, int gruppo, CTipoFill* daMostrare)
{
    auto* titolo = new QTreeWidgetItem(treeWidget, QStringList(nome));
    titolo->setExpanded(true);
    const QVector<CTipoFill*> tabella = tabellaDelGruppo(mainWin, gruppo);
    // Line fills are drawn by the delegate from the record; the others are a brush.
    const bool perRecord = gruppo == TreeWidgetDelegate::kTratteggi || gruppo == TreeWidgetDelegate::kScalabili;
    QTreeWidgetItem* riga = nullptr;
    for (int i = 0; i < tabella.size(); ++i) {
        CTipoFill* fill = tabella.at(i);
        // A new child row starts at every fifth fill, the first included, so riga is set before
        // its first use. With i = 7, rows were started at 0 and 5, and the fill lands in the
        // second row, column 7 % 5 + 1 = 3.
        if (i % kColonneFill == 0)
            riga = new QTreeWidgetItem(titolo);
        const int colonna = i % kColonneFill + 1;
        riga->setText(colonna, fill->nomeFill());
        if (perRecord)
            riga->setData(colonna, Qt::UserRole, QVariant::fromValue(static_cast<void*>(fill)));
        else
            riga->setData(colonna, Qt::DecorationRole, fill->fillBrush());
        // The index counts through the whole table, not along the row. These two roles are what OK
        // and export use to find the fill again.
        riga->setData(colonna, TreeWidgetDelegate::kRuoloGruppo, gruppo);
        riga->setData(colonna, TreeWidgetDelegate::kRuoloIndice, i);
        // Compared by address: an equal fill that is another object does not become current.
        if (daMostrare && fill == daMostrare)
            treeWidget->setCurrentItem(riga, colonna);
    }
}

CTipoFill* DialogTabellaRIempimenti::fillDelGruppo(MainWindow* win, int gruppo, int indice)
{
    if (!win)
        return nullptr;
    const QVector<CTipoFill*> tabella = tabellaDelGruppo(win, gruppo);
    return voce(tabella, indice);
}

void DialogTabellaRIempimenti::on_buttonBox_accepted()
{
    QTreeWidgetItem* corrente = treeWidget->currentItem();
    if (!corrente || !mainWin)
        return;
    // Tested before the group code because this row has none and would otherwise be taken for a
    // heading. The text goes through the same tr() as in the constructor, so it matches in a
    // translated interface too.
    if (corrente->text(0) == tr("Vuoto")) {
        mainWin->setFillAttuale(nullptr, 0);
        return;
    }
    const int colonna = treeWidget->currentColumn();
    bool conCodice = false;
    // Headings and the unused cells of a last row hold no group, so the conversion fails and the
    // window's current fill stays as it was.
    const int gruppo = corrente->data(colonna, TreeWidgetDelegate::kRuoloGruppo).toInt(&conCodice);
    const int indice = corrente->data(colonna, TreeWidgetDelegate::kRuoloIndice).toInt();
    if (!conCodice)
        return;
    if (CTipoFill* fill = fillDelGruppo(mainWin, gruppo, indice))
        mainWin->setFillAttuale(fill, indice);
}

bool DialogTabellaRIempimenti::scriviFills(const QString& file, MainWindow* win, const QList<QPair<int, int>>& celle,
                                           QString& errore)
{
    // QSaveFile writes to a temporary file and replaces the target at commit(), so each early
    // return below leaves an existing file untouched.
    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly)) {
        errore = uscita.errorString();
        return false;
    }
    QDataStream out(&uscita);
    // Set before the first value is written, because the version governs how Qt types are encoded.
    out.setVersion(_DataStream_);
    if (!celle.isEmpty()) {
        out << kFormatoFills;
        for (int gruppo : kOrdineFile) {
            // Null lookups are dropped before the count is written, so the count always equals the
            // number of records after it. A single cell of group 0 gives the format number and six
            // zero counts, 28 bytes in all.
            QList<CTipoFill*> fills;
            for (const auto& cella : celle)
                if (cella.first == gruppo)
                    if (CTipoFill* fill = fillDelGruppo(win, gruppo, cella.second))
                        fills << fill;
            out << qint32(fills.size());
            for (CTipoFill* fill : std::as_const(fills))
                fill->serialize(out);
        }
    }
    if (out.status() != QDataStream::Ok) {
        uscita.cancelWriting();
        errore = tr("scrittura non riuscita");
        return false;
    }
    // Buffered data may reach the disk only here, so a full disk can still show up as a failure
    // after a good stream status.
    if (!uscita.commit()) {
        errore = uscita.errorString();
        return false;
    }
    return true;
}

void DialogTabellaRIempimenti::on_pushButton_clicked()
{
    const QModelIndexList scelte = treeWidget->selectionModel()->selectedIndexes();
    QString file = Prompter::current()->saveFileName(tr("Esporta formato fills"), QString(), QStringLiteral("*.fills"));
    // Cancelling leaves before any cell is marked.
    if (file.isEmpty())
        return;
    // "tetto" becomes "tetto.fills", while "tetto.v2" already has a suffix and stays as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".fills");
    QList<QPair<int, int>> celle;
    for (const QModelIndex& indice : scelte) {
        // The mark shows which cells went into the file.
        treeWidget->model()->setData(indice, indice.data(Qt::DisplayRole).toString() + QLatin1Char('*'), Qt::DisplayRole);
        bool conCodice = false;
        const int gruppo = indice.data(TreeWidgetDelegate::kRuoloGruppo).toInt(&conCodice);
        // A cell without a fill still counts as selected: the file then has its head.
        celle.append({conCodice ? gruppo : 0, indice.data(TreeWidgetDelegate::kRuoloIndice).toInt()});
    }
    QString errore;
    if (!scriviFills(file, mainWin, celle, errore))
        utility::alertMessage(tr("Impossibile scrivere il file %1: %2").arg(file, errore));
}
