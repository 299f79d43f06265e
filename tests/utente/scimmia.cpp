#include "tests/utente/scimmia.h"

#include "app/formmainwindow.h"
#include "app/nuovasessione.h"
#include "commands/macroannullabile.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/ordineindice.h"
#include "scene/scene.h"
#include "tests/indiceqtprova.h"
#include "tests/utente/gestiutente.h"
#include "tests/utente/guidautente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPolygonF>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace tavemtest {

namespace {

// An element's height in the stack and its labels' go to zero while its record is taken.
// The selection lifts what it picks above the rest and undo does not keep the drawing
// order; a label is made anew, on top of the drawing, whenever it is needed, and a file
// never gives one back its place in the stack.
class SenzaImpilamento
{
public:
    explicit SenzaImpilamento(QGraphicsItem* elemento)
    {
        azzera(elemento);
        for (QGraphicsItem* figlio : elemento->childItems())
            azzeraEtichette(figlio);
    }
    ~SenzaImpilamento()
    {
        for (const auto& [item, z] : m_prima)
            item->setZValue(z);
    }
    SenzaImpilamento(const SenzaImpilamento&) = delete;
    SenzaImpilamento& operator=(const SenzaImpilamento&) = delete;

private:
    void azzera(QGraphicsItem* item)
    {
        m_prima.emplace_back(item, item->zValue());
        item->setZValue(0);
    }
    void azzeraEtichette(QGraphicsItem* item)
    {
        if (eDiTipo(item, TYPE_LABEL))
            azzera(item);
        for (QGraphicsItem* figlio : item->childItems())
            azzeraEtichette(figlio);
    }
    std::vector<std::pair<QGraphicsItem*, qreal>> m_prima;
};

struct Strumento {
    const char* tasto;
    const char* opzione;
    Gesto gesto;
};

// The palette's tools the monkey draws with, and the hand's gesture of each.
const Strumento kStrumenti[] = {
    {"toolButton_Linea", "toolButton_Segmento_libero", Gesto::Trascina},
    {"toolButton_Muri", nullptr, Gesto::Trascina},
    {"toolButton_Poligoni", "toolButton_poligono", Gesto::Vertici},
    {"toolButton_Rettangolo", "toolButton_rettangolodiagonale_2", Gesto::Trascina},
    {"toolButton_Testo", "toolButton_testo", Gesto::Testo},
    {"toolButton_Cerchi", "toolButton_cerchiraggio", Gesto::Trascina},
    {"toolButton_Archi", "toolButton_archi3punti", Gesto::TrePunti},
    {"toolButton_Dimension", "toolButton_quoteestremi", Gesto::Quota},
    {"toolButton_Aperture", nullptr, Gesto::Trascina},
};
constexpr int kNumStrumenti = int(std::size(kStrumenti));

// What a hand types into a field: lengths and angles, and the slips a field must refuse.
const char* const kValoriCampo[] = {"0", "1", "12.5", "-30", "90", "250", "1000", "abc", "", "1e309", "0,5"};
constexpr int kNumValori = int(std::size(kValoriCampo));

const char* const kNomiMosse[] = {"Disegna", "Clic", "Finestra", "Sposta", "Grip", "Campo", "Copia",
                                  "Incolla", "Taglia", "Cancella", "Raggruppa", "Separa", "Trasla",
                                  "Ruota", "Inverti", "Annulla", "Ripristina", "Salva", "Apri", "Piano",
                                  "Esc"};
static_assert(std::size(kNomiMosse) == size_t(Mossa::Conteggio), "a name for every action");

// How often each action comes, in thousandths: drawing and picking most, what replaces
// the document least (an open starts the program again).
const int kPesi[] = {200, 140, 70, 60, 60, 60, 40, 40, 20, 40, 30, 30, 20, 20, 10, 60, 40, 8, 2, 20, 30};
constexpr int kTotalePesi = 1000;
// Past this many elements in the document a drawing turns into a window selection and a
// paste into a delete: the drawing stays the size of a working one, not of a run's length.
// Every floor counts, since the plan paints the others faded, and so does every member of
// a group, since a group pasted again and again grows the drawing as one element.
constexpr int kMaxElementi = 300;
// Fields whose change no undo entry records: a text's angle is set on the selected texts
// directly, as the page's other style setters do. Undoing everything would not give the
// start back.
const QStringList kCampiSenzaAnnulla = {QStringLiteral("angoloTesto")};
// The windows repaint every few actions: painting after each one took a third of the
// run, every 20 a quarter and every 40 a fifth, most of it the plan's tiles painted
// again (by then the actions have touched most of the view). Every painting path still
// runs a couple of hundred times a seed, and every save paints the plan once more.
constexpr int kAzioniPerPittura = 100;
static_assert(std::size(kPesi) == size_t(Mossa::Conteggio), "a weight for every action");

// The margin of the plan's visible area the actions keep off, as a fraction of it.
constexpr double kMargine = 0.1;
// How far a drag takes what it holds, at most, as a fraction of the area.
constexpr double kPassoTrascina = 0.1;
constexpr int kMaxRipetizioni = 5;
constexpr int kTrasloMax = 200;
constexpr int kAngoloMax = 180;
// A hand's pause before each gesture, on the run's clock. A hand never starts one within
// the moment after its last press in which the plan takes a move for the start of a
// selection window: without it every hover began one, at the cost of every element's
// bounds told twice.
constexpr int kPausaTraAzioniMs = 400;
// How often the standing answer looks for a dialog; in a dialog's own loop the monkey
// does nothing else.
constexpr int kGuardiaDialoghiMs = 2;

QPointF dalle(int x, int y) { return QPointF(x, y); }

// Points sorted by place: the scene and the floors hand their items out in orders that
// differ from one process to the next (the items' addresses, the order copies were
// added), and a seed must pick the same point twice.
QList<QPointF> perPosto(QList<QPointF> punti)
{
    std::sort(punti.begin(), punti.end(), [](const QPointF& u, const QPointF& v) {
        return std::make_pair(u.x(), u.y()) < std::make_pair(v.x(), v.y());
    });
    return punti;
}

// One of `punti` (not empty), the same for the same draw whatever their order.
QPointF aCasoPerPosto(QRandomGenerator& caso, QList<QPointF> punti)
{
    const int scelto = int(caso.bounded(int(punti.size())));
    return perPosto(std::move(punti)).at(scelto);
}

// The gestures on the plan's ground, which draw while a drawing tool is chosen.
bool sullaPianta(Mossa mossa)
{
    return mossa == Mossa::Clic || mossa == Mossa::Finestra || mossa == Mossa::Sposta || mossa == Mossa::Grip;
}

// Where the system keeps files in memory: the saves of a run go there, each written and
// flushed through the same steps, as the flush of a scratch file to a busy disk set the
// pace of the whole run (a tenth of a second a save). Null where there is none.
std::unique_ptr<QTemporaryDir> cartellaInMemoria()
{
    const QFileInfo memoria(QStringLiteral("/dev/shm"));
    if (!memoria.isDir() || !memoria.isWritable())
        return nullptr;
    auto cartella = std::make_unique<QTemporaryDir>(QDir(memoria.filePath()).filePath(QStringLiteral("tavem-scimmia-XXXXXX")));
    return cartella->isValid() ? std::move(cartella) : nullptr;
}

QString descrivi(const Azione& a)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(QLatin1String(kNomiMosse[int(a.mossa)]))
        .arg(a.a)
        .arg(a.b)
        .arg(a.c)
        .arg(a.d)
        .arg(a.e)
        .arg(a.f)
        .arg(a.g)
        .arg(a.nome.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(a.nome));
}

// The kinds of the elements of a floor's record, for a report.
QString tipi(const QByteArrayList& record)
{
    QStringList nomi;
    for (const QByteArray& r : record) {
        QDataStream in(r);
        qint32 tipo = 0;
        in >> tipo;
        nomi << QString::number(tipo - QGraphicsItem::UserType);
    }
    return nomi.join(QLatin1Char(' '));
}

} // namespace

QString inTesto(const Azioni& azioni)
{
    QString testo;
    for (const Azione& a : azioni)
        testo += descrivi(a) + QLatin1Char('\n');
    return testo;
}

bool daTesto(const QString& testo, Azioni& azioni)
{
    azioni.clear();
    for (const QString& riga : testo.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parti = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parti.size() != 9)
            return false;
        const auto nome = std::find_if(std::begin(kNomiMosse), std::end(kNomiMosse),
                                       [&](const char* n) { return parti.at(0) == QLatin1String(n); });
        if (nome == std::end(kNomiMosse))
            return false;
        Azione a;
        a.mossa = Mossa(nome - std::begin(kNomiMosse));
        int* campi[] = {&a.a, &a.b, &a.c, &a.d, &a.e, &a.f, &a.g};
        for (int i = 0; i < 7; ++i) {
            bool ok = false;
            *campi[i] = parti.at(i + 1).toInt(&ok);
            if (!ok)
                return false;
        }
        if (parti.at(8) != QLatin1String("-"))
            a.nome = parti.at(8).toLatin1();
        azioni << a;
    }
    return true;
}

QString comeCodice(const Azioni& azioni)
{
    QString codice = QStringLiteral("const tavemtest::Azioni azioni = {\n");
    for (const Azione& a : azioni)
        codice += QStringLiteral("    {tavemtest::Mossa::%1, %2, %3, %4, %5, %6, %7, %8, \"%9\"},\n")
                      .arg(QLatin1String(kNomiMosse[int(a.mossa)]))
                      .arg(a.a)
                      .arg(a.b)
                      .arg(a.c)
                      .arg(a.d)
                      .arg(a.e)
                      .arg(a.f)
                      .arg(a.g)
                      .arg(QString::fromLatin1(a.nome));
    return codice + QStringLiteral("};\n");
}

Azioni riduci(Azioni azioni, const ProvaLotto& fallisce, int lotto)
{
    lotto = std::max(lotto, 1);
    // The shortest failing prefix, by a search that splits the open range `lotto + 1`
    // ways each round: a prefix of `sano` actions passed, one of `rotto` fails.
    int sano = 0, rotto = int(azioni.size());
    while (rotto - sano > 1) {
        QVector<int> lunghezze;
        for (int k = 1; k <= lotto; ++k) {
            const int n = sano + (rotto - sano) * k / (lotto + 1);
            if (n > sano && n < rotto && (lunghezze.isEmpty() || lunghezze.last() != n))
                lunghezze << n;
        }
        if (lunghezze.isEmpty())
            break;
        QVector<Azioni> prefissi;
        for (int n : std::as_const(lunghezze))
            prefissi << azioni.mid(0, n);
        const QVector<bool> esiti = fallisce(prefissi);
        int primo = -1;
        for (int k = 0; k < esiti.size() && primo < 0; ++k)
            if (esiti.at(k))
                primo = k;
        if (primo >= 0) {
            rotto = lunghezze.at(primo);
            if (primo > 0)
                sano = lunghezze.at(primo - 1);
        } else {
            sano = lunghezze.last();
        }
    }
    azioni = azioni.mid(0, rotto);

    int parti = 2;
    while (azioni.size() >= 2) {
        const int pezzo = (int(azioni.size()) + parti - 1) / parti;
        QVector<Azioni> resti;
        for (int inizio = 0; inizio < azioni.size(); inizio += pezzo)
            resti << azioni.mid(0, inizio) + azioni.mid(inizio + pezzo);
        bool ridotto = false;
        for (int da = 0; da < resti.size() && !ridotto; da += lotto) {
            const QVector<Azioni> prove = resti.mid(da, lotto);
            const QVector<bool> esiti = fallisce(prove);
            for (int k = 0; k < esiti.size(); ++k)
                if (esiti.at(k)) {
                    azioni = prove.at(k);
                    parti = std::max(parti - 1, 2);
                    ridotto = true;
                    break;
                }
        }
        if (ridotto)
            continue;
        if (parti >= azioni.size())
            break;
        parti = std::min(int(azioni.size()), parti * 2);
    }
    return azioni;
}

Scimmia::Scimmia(ProvaUtente& utente)
    : m_utente(utente)
{
}

QString Scimmia::prepara()
{
    ProvaUtente::impostaRitmo(ProvaUtente::Ritmo::Macchina);
    if (!m_guardia) {
        m_guardia = new QTimer(QCoreApplication::instance());
        QObject::connect(m_guardia, &QTimer::timeout, m_guardia, [this] { rispondiAlDialogo(); });
        m_guardia->start(kGuardiaDialoghiMs);
    }
    // The document another instance would open: the monkey goes on there (apri()).
    nuovaSessione::imposta([this](const QString&, const QStringList& argomenti) {
        m_sessioneNuova = argomenti.value(0);
        return true;
    });
    if (!m_cartellaSalvataggi)
        m_cartellaSalvataggi = cartellaInMemoria();
    m_file = m_cartellaSalvataggi ? QDir(m_cartellaSalvataggi->path()).filePath(QStringLiteral("scimmia.tvmc"))
                                  : m_utente.percorso(QStringLiteral("scimmia.tvmc"));
    QFile::remove(m_file);
    m_salvato = false;
    return preparaFinestra();
}

QString Scimmia::preparaFinestra()
{
    MainWindow& w = m_utente.finestra();

    // Undo without a limit, chosen in the preferences as a user does: otherwise the oldest
    // steps go and undoing everything no longer reaches the start.
    nelDialogo("menuOpzioni", "actionPreferenze", {}, [](QDialog* d) {
        if (auto* livelli = d->findChild<QComboBox*>(QStringLiteral("comboBox_numeroivelli"))) {
            livelli->setCurrentIndex(livelli->count() - 1);
            Q_EMIT livelli->activated(livelli->count() - 1);
        }
    });
    if (!w.undoStack || w.undoStack->undoLimit() != 0)
        return QStringLiteral("the preferences left the undo limit at %1")
            .arg(w.undoStack ? w.undoStack->undoLimit() : -1);

    const QRectF visibile = m_utente.pianta()->mapToScene(m_utente.vista()->rect()).boundingRect();
    m_area = visibile.adjusted(visibile.width() * kMargine, visibile.height() * kMargine,
                               -visibile.width() * kMargine, -visibile.height() * kMargine);
    m_iniziale = impronta();
    return QString();
}

void Scimmia::congeda()
{
    delete m_guardia;
    m_guardia = nullptr;
    nuovaSessione::ripristina();
    ProvaUtente::impostaRitmo(ProvaUtente::Ritmo::Mano);
}

Scimmia::~Scimmia() { congeda(); }

QString Scimmia::apri(int modo)
{
    PrompterUtente& prompter = m_utente.prompter();
    m_sessioneNuova.clear();
    prompter.fileDaAprire = {m_file};
    comando("menuFile", "actionApri", modo, Qt::Key_O);
    prompter.fileDaAprire.clear();
    if (m_sessioneNuova.isEmpty())
        return QString();
    // With a drawing in use the program opens the file in a new instance of itself: that
    // instance is this window started again, where the same command reads the file.
    if (m_sessioneNuova != m_file)
        return QStringLiteral("a new instance was started for %1, not %2").arg(m_sessioneNuova, m_file);
    if (!m_utente.riavvia())
        return QStringLiteral("the window did not show again");
    if (const QString errore = preparaFinestra(); !errore.isEmpty())
        return errore;
    prompter.fileDaAprire = {m_file};
    m_sessioneNuova.clear();
    comando("menuFile", "actionApri", modo, Qt::Key_O);
    prompter.fileDaAprire.clear();
    if (!m_sessioneNuova.isEmpty())
        return QStringLiteral("the window started again found a document in use");
    m_iniziale = impronta();
    return QString();
}

void Scimmia::rispondiAlDialogo()
{
    // A held drag over the selected letters of a text being typed starts a drag and drop,
    // which only the window system's own release ends, and the gestures' events are not
    // the window system's: it is called off, as Escape does for a user.
    QDrag::cancel();
    auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialogo || m_rispondendo)
        return;
    const QScopedValueRollback<bool> rispondendo(m_rispondendo, true);
    const QPointer<QDialog> d(dialogo);
    if (m_compila) {
        const auto compila = std::exchange(m_compila, nullptr);
        compila(dialogo);
        if (d && d->isVisible())
            QTest::keyClick(d.data(), Qt::Key_Return);
    }
    // A dialog nobody asked for, or one that refused what was typed: closed as Escape does.
    if (d && d->isVisible())
        d->reject();
}

QPointF Scimmia::punto(QRandomGenerator& caso) const
{
    return QPointF(std::round(m_area.left() + caso.bounded(m_area.width())),
                   std::round(m_area.top() + caso.bounded(m_area.height())));
}

bool Scimmia::piuElementiDi(int limite) const
{
    int n = 0;
    const auto conta = [&n, limite](const auto& se, const QGraphicsItem* item) -> void {
        for (const QGraphicsItem* figlio : item->childItems()) {
            if (n > limite)
                return;
            // Labels and grips, most of an element's children, go by their type before the
            // cast, which costs more.
            if (eDiTipo(figlio, TYPE_LABEL) || eDiTipo(figlio, TYPE_HANDLE))
                continue;
            const auto* e = dynamic_cast<const CTipiElementi*>(figlio);
            if (!e || e->deleted())
                continue;
            ++n;
            se(se, figlio);
        }
    };
    for (const CTipoLucRec* piano : std::as_const(m_utente.finestra().mainHdl)) {
        conta(conta, piano);
        if (n > limite)
            return true;
    }
    return false;
}

QList<QPointF> Scimmia::centriDellaSelezione() const
{
    QList<QPointF> centri;
    for (const QGraphicsItem* scelto : m_utente.finestra().getScene()->selectedItems())
        centri << scelto->sceneBoundingRect().center();
    return perPosto(std::move(centri));
}

QPointF Scimmia::puntoSuElemento(QRandomGenerator& caso) const
{
    CTipoLucRec* piano = m_utente.finestra().currentLayer();
    QList<QPointF> centri;
    for (CTipiElementi* elemento : piano ? piano->listItem() : QList<CTipiElementi*>())
        if (const auto* item = dynamic_cast<QGraphicsItem*>(elemento))
            centri << item->sceneBoundingRect().center();
    if (centri.isEmpty())
        return punto(caso);
    const QPointF c = aCasoPerPosto(caso, std::move(centri));
    return QPointF(std::round(c.x()), std::round(c.y()));
}

Azione Scimmia::genera(QRandomGenerator& caso)
{
    int tiro = int(caso.bounded(kTotalePesi));
    int indice = 0;
    while (indice + 1 < int(Mossa::Conteggio) && tiro >= kPesi[indice])
        tiro -= kPesi[indice++];
    Azione a;
    a.mossa = Mossa(indice);
    if ((a.mossa == Mossa::Disegna || a.mossa == Mossa::Incolla) && piuElementiDi(kMaxElementi))
        a.mossa = a.mossa == Mossa::Disegna ? Mossa::Finestra : Mossa::Cancella;
    // A command through its menu one time in four, else through its shortcut: a menu
    // opened and closed costs a repaint of what it covered.
    a.a = caso.bounded(4) == 0 ? 1 : 0;
    // Every point inside the area: near the view's border the plan scrolls on a timer of
    // its own, at a pace that a list played again would not repeat.
    const auto metti = [this](QPointF p, int& x, int& y) {
        x = int(std::lround(std::clamp(p.x(), m_area.left(), m_area.right())));
        y = int(std::lround(std::clamp(p.y(), m_area.top(), m_area.bottom())));
    };
    const auto scarto = [&](QPointF p) {
        return p + QPointF(std::round((caso.generateDouble() * 2 - 1) * kPassoTrascina * m_area.width()),
                           std::round((caso.generateDouble() * 2 - 1) * kPassoTrascina * m_area.height()));
    };
    switch (a.mossa) {
    case Mossa::Disegna: {
        a.a = int(caso.bounded(kNumStrumenti));
        const QPointF inizio = kStrumenti[a.a].gesto == Gesto::Trascina && !kStrumenti[a.a].opzione
                                   ? puntoSuElemento(caso) // walls and openings start on a wall
                                   : punto(caso);
        metti(inizio, a.b, a.c);
        metti(scarto(inizio), a.d, a.e);
        metti(scarto(inizio), a.f, a.g);
        break;
    }
    case Mossa::Clic: {
        a.a = caso.bounded(4) == 0 ? 1 : 0;
        metti(caso.bounded(10) < 7 ? puntoSuElemento(caso) : punto(caso), a.b, a.c);
        break;
    }
    case Mossa::Finestra: {
        const QPointF p = punto(caso);
        metti(p, a.b, a.c);
        metti(scarto(p), a.d, a.e);
        break;
    }
    case Mossa::Sposta: {
        const QList<QPointF> centri = centriDellaSelezione();
        QPointF p = puntoSuElemento(caso);
        if (!centri.isEmpty())
            p = centri.at(int(caso.bounded(int(centri.size()))));
        metti(p, a.b, a.c);
        metti(scarto(QPointF(a.b, a.c)), a.d, a.e);
        break;
    }
    case Mossa::Grip: {
        // The pick goes by place: the scene need not sort its items by stacking first.
        QList<QPointF> grip;
        for (const QGraphicsItem* item : m_utente.finestra().getScene()->items(kOrdineDellIndice))
            if (eDiTipo(item, TYPE_HANDLE) && item->isVisible())
                grip << item->mapToScene(item->shape().boundingRect().center());
        if (grip.isEmpty()) {
            a.mossa = Mossa::Clic;
            a.a = 0;
            metti(puntoSuElemento(caso), a.b, a.c);
            break;
        }
        const QPointF p = aCasoPerPosto(caso, std::move(grip));
        metti(p, a.b, a.c);
        metti(scarto(QPointF(a.b, a.c)), a.d, a.e);
        break;
    }
    case Mossa::Campo: {
        QList<QLineEdit*> campi;
        if (m_finestraDeiCampi != &m_utente.finestra()) {
            m_finestraDeiCampi = &m_utente.finestra();
            m_campi.clear();
            for (QLineEdit* campo : m_utente.finestra().findChildren<QLineEdit*>())
                m_campi << campo;
        }
        for (QLineEdit* campo : std::as_const(m_campi))
            if (campo && campo->isVisible() && campo->isEnabled() && !campo->isReadOnly() && !campo->objectName().isEmpty()
                && campo->window() == &m_utente.finestra() && !kCampiSenzaAnnulla.contains(campo->objectName()))
                campi << campo;
        if (campi.isEmpty()) {
            a.mossa = Mossa::Esc;
            break;
        }
        a.nome = campi.at(int(caso.bounded(int(campi.size()))))->objectName().toLatin1();
        a.a = int(caso.bounded(kNumValori));
        break;
    }
    case Mossa::Trasla:
        a.b = int(caso.bounded(-kTrasloMax, kTrasloMax));
        a.c = int(caso.bounded(-kTrasloMax, kTrasloMax));
        break;
    case Mossa::Ruota:
        a.b = int(caso.bounded(-kAngoloMax, kAngoloMax));
        break;
    case Mossa::Annulla:
    case Mossa::Ripristina:
        a.b = 1 + int(caso.bounded(kMaxRipetizioni));
        break;
    case Mossa::Apri:
        if (!m_salvato)
            a.mossa = Mossa::Salva;
        break;
    case Mossa::Piano:
        a.c = int(caso.bounded(2));
        break;
    default:
        break;
    }
    // With a drawing tool still chosen, a gesture on the plan draws: past the limit the
    // hand takes the arrow first, or the drawing would go on growing through them.
    if (sullaPianta(a.mossa) && m_utente.finestra().modoDisegno && piuElementiDi(kMaxElementi))
        a.g = 1;
    return a;
}

void Scimmia::comando(const char* menu, const char* azione, int modo, Qt::Key tasto,
                      Qt::KeyboardModifiers modificatori, const QList<const char*>& sottomenu)
{
    if (modo == 1)
        m_utente.scegliDalMenu(menu, azione, sottomenu);
    else
        m_utente.tasto(tasto, modificatori);
}

void Scimmia::nelDialogo(const char* menu, const char* azione, const QList<const char*>& sottomenu,
                         const std::function<void(QDialog*)>& compila)
{
    m_compila = compila;
    m_utente.scegliDalMenu(menu, azione, sottomenu);
    m_compila = nullptr;
}

void Scimmia::esegui(const Azione& a)
{
    const QPointF p1 = dalle(a.b, a.c), p2 = dalle(a.d, a.e), p3 = dalle(a.f, a.g);
    PrompterUtente& prompter = m_utente.prompter();
    ProvaUtente::pausa(kPausaTraAzioniMs);
    if (a.g == 1 && sullaPianta(a.mossa))
        m_utente.premi("toolButton_Freccia");
    switch (a.mossa) {
    case Mossa::Disegna: {
        const Strumento& s = kStrumenti[std::clamp(a.a, 0, kNumStrumenti - 1)];
        m_utente.premi("toolButton_Disegna");
        m_utente.premi(s.tasto);
        if (s.opzione)
            m_utente.premi(s.opzione);
        QPolygonF punti{p1, p2};
        if (s.gesto != Gesto::Trascina)
            punti << p3;
        disegnaConGesto(m_utente, s.gesto, punti, m_area.topLeft());
        break;
    }
    case Mossa::Clic:
        m_utente.clicca(p1, a.a ? Qt::ControlModifier : Qt::NoModifier);
        break;
    case Mossa::Finestra:
        m_utente.trascina(p1, p2);
        break;
    case Mossa::Sposta:
    case Mossa::Grip:
        m_utente.trascinaTenendo(p1, p2);
        break;
    case Mossa::Campo: {
        auto* campo = m_utente.finestra().findChild<QLineEdit*>(QLatin1String(a.nome));
        if (campo && campo->isVisible() && campo->isEnabled())
            ProvaUtente::digitaNel(campo, QLatin1String(kValoriCampo[std::clamp(a.a, 0, kNumValori - 1)]));
        break;
    }
    case Mossa::Copia:
        comando("menuModifica", "actionCopia", a.a, Qt::Key_C);
        break;
    case Mossa::Incolla:
        comando("menuModifica", "actionIncolla", a.a, Qt::Key_V);
        break;
    case Mossa::Taglia:
        comando("menuModifica", "actionTaglia", a.a, Qt::Key_X);
        break;
    case Mossa::Cancella:
        comando("menuModifica", "actionCancella", a.a, Qt::Key_Delete, Qt::NoModifier);
        break;
    case Mossa::Raggruppa:
        comando("menuModifica", "actionRaggruppa_in_oggetto", a.a, Qt::Key_8);
        break;
    case Mossa::Separa:
        comando("menuModifica", "actionSepara_oggetto", a.a, Qt::Key_9);
        break;
    case Mossa::Trasla:
        nelDialogo("menuElabora", "actionTrasla", {}, [a](QDialog* d) {
            if (auto* x = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_trasla_x")))
                x->setText(QString::number(a.b));
            if (auto* y = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_trasla_y")))
                y->setText(QString::number(a.c));
        });
        break;
    case Mossa::Ruota:
        nelDialogo("menuElabora", "actionRuota", {}, [a](QDialog* d) {
            if (auto* angolo = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_angolo")))
                angolo->setText(QString::number(a.b));
        });
        break;
    case Mossa::Inverti:
        nelDialogo("menuElabora", "actionInverti", {}, [a](QDialog* d) {
            for (const char* nome : {"checkBox_inverti_X", "checkBox_inverti_Y"})
                if (auto* asse = d->findChild<QCheckBox*>(QLatin1String(nome)))
                    if (asse->isChecked() != (qstrcmp(nome, a.a ? "checkBox_inverti_Y" : "checkBox_inverti_X") == 0))
                        asse->click();
        });
        break;
    case Mossa::Annulla:
        for (int i = 0; i < std::clamp(a.b, 1, kMaxRipetizioni); ++i)
            comando("menuModifica", "actionAnnulla", a.a, Qt::Key_Z);
        break;
    case Mossa::Ripristina:
        for (int i = 0; i < std::clamp(a.b, 1, kMaxRipetizioni); ++i)
            comando("menuModifica", "actionRipristina", a.a, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Mossa::Salva:
        prompter.fileDaSalvare = {m_file};
        comando("menuFile", "actionSalva_Disegno", a.a, Qt::Key_S);
        prompter.fileDaSalvare.clear();
        m_salvato = m_salvato || QFile::exists(m_file);
        break;
    case Mossa::Apri:
        // A shrunk list may have lost the save before: there is then nothing to open.
        if (m_salvato)
            m_errore = apri(a.a);
        break;
    case Mossa::Piano:
        if (a.c == 1)
            m_utente.premi(a.a ? "toolButton_piano_down" : "toolButton_piano_up");
        else
            m_utente.scegliDalMenu("menuPiani", a.a ? "actionPiano_precedente" : "actionPiano_successivo");
        break;
    case Mossa::Esc:
    case Mossa::Conteggio:
        m_utente.tasto(Qt::Key_Escape);
        break;
    }
    if (++m_azioni % kAzioniPerPittura == 0)
        ProvaUtente::dipingi();
}

QString Scimmia::dopoAzione(const Azione& azione)
{
    MainWindow& w = m_utente.finestra();
    if (!m_errore.isEmpty())
        return QStringLiteral("\"%1\": %2").arg(descrivi(azione), std::exchange(m_errore, QString()));
    if (macroAperta(w.undoStack))
        return QStringLiteral("\"%1\" left an undo macro open").arg(descrivi(azione));
    if (QApplication::activeModalWidget())
        return QStringLiteral("\"%1\" left a modal window open").arg(descrivi(azione));
    // Past its release no grip or element is dragged: the curves' bounds follow that state.
    if (w.m_movingHandle || w.trascinamentoArmato())
        return QStringLiteral("\"%1\" left the window's drag state on").arg(descrivi(azione));
    if (m_controllaIndice)
        if (const QStringList fuori = vociFuoriPosto(w.getScene()); !fuori.isEmpty())
            return QStringLiteral("\"%1\" left Qt's index of the scene out of step: %2")
                .arg(descrivi(azione), fuori.join(QStringLiteral("; ")));
    return QString();
}

QList<QByteArrayList> Scimmia::impronta()
{
    QList<QByteArrayList> piani;
    for (CTipoLucRec* piano : std::as_const(m_utente.finestra().mainHdl)) {
        if (piano->deleted())
            continue;
        // What the floor writes to the document: its elements, each with its own parts
        // (a wall's openings, an object's contents); grips and labels are the view's.
        QByteArrayList record;
        for (CTipiElementi* e : piano->listItem()) {
            auto* item = dynamic_cast<QGraphicsItem*>(e);
            const SenzaImpilamento impilamento(item);
            QByteArray byte;
            QBuffer buffer(&byte);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            out << qint32(item->type());
            e->serialize(out);
            record << byte;
        }
        // A floor lists its elements in their stacking order, which the selection's lift
        // changes and undo does not give back: the floor's records count as a set.
        std::sort(record.begin(), record.end());
        piani << record;
    }
    return piani;
}

QString Scimmia::confronta(const QList<QByteArrayList>& ora, const char* quando) const
{
    return confrontaCon(ora, m_iniziale, quando);
}

QString Scimmia::confrontaCon(const QList<QByteArrayList>& ora, const QList<QByteArrayList>& iniziale, const char* quando)
{
    if (ora.size() != iniziale.size())
        return QStringLiteral("%1: %2 floors, the start had %3").arg(QLatin1String(quando)).arg(ora.size()).arg(iniziale.size());
    for (int p = 0; p < ora.size(); ++p) {
        if (ora.at(p).size() != iniziale.at(p).size())
            return QStringLiteral("%1: floor %2 holds %3 elements (kinds %4), it held %5 (kinds %6)")
                .arg(QLatin1String(quando))
                .arg(p)
                .arg(ora.at(p).size())
                .arg(tipi(ora.at(p)))
                .arg(iniziale.at(p).size())
                .arg(tipi(iniziale.at(p)));
        // The floors' records are sorted: the ones found only now and only at the start are
        // what changed. A record found only now is told against the one of the start it
        // shares the most bytes with, the element it most likely was.
        QByteArrayList soloOra, soloPrima;
        std::set_difference(ora.at(p).cbegin(), ora.at(p).cend(), iniziale.at(p).cbegin(), iniziale.at(p).cend(),
                            std::back_inserter(soloOra));
        std::set_difference(iniziale.at(p).cbegin(), iniziale.at(p).cend(), ora.at(p).cbegin(), ora.at(p).cend(),
                            std::back_inserter(soloPrima));
        if (!soloOra.isEmpty() && !soloPrima.isEmpty()) {
            const QByteArray& adesso = soloOra.first();
            const auto comuni = [&adesso](const QByteArray& altro) {
                qsizetype byte = 0;
                while (byte < adesso.size() && byte < altro.size() && adesso.at(byte) == altro.at(byte))
                    ++byte;
                return byte;
            };
            const QByteArray& prima = *std::max_element(soloPrima.cbegin(), soloPrima.cend(),
                                                        [&](const QByteArray& u, const QByteArray& v) { return comuni(u) < comuni(v); });
            const qsizetype byte = comuni(prima);
            const int i = int(ora.at(p).indexOf(adesso));
            return QStringLiteral("%1: element %2 of floor %3 differs from the start (kind %4, from byte %5: %6, it was %7)")
                .arg(QLatin1String(quando))
                .arg(i)
                .arg(p)
                .arg(tipi({adesso}))
                .arg(byte)
                .arg(QString::fromLatin1(adesso.mid(byte, 16).toHex()), QString::fromLatin1(prima.mid(byte, 16).toHex()));
        }
    }
    return QString();
}

QString Scimmia::allaFine()
{
    MainWindow& w = m_utente.finestra();
    m_utente.tasto(Qt::Key_Escape);
    m_utente.premi("toolButton_Freccia");
    // Through the menu: a panel field that still has the focus takes Ctrl+Z for its own text.
    for (int i = 0, n = int(w.undoStack->count()) + 1; i < n && w.undoStack->canUndo(); ++i)
        m_utente.scegliDalMenu("menuModifica", "actionAnnulla");
    if (w.undoStack->canUndo())
        return QStringLiteral("Ctrl+Z left %1 steps to undo").arg(w.undoStack->index());
    if (macroAperta(w.undoStack))
        return QStringLiteral("undoing everything left an undo macro open");
    if (const QString diverso = confronta(impronta(), "everything undone"); !diverso.isEmpty())
        return diverso;

    PrompterUtente& prompter = m_utente.prompter();
    prompter.fileDaSalvare = {m_file};
    m_utente.tasto(Qt::Key_S, Qt::ControlModifier);
    prompter.fileDaSalvare.clear();
    if (!QFile::exists(m_file))
        return QStringLiteral("Ctrl+S wrote no %1 (last messages: %2)")
            .arg(m_file, prompter.messaggi.mid(std::max<qsizetype>(0, prompter.messaggi.size() - 2)).join(QStringLiteral(" | ")));
    const QList<QByteArrayList> annullato = m_iniziale;
    if (const QString errore = apri(0); !errore.isEmpty())
        return errore;
    m_iniziale = annullato;
    return confronta(impronta(), "saved and opened");
}

void Scimmia::eseguiControllato(int i, const Azione& azione)
{
    // TAVEM_SCIMMIA_PASSO: each action's own steps are undone and redone on the spot and
    // the plan compared each time, and a change with no step is told; what differs goes
    // to the log. It finds the action that breaks the undo long before the end of a run,
    // but a run checked so goes its own way: its lists replay only with the check on.
    static const bool ogniPasso = qEnvironmentVariableIsSet("TAVEM_SCIMMIA_PASSO");
    QUndoStack* pila = m_utente.finestra().undoStack;
    const Mossa mossa = azione.mossa;
    const bool daControllare = ogniPasso && pila && mossa != Mossa::Annulla && mossa != Mossa::Ripristina
                               && mossa != Mossa::Apri && mossa != Mossa::Salva;
    const QList<QByteArrayList> prima = daControllare ? impronta() : QList<QByteArrayList>();
    const int indicePrima = pila ? pila->index() : 0;
    esegui(azione);
    if (!daControllare || pila != m_utente.finestra().undoStack)
        return;
    const auto riferisci = [&](const QString& cosa) {
        qWarning("step check, action %d (%s): %s", i, qPrintable(descrivi(azione)), qPrintable(cosa));
    };
    const int passi = pila->index() - indicePrima;
    const QList<QByteArrayList> dopo = impronta();
    if (passi == 0 && dopo != prima)
        riferisci(QStringLiteral("the plan changed with no step: ") + confrontaCon(dopo, prima, "after"));
    if (passi <= 0)
        return;
    for (int k = 0; k < passi; ++k)
        pila->undo();
    if (const QList<QByteArrayList> annullato = impronta(); annullato != prima)
        riferisci(QStringLiteral("%1 steps undone: ").arg(passi) + confrontaCon(annullato, prima, "undone"));
    for (int k = 0; k < passi; ++k)
        pila->redo();
    if (const QList<QByteArrayList> rifatto = impronta(); rifatto != dopo)
        riferisci(QStringLiteral("%1 steps redone: ").arg(passi) + confrontaCon(rifatto, dopo, "redone"));
}

QString Scimmia::corri(quint32 seme, int n, Azioni& fatte, QFile* registro)
{
    QRandomGenerator caso(seme);
    for (int i = 0; i < n; ++i) {
        const Azione a = genera(caso);
        fatte << a;
        if (registro) {
            registro->write(descrivi(a).toLatin1() + '\n');
            registro->flush();
        }
        eseguiControllato(i, a);
        traccia(i, a);
        if (const QString guasto = dopoAzione(a); !guasto.isEmpty())
            return QStringLiteral("action %1: %2").arg(i).arg(guasto);
    }
    riassumi(QStringLiteral("scimmia-%1").arg(seme));
    return allaFine();
}

QString Scimmia::ripeti(const Azioni& azioni)
{
    for (int i = 0; i < azioni.size(); ++i) {
        eseguiControllato(i, azioni.at(i));
        traccia(i, azioni.at(i));
        if (const QString guasto = dopoAzione(azioni.at(i)); !guasto.isEmpty())
            return QStringLiteral("action %1: %2").arg(i).arg(guasto);
    }
    riassumi(QStringLiteral("scimmia-ripetuta"));
    return allaFine();
}

void Scimmia::traccia(int i, const Azione& azione)
{
    if (!m_traccia) {
        const QString base = qEnvironmentVariable("TAVEM_SCIMMIA_TRACCIA");
        if (base.isEmpty())
            return;
        m_traccia = std::make_unique<QFile>(
            QStringLiteral("%1-%2.txt").arg(base).arg(QCoreApplication::applicationPid()));
        if (!m_traccia->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning("cannot write %s", qPrintable(m_traccia->fileName()));
            return;
        }
    }
    if (!m_traccia->isOpen())
        return;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QByteArrayList& piano : impronta()) {
        for (const QByteArray& elemento : piano)
            digest.addData(elemento);
        digest.addData(QByteArrayView("|"));
    }
    // The selection too: the next action may start from it, and no record holds it.
    const QList<QPointF> centri = centriDellaSelezione();
    QCryptographicHash scelti(QCryptographicHash::Sha1);
    for (const QPointF& c : std::as_const(centri))
        scelti.addData(QByteArrayView(reinterpret_cast<const char*>(&c), sizeof c));
    m_traccia->write(QStringLiteral("%1 %2 %3 %4 %5\n")
                         .arg(i)
                         .arg(QString::fromLatin1(digest.result().toHex().left(16)))
                         .arg(centri.size())
                         .arg(QString::fromLatin1(scelti.result().toHex().left(8)), descrivi(azione))
                         .toLatin1());
    m_traccia->flush();
}

void Scimmia::riassumi(const QString& schermata)
{
    ProvaUtente::dipingi();
    int elementi = 0;
    for (const QByteArrayList& piano : impronta())
        elementi += int(piano.size());
    qInfo("%d live elements, %d steps to undo (the window: %s)", elementi,
          int(m_utente.finestra().undoStack->index()), qPrintable(m_utente.schermata(schermata)));
}

} // namespace tavemtest
