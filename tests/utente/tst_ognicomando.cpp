// Every command of the main window, chosen from its menu as a hand does (the Test menu
// brought up with Alt+T on the plan; an action that no menu holds from the tool bar), on a
// room of walls with a door and a window, a slab, a segment and a text, with the walls,
// the door, the segment and the text selected. Every box is answered Cancel. Each command
// must change the drawing, the view, the tool or the selection, open a window, start a
// program or say something; none may say that it is not available. The few whose work is
// to do nothing are listed with the reason. A command added later without its work fails
// here.
#include "app/formmainwindow.h"
#include "AI/impostazioniai.h"
#include "app/nuovasessione.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/nondisponibile.h"
#include "core/programmaesterno.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <memory>

namespace tst_ognicomando {
namespace {

// The commands whose work is to do nothing, or to fail without a word, with the reason.
struct SenzaEffetto {
    const char* azione;
    const char* motivo;
};
const SenzaEffetto kSenzaEffetto[] = {
    {"actionTest_Anteprima_Stampa", "\"Informazioni disegno 2\" of the Test menu has no behaviour"},
    {"actionMovie", "\"Test Server\" of the Test menu has no behaviour"},
    {"actionGuida_Tavem_Cad", "without an address for the guide beside the program the guide reports on the debug stream only"},
    {"actionElabora", "with the offsets switched off the process does nothing and says nothing"},
    {"actionAggiungi_vertice", "with no grip selected nothing happens: the vertex goes after the selected grip"},
    {"actionCongiungi_segmenti_contigui", "too few segments of one kind to join: nothing, silently"},
    {"actionCongiungi_spezzate_contigue", "too few polylines to join: nothing, silently"},
    {"actionRaccorda_con_parabola", "only two segments are filleted with a parabola; any other selection, nothing, silently"},
    {"actionRaccordo_segmento_arco", "only a segment and an arc are filleted; any other selection, nothing, silently"},
    {"actionNormale", "shows the window in its normal state, which it is already in"},
    {"actionProva_action", "writes the process's memory figures to the log, for the developer"},
    {"actionProva_AI", "tries the image server of this machine and writes what it gets to the log"},
    {"actionTest_AI_Image", "tries the image service with a fixed prompt and writes what it gets to the log"},
};

QString motivoSenzaEffetto(const QString& azione)
{
    for (const SenzaEffetto& s : kSenzaEffetto)
        if (azione == QLatin1String(s.azione))
            return QString::fromUtf8(s.motivo);
    return QString();
}

// Every question the command asks, declined: boxes, choosers, pickers.
class PrompterComandi : public tavemtest::PrompterUtente
{
public:
    PrompterComandi() { sceltaChiusura = SaveChoice::Cancel; rispostaDomande = false; }
    QStringList scelte;

    void information(QWidget*, const QString& title, const QString& text) override { messaggi << title + text; }
    bool confirm(const QString& text, const QString& informativeText) override
    {
        messaggi << text + informativeText;
        return false;
    }
    QString openFileName(const QString& caption, const QString&, const QString&) override
    {
        scelte << caption;
        return QString();
    }
    QString saveFileName(const QString& caption, const QString&, const QString&) override
    {
        scelte << caption;
        return QString();
    }
    QString openFileNamePreview(QWidget*, const QString& caption, const QString&, const QString&, int&,
                                const QList<QUrl>&) override
    {
        scelte << caption;
        return QString();
    }
    QStringList openFileNames(QWidget*, const QString& caption, const QString&, const QString&) override
    {
        scelte << caption;
        return {};
    }
    QString saveFileNameFormats(QWidget*, const QString& caption, const QString&, const QStringList&, QString&,
                                const QString&) override
    {
        scelte << caption;
        return QString();
    }
    QString existingDirectory(const QString& caption, const QString&) override
    {
        scelte << caption;
        return QString();
    }
    void aboutQt(QWidget*) override { scelte << QStringLiteral("Qt"); }
    QColor chooseColor(const QColor&, QWidget*) override
    {
        scelte << QStringLiteral("colore");
        return QColor();
    }
    std::optional<QFont> chooseFont(const QFont&, QWidget*, const QString& title) override
    {
        scelte << title;
        return std::nullopt;
    }
};

// Where the user finds a command: the menus from the bar down, or the tool bar.
struct Voce {
    QAction* azione = nullptr;
    QByteArray menu;
    QList<QByteArray> sottomenu;
    QByteArray barra;
    QList<const char*> viaSottomenu() const
    {
        QList<const char*> via;
        for (const QByteArray& s : sottomenu)
            via << s.constData();
        return via;
    }
};

void raccogli(QMenu* menu, const QByteArray& radice, QList<QByteArray> via, QHash<QAction*, Voce>& voci)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (QMenu* sotto = a->menu()) {
            QList<QByteArray> piu = via;
            piu << sotto->objectName().toLatin1();
            raccogli(sotto, radice, piu, voci);
        } else if (!a->objectName().isEmpty() && !voci.contains(a)) {
            voci.insert(a, Voce{a, radice, via, {}});
        }
    }
}

// What a user could see change after a command.
struct Stato {
    int indiceAnnulla = 0;
    int vociAnnulla = 0;
    bool modificato = false;
    QStringList disegno;
    QList<QGraphicsItem*> selezione;
    QTransform vista;
    int scorrimentoX = 0;
    int scorrimentoY = 0;
    int modo = 0;
    QList<int> pagine;
    QList<bool> spunte;
    QList<bool> pannelli;
    QString barraStato;
    QSet<QWidget*> finestre;
    Qt::CursorShape cursore = Qt::ArrowCursor;
    QList<bool> visibiliMenu;
    QByteArray appunti;
    QString vista3D;
    QList<QRect> geometrie;
    QList<bool> pulsanti;
    QStringList impostazioni;
    QList<int> computo;
    QList<qint64> icone;
    // The stacking order: a selection raises what it takes, so it counts only as an answer.
    QList<qreal> ordine;
    int prendibili = 0;
    qreal dimensioneMinima = 0;
    bool scatole3D = false;

    // What differs from `prima`, in words.
    QStringList differenze(const Stato& prima) const
    {
        QStringList d;
        if (indiceAnnulla != prima.indiceAnnulla || vociAnnulla != prima.vociAnnulla)
            d << QStringLiteral("undo entry");
        if (modificato != prima.modificato || disegno != prima.disegno)
            d << QStringLiteral("drawing");
        if (selezione != prima.selezione)
            d << QStringLiteral("selection");
        if (vista != prima.vista || scorrimentoX != prima.scorrimentoX || scorrimentoY != prima.scorrimentoY)
            d << QStringLiteral("view");
        if (modo != prima.modo || pagine != prima.pagine || cursore != prima.cursore)
            d << QStringLiteral("tool");
        if (spunte != prima.spunte)
            d << QStringLiteral("check");
        if (pannelli != prima.pannelli || visibiliMenu != prima.visibiliMenu)
            d << QStringLiteral("panels");
        if (barraStato != prima.barraStato && !barraStato.isEmpty())
            d << QStringLiteral("status bar");
        if (!(finestre - prima.finestre).isEmpty())
            d << QStringLiteral("window");
        if (appunti != prima.appunti)
            d << QStringLiteral("clipboard");
        if (geometrie != prima.geometrie)
            d << QStringLiteral("window layout");
        if (pulsanti != prima.pulsanti)
            d << QStringLiteral("button");
        if (impostazioni != prima.impostazioni)
            d << QStringLiteral("settings file");
        if (computo != prima.computo)
            d << QStringLiteral("take-off type");
        if (ordine != prima.ordine)
            d << QStringLiteral("stacking order");
        if (prendibili != prima.prendibili || dimensioneMinima != prima.dimensioneMinima)
            d << QStringLiteral("plan items");
        if (scatole3D != prima.scatole3D)
            d << QStringLiteral("3D boxes");
        if (icone != prima.icone)
            d << QStringLiteral("icon");
        if (vista3D != prima.vista3D)
            d << QStringLiteral("3D view");
        return d;
    }
};

QString firma(const QGraphicsItem* item)
{
    const QRectF r = item->sceneBoundingRect();
    return QStringLiteral("%1 %2,%3 %4x%5 %6")
        .arg(item->type() - QGraphicsItem::UserType)
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1)
        .arg(item->isVisible());
}

class TestOgniComando : public tavemtest::ProvaUtente
{
    Q_OBJECT

    PrompterComandi m_risposte;
    QHash<QAction*, Voce> m_voci;
    QList<QByteArray> m_ordine;
    QStringList m_programmi;
    QStringList m_indirizzi;
    QStringList m_dialoghi;
    QList<QGraphicsItem*> m_selezione;
    QSet<QWidget*> m_menuDellaBarra;
    QSet<QDialog*> m_confermati;

    MainWindow& w() const { return finestra(); }

    Stato stato() const
    {
        Stato s;
        s.indiceAnnulla = w().undoStack->index();
        s.vociAnnulla = w().undoStack->count();
        s.modificato = w().isWindowModified();
        for (const CTipoLucRec* piano : std::as_const(w().mainHdl)) {
            s.disegno << QStringLiteral("piano %1").arg(piano->isVisible());
            for (const QGraphicsItem* item : piano->childItems()) {
                const auto* e = dynamic_cast<const CTipiElementi*>(item);
                if (e && !e->deleted())
                    s.disegno << firma(item);
            }
        }
        s.disegno << QStringLiteral("attivo %1 di %2").arg(w().pnAtt).arg(w().mainHdl.size());
        if (const QGraphicsItem* camera = static_cast<CTipoSegRec*>(w().camera()))
            s.disegno << QStringLiteral("camera ") + firma(camera);
        for (const QGraphicsItem* item : w().currentLayer()->childItems())
            if (const auto* e = dynamic_cast<const CTipiElementi*>(item); e && !e->deleted()) {
                s.computo << int(e->tipoDiComputazione());
                s.ordine << item->zValue();
            }
        for (const QAction* a : w().findChildren<QAction*>())
            s.icone << a->icon().cacheKey();
        // Children are listed in stacking order, which a selection changes.
        s.disegno.sort();
        std::sort(s.computo.begin(), s.computo.end());
        std::sort(s.ordine.begin(), s.ordine.end());
        s.selezione = w().getScene()->selectedItems();
        std::sort(s.selezione.begin(), s.selezione.end());
        s.vista = pianta()->transform();
        s.scorrimentoX = pianta()->horizontalScrollBar()->value();
        s.scorrimentoY = pianta()->verticalScrollBar()->value();
        s.modo = w().getScene()->sceneMode;
        for (const QStackedWidget* pila : w().findChildren<QStackedWidget*>())
            s.pagine << pila->currentIndex();
        for (const QAction* a : w().findChildren<QAction*>())
            s.spunte << a->isChecked();
        for (const QDockWidget* d : w().findChildren<QDockWidget*>())
            s.pannelli << (d->isVisible() && !d->isFloating());
        for (const QAction* a : w().menuBar()->actions())
            s.visibiliMenu << a->isVisible();
        s.barraStato = w().statusBar()->currentMessage();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != &w())
                s.finestre.insert(t);
        s.cursore = vista()->cursor().shape();
        s.geometrie << w().geometry();
        for (const QDockWidget* d : w().findChildren<QDockWidget*>())
            s.geometrie << d->geometry();
        for (const QAbstractButton* b : w().findChildren<QAbstractButton*>())
            if (b->isCheckable())
                s.pulsanti << b->isChecked();
        const QDir cartella(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        for (const QFileInfo& f : cartella.entryInfoList(QDir::Files))
            s.impostazioni << f.fileName() + QString::number(f.size())
                                  + QString::number(f.lastModified().toMSecsSinceEpoch());
        if (const QMimeData* mime = QGuiApplication::clipboard()->mimeData())
            for (const QString& formato : mime->formats())
                s.appunti += formato.toUtf8() + QByteArray::number(qHash(mime->data(formato)));
        for (const QGraphicsItem* item : w().getScene()->items())
            s.prendibili += (item->flags() & QGraphicsItem::ItemIsSelectable) ? 1 : 0;
        s.dimensioneMinima = w().getScene()->minimumRenderSize();
        if (m_ogreApp && m_ogreApp->sceneManager())
            s.scatole3D = m_ogreApp->sceneManager()->getShowBoundingBoxes();
        if (m_ogreApp)
            if (const Ogre::SceneNode* camera = m_ogreApp->cameraNode()) {
                const Ogre::Vector3 p = camera->_getDerivedPosition();
                const Ogre::Quaternion q = camera->_getDerivedOrientation();
                s.vista3D = QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                                .arg(p.x).arg(p.y).arg(p.z).arg(q.w).arg(q.x).arg(q.y).arg(q.z);
            }
        return s;
    }

    // Answers every box that comes up while a command runs with Cancel, noting it.
    std::unique_ptr<QTimer> risponditore(bool conferma)
    {
        auto orologio = std::make_unique<QTimer>();
        orologio->setInterval(15);
        connect(orologio.get(), &QTimer::timeout, this, [this, conferma] {
            if (QWidget* modale = QApplication::activeModalWidget()) {
                const QString classe = QString::fromLatin1(modale->metaObject()->className());
                if (!m_dialoghi.contains(classe))
                    m_dialoghi << classe;
                auto* d = qobject_cast<QDialog*>(modale);
                // A printer's boxes are never confirmed: there is no printer to send to.
                const bool stampa = modale->inherits("QPrintDialog") || modale->inherits("QPageSetupDialog")
                                    || modale->inherits("QPrintPreviewDialog");
                // Return presses the box's default button, as the user's OK does; a box
                // that stays open after it (it said why) is then cancelled, as the user would.
                if (d && conferma && !stampa && !m_confermati.contains(d)) {
                    m_confermati.insert(d);
                    QTest::keyClick(d, Qt::Key_Return);
                } else if (d)
                    d->reject();
                else
                    modale->close();
            }
            // The menus the hand goes through are not the command's.
            QWidget* tendina = QApplication::activePopupWidget();
            if (tendina && !m_menuDellaBarra.contains(tendina)) {
                m_dialoghi << QString::fromLatin1(tendina->metaObject()->className());
                tendina->close();
            }
        });
        orologio->start();
        return orologio;
    }

    // The drawing as it stands for every command: the room, a segment, a text, a
    // dimension and an object made of a circle and a line, all but the slab and the light
    // selected.
    void preparaDisegno()
    {
        tavemtest::disegnaStanzaSegmentoTesto(*this);
        // The dimension: its two ends, Return into the positioning, a click where it goes.
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Dimension"));
        QVERIFY(premi("toolButton_quoteestremi"));
        for (const QPointF p : {QPointF(100, 800), QPointF(400, 800)}) {
            muovi(p);
            clicca(p);
        }
        tasto(Qt::Key_Return);
        muovi(QPointF(250, 850));
        clicca(QPointF(250, 850));
        QVERIFY(premi("toolButton_Freccia"));
        // The object: a circle and a line taken by a window and grouped with Ctrl+8.
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi("toolButton_Cerchi"));
        smaltisci(250);
        QVERIFY(premi("toolButton_cerchiraggio"));
        trascina(QPointF(700, 600), QPointF(740, 600));
        QVERIFY(premi("toolButton_Linea"));
        trascina(QPointF(650, 700), QPointF(800, 700));
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Freccia"));
        trascina(QPointF(600, 520), QPointF(850, 760));
        tasto(Qt::Key_8, Qt::ControlModifier);
        w().getScene()->clearSelection();
        for (QGraphicsItem* item : w().currentLayer()->childItems()) {
            const auto* e = dynamic_cast<const CTipiElementi*>(item);
            if (e && !e->deleted() && item->type() != tipoItem(TYPE_POLYGON) && item->type() != tipoItem(TYPE_LIGHT))
                item->setSelected(true);
        }
        m_selezione = w().getScene()->selectedItems();
        QVERIFY(m_selezione.size() >= 8);
    }

    // Back to the drawing, the view and the selection every command starts from.
    void ripristina(int indiceAnnulla)
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != &w() && t->isWindow())
                t->close();
        smaltisci();
        if (w().undoStack->index() != indiceAnnulla && indiceAnnulla <= w().undoStack->count())
            w().undoStack->setIndex(indiceAnnulla);
        // The panel on the lights' page, which no command of the menus shows.
        premi("toolButton_Luci");
        premi("toolButton_Freccia");
        w().getScene()->clearSelection();
        for (QGraphicsItem* item : std::as_const(m_selezione))
            item->setSelected(true);
    }

    // The services of the AI commands at a closed port of this machine, answering at once.
    static void serviziSuPortaChiusa()
    {
        QFile file(impostazioniAI::percorsoFile());
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("[servizio_immagini]\nindirizzo=http://127.0.0.1:9\nattesa_ms=2000\n"
                   "[server_locale]\nporta=9\nattesa_richiesta_ms=2000\nattesa_elaborazione_ms=2000\n");
    }

    // The entries of the menus from the bar down, then the tool bars' commands that no
    // menu holds.
    void raccogliVoci()
    {
        m_voci.clear();
        m_ordine.clear();
        m_menuDellaBarra.clear();
        for (QMenu* menu : w().findChildren<QMenu*>())
            m_menuDellaBarra.insert(menu);
        for (QAction* a : w().menuBar()->actions()) {
            QMenu* menu = a->menu();
            if (!menu)
                continue;
            raccogli(menu, menu->objectName().toLatin1(), {}, m_voci);
        }
        for (QToolBar* barra : w().findChildren<QToolBar*>())
            for (QAction* a : barra->actions())
                if (!a->isSeparator() && !a->objectName().isEmpty() && !m_voci.contains(a) && !a->menu())
                    m_voci.insert(a, Voce{a, {}, {}, barra->objectName().toLatin1()});
        for (auto it = m_voci.cbegin(); it != m_voci.cend(); ++it)
            m_ordine << it.key()->objectName().toLatin1();
        std::sort(m_ordine.begin(), m_ordine.end());
        m_ordine.erase(std::unique(m_ordine.begin(), m_ordine.end()), m_ordine.end());
    }

    const Voce* voce(const QByteArray& nome) const
    {
        for (auto it = m_voci.cbegin(); it != m_voci.cend(); ++it)
            if (it.key()->objectName().toLatin1() == nome)
                return &it.value();
        return nullptr;
    }

    void nuovoDisegno()
    {
        QVERIFY(riavvia());
        preparaDisegno();
        raccogliVoci();
        m_indiceIniziale = w().undoStack->index();
        ripristina(m_indiceIniziale);
        m_disegnoIniziale = stato().disegno;
    }

    int m_indiceIniziale = 0;
    QStringList m_disegnoIniziale;

protected:
    void preparaClasse() override
    {
        Prompter::install(&m_risposte);
        // Outside programs and addresses are noted, never started or opened.
        nuovaSessione::imposta([this](const QString& programma, const QStringList&) {
            m_programmi << programma;
            return true;
        });
        programmaEsterno::imposta([this](const QString& programma, const QStringList&, const programmaEsterno::Fermata&) {
            m_programmi << programma;
            return programmaEsterno::Esito{};
        });
        for (const char* schema : {"http", "https", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "apriIndirizzo");
        serviziSuPortaChiusa();
        nuovoDisegno();
    }

    void chiudiClasse() override
    {
        nuovaSessione::ripristina();
        programmaEsterno::ripristina();
        for (const char* schema : {"http", "https", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    }

public Q_SLOTS:
    void apriIndirizzo(const QUrl& url) { m_indirizzi << url.toString(); }

private:
    // What a user saw when choosing `nome` from its place.
    struct Esito {
        bool scelto = false;
        bool nonDisponibile = false;
        bool chiusa = false;
        bool conBox = false;
        QStringList risposte;
    };

    // An entry that sets a value on the selection (the take-off type) is chosen when the
    // selection holds another: first its neighbour in the menu, as a user going through them.
    void altroValorePrima(const Voce& v)
    {
        if (!v.sottomenu.contains("menuTipo_di_computazione"))
            return;
        const QList<QAction*> voci = w().ui->menuTipo_di_computazione->actions();
        const qsizetype i = voci.indexOf(v.azione);
        QAction* vicina = voci.value(i + 1 < voci.size() ? i + 1 : i - 1);
        if (vicina && !vicina->objectName().isEmpty())
            scegliDalMenu(v.menu.constData(), vicina->objectName().toLatin1().constData(), v.viaSottomenu());
    }

    Esito scegli(const QByteArray& nome, bool conferma)
    {
        Esito esito;
        const Voce* v = voce(nome);
        // The Test menu shows in the menu bar only after Alt+T on the plan.
        if (v->menu == "menuTest" && !w().ui->menuTest->menuAction()->isVisible()) {
            vista()->setFocus();
            tasto(Qt::Key_T, Qt::AltModifier);
        }
        altroValorePrima(*v);
        m_risposte.messaggi.clear();
        m_risposte.scelte.clear();
        m_risposte.rispostaDomande = conferma;
        m_programmi.clear();
        m_indirizzi.clear();
        m_dialoghi.clear();
        m_confermati.clear();
        const bool spuntataPrima = v->azione->isCheckable() && v->azione->isChecked();
        const Stato prima = stato();
        {
            const std::unique_ptr<QTimer> risposte = risponditore(conferma);
            esito.scelto = v->barra.isEmpty()
                               ? scegliDalMenu(v->menu.constData(), nome.constData(), v->viaSottomenu())
                               : premiSullaBarra(v->barra.constData(), nome.constData());
            smaltisci(100);
        }
        esito.chiusa = !w().isVisible();
        esito.risposte = esito.chiusa ? QStringList{QStringLiteral("window closed")} : stato().differenze(prima);
        const QString nonDisponibile = nonDisponibile::messaggio(QString()).trimmed();
        for (const QString& m : std::as_const(m_risposte.messaggi)) {
            esito.risposte << QStringLiteral("message: ") + m.left(60);
            esito.nonDisponibile = esito.nonDisponibile || m.contains(nonDisponibile);
        }
        if (!esito.chiusa && w().statusBar()->currentMessage().contains(nonDisponibile))
            esito.nonDisponibile = true;
        for (const QString& c : std::as_const(m_risposte.scelte))
            esito.risposte << QStringLiteral("chooser: ") + c;
        for (const QString& p : std::as_const(m_programmi))
            esito.risposte << QStringLiteral("program: ") + p;
        for (const QString& i : std::as_const(m_indirizzi))
            esito.risposte << QStringLiteral("address: ") + i;
        for (const QString& d : std::as_const(m_dialoghi))
            esito.risposte << QStringLiteral("box: ") + d;
        esito.conBox = !m_dialoghi.isEmpty();
        // An entry that is already the chosen one of its kind shows it with its check.
        if (!esito.chiusa && spuntataPrima && v->azione->isChecked())
            esito.risposte << QStringLiteral("already the one chosen");
        qInfo("%s: %s", nome.constData(), qPrintable(esito.risposte.join(QStringLiteral(", "))));

        // The next command starts from the same drawing, view and selection.
        if (esito.chiusa || (ripristina(m_indiceIniziale), stato().disegno != m_disegnoIniziale))
            nuovoDisegno();
        return esito;
    }

    QList<QByteArray> m_conBox;

private Q_SLOTS:
    void everyCommandAnswers_data()
    {
        QTest::addColumn<QByteArray>("nome");
        for (const QByteArray& nome : std::as_const(m_ordine))
            QTest::newRow(nome.constData()) << nome;
    }

    // Every box answered Cancel.
    void everyCommandAnswers()
    {
        QFETCH(QByteArray, nome);
        const Voce* v = voce(nome);
        QVERIFY(v);
        if (!v->azione->isEnabled())
            QSKIP("the entry is greyed out in this state of the drawing");
        const Esito esito = scegli(nome, false);
        if (esito.conBox)
            m_conBox << nome;
        QVERIFY2(esito.scelto, "the entry could not be chosen from its menu or bar");
        const QString motivo = motivoSenzaEffetto(QString::fromLatin1(nome));
        if (!motivo.isEmpty()) {
            qInfo("%s does nothing: %s", nome.constData(), qPrintable(motivo));
            return;
        }
        QVERIFY2(!esito.nonDisponibile, "the command says that it is not available");
        QVERIFY2(!esito.risposte.isEmpty(), "the command gave no answer: nothing changed, nothing opened, nothing said");
    }

    void everyBoxConfirmedWithOk_data()
    {
        QTest::addColumn<QByteArray>("nome");
        for (const QByteArray& nome : std::as_const(m_conBox))
            QTest::newRow(nome.constData()) << nome;
    }

    // The commands that asked in a box, answered OK with what the box proposes (choosers
    // still cancelled, no printer): each does its work or says why, never that it is not
    // available, and the window goes on.
    void everyBoxConfirmedWithOk()
    {
        QFETCH(QByteArray, nome);
        const Voce* v = voce(nome);
        QVERIFY(v);
        if (!v->azione->isEnabled())
            QSKIP("the entry is greyed out in this state of the drawing");
        const Esito esito = scegli(nome, true);
        QVERIFY2(esito.scelto, "the entry could not be chosen from its menu or bar");
        if (!motivoSenzaEffetto(QString::fromLatin1(nome)).isEmpty())
            return;
        QVERIFY2(!esito.nonDisponibile, "the command says that it is not available");
    }
};

TAVEM_TEST(TestOgniComando)
} // namespace
} // namespace tst_ognicomando

#include "tst_ognicomando.moc"
