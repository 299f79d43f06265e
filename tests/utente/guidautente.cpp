#include "tests/utente/guidautente.h"

#include "app/formmainwindow.h"
#include "core/orologio.h"
#include "scene/graphicsview.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <utility>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QToolBar>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace tavemtest {

namespace {

constexpr int kPassiTrascinamento = 10;
// Longer than the guard after a press within which a selection-mode move only starts
// the selection window.
constexpr int kAttesaPresaMs = 250;
constexpr int kPausaPassoMs = 10;
// How long a dialog the test waits for may take to show before the wait is given up.
constexpr int kAttesaDialogoMs = 10000;
// The full start (3D view and its shaders on the software renderer) on a loaded machine.
constexpr int kAttesaFinestraMs = 60000;
constexpr int kIntervalloDialogoMs = 20;

ProvaUtente::Ritmo s_ritmo = ProvaUtente::Ritmo::Mano;
// At the machine's pace the program's clock is the run's own: it stands at the moment the
// pace began plus what the gestures let pass (a held press, a millisecond for each round
// of events), whatever the load of the machine, so that a list plays again the same.
QDateTime s_inizio;
qint64 s_anticipoMs = 0;

// At the machine's pace, the repaints the windows ask for while an action runs, held
// until the action ends: painting after every event of it took most of the time. So are
// the frames of the 3D view, a window without widgets, which draws one each time the
// model changes, at most as often as the screen refreshes; and the repaints of a window
// uncovered again (a menu or a dialog closed over it), which the window system asks for
// and the window would paint at once: the window is then painted whole. A window's first
// exposure, and its hiding, pass: they map and unmap it.
class PitturaRinviata : public QObject
{
public:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (m_dipingendo)
            return false;
        if (evento->type() == QEvent::UpdateRequest && (oggetto->isWidgetType() || vista3D(oggetto)))
            return rinvia(oggetto);
        if (evento->type() == QEvent::Expose && giaMostrata(oggetto))
            return rinvia(oggetto);
        return false;
    }
    void dipingi()
    {
        const QScopedValueRollback<bool> dipingendo(m_dipingendo, true);
        const QList<QPointer<QObject>> rinviate = std::exchange(m_rinviate, {});
        for (const QPointer<QObject>& w : rinviate) {
            if (!w)
                continue;
            if (auto* finestra = qobject_cast<QWindow*>(w.data())) {
                if (finestra->isExposed()) {
                    QExposeEvent esposta(QRect(QPoint(), finestra->size()));
                    QCoreApplication::sendEvent(finestra, &esposta);
                }
                continue;
            }
            QEvent richiesta(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(w, &richiesta);
        }
    }

private:
    bool rinvia(QObject* oggetto)
    {
        if (!m_rinviate.contains(oggetto))
            m_rinviate << QPointer<QObject>(oggetto);
        return true;
    }
    // An exposed window that no widget paints: the 3D view's. Sent an exposure when the
    // held paints are made, it draws its frame.
    static bool vista3D(QObject* oggetto)
    {
        auto* finestra = qobject_cast<QWindow*>(oggetto);
        return finestra && finestra->isExposed() && !oggetto->inherits("QWidgetWindow");
    }
    // A widgets' window exposed and mapped before, exposed again.
    static bool giaMostrata(QObject* oggetto)
    {
        auto* finestra = qobject_cast<QWindow*>(oggetto);
        if (!finestra || !finestra->isExposed() || !oggetto->inherits("QWidgetWindow"))
            return false;
        // Found by its window's id: the list of top-level widgets walks every widget.
        const QWidget* w = QWidget::find(finestra->winId());
        return w && w->windowHandle() == finestra && w->testAttribute(Qt::WA_Mapped);
    }

    QList<QPointer<QObject>> m_rinviate;
    bool m_dipingendo = false;
};

PitturaRinviata* s_pittura = nullptr;

// The window's buttons pressed since the last round of events. An animated click (a
// floor's menu entry, a kind whose three-point option is on) releases its button, and so
// clicks it, a tenth of a second later on a timer of the button's own: at the machine's
// pace the next gesture would otherwise meet that click at a moment the load decides.
QList<QPointer<QAbstractButton>> s_premuti;
// The tenth of a second the hand lets pass, on the run's clock.
constexpr int kRilascioAnimatoMs = 100;

// The button's own release timer, run now: the moment it waits for is the run's clock's,
// which the caller moves on. Its timer event is the one the event loop would deliver.
void rilasciaOra(QAbstractButton* pulsante)
{
    const auto* dispatcher = QAbstractEventDispatcher::instance(pulsante->thread());
    if (!dispatcher)
        return;
    for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(pulsante))
        if (timer.interval == kRilascioAnimatoMs) {
            QTimerEvent scaduto(timer.timerId);
            QCoreApplication::sendEvent(pulsante, &scaduto);
            return;
        }
}

void attendiRilasci()
{
    while (!s_premuti.isEmpty()) {
        const QPointer<QAbstractButton> pulsante = s_premuti.takeFirst();
        if (!pulsante || !pulsante->isDown())
            continue;
        rilasciaOra(pulsante);
        if (pulsante && pulsante->isDown() && !QTest::qWaitFor([&pulsante] { return !pulsante || !pulsante->isDown(); }, kAttesaDialogoMs))
            qWarning("the button %s stayed down", qPrintable(pulsante->objectName()));
        s_anticipoMs += kRilascioAnimatoMs;
    }
}

QString unisci(const QString& testo, const QString& informativo)
{
    return informativo.isEmpty() ? testo : testo + QLatin1Char('\n') + informativo;
}

QString prossimo(QStringList& coda) { return coda.isEmpty() ? QString() : coda.takeFirst(); }

// To a plan's viewport or to the 3D view's window.
template <class Destinazione>
void inviaMouse(Destinazione* w, QEvent::Type tipo, QPoint p, Qt::MouseButton tasto, Qt::MouseButtons premuti,
                Qt::KeyboardModifiers modificatori)
{
    QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), tasto, premuti, modificatori);
    QApplication::sendEvent(w, &e);
}

// The pointer over the widget with no button held, told to the widget at once. Qt Test's
// own move warps the display's pointer, whose motion the window system delivers a moment
// later: into whatever gesture runs by then, where the widget below the pointer (a menu
// closed since, the plan) takes it as the hand's.
void muoviSopra(QWidget* w, QPoint p)
{
    inviaMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

// Waits for the window system's answer that makes `fatto` true, waking as soon as it
// comes: Qt Test's waits sleep a hundredth of a second between their looks, after every
// dialog the monkey closed and every window it opened.
bool attendi(const std::function<bool()>& fatto, int millisecondi)
{
    QTimer sveglia; // its expiry alone wakes the wait below
    sveglia.setSingleShot(true);
    sveglia.start(millisecondi);
    while (!fatto() && sveglia.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return fatto();
}

bool attendiAttiva(QWidget* finestra, int millisecondi)
{
    return attendi([finestra] { return finestra->isActiveWindow(); }, millisecondi);
}

} // namespace

void PrompterUtente::alert(const QString& message) { messaggi << message; }

void PrompterUtente::alertWithDetail(const QString& text, const QString& informativeText)
{
    messaggi << unisci(text, informativeText);
}

bool PrompterUtente::question(const QString& text, const QString& informativeText)
{
    messaggi << unisci(text, informativeText);
    return rispostaDomande;
}

bool PrompterUtente::questionYesDefault(const QString& text, const QString& informativeText)
{
    messaggi << unisci(text, informativeText);
    return rispostaDomande;
}

bool PrompterUtente::confirm(const QString& text, const QString& informativeText)
{
    messaggi << unisci(text, informativeText);
    return rispostaDomande;
}

Prompter::SearchChoice PrompterUtente::askSearchElsewhere(const QString& text, const QString& informativeText,
                                                          const QString&)
{
    messaggi << unisci(text, informativeText);
    return SearchChoice::No;
}

Prompter::SaveChoice PrompterUtente::askSaveChanges(const QString& text, const QString& informativeText)
{
    messaggi << unisci(text, informativeText);
    return sceltaChiusura;
}

bool PrompterUtente::askSave(const QString& text, const QString& informativeText)
{
    messaggi << unisci(text, informativeText);
    return false;
}

QString PrompterUtente::openFileName(const QString&, const QString&, const QString&)
{
    return prossimo(fileDaAprire);
}

QString PrompterUtente::saveFileName(const QString&, const QString&, const QString&)
{
    return prossimo(fileDaSalvare);
}

QString PrompterUtente::saveFileNameFormats(QWidget*, const QString&, const QString&, const QStringList& filters,
                                            QString& selectedFilter, const QString&)
{
    const QString percorso = prossimo(fileDaSalvare);
    // The first filter that lists the answer's suffix is the one the user picked: where
    // several formats share a suffix (glTF 2 and 1, text and binary STL) the chooser lists
    // the current one first.
    const QString suffisso = QFileInfo(percorso).suffix();
    for (const QString& filtro : filters)
        if (!suffisso.isEmpty() && suffissoDelFiltro(filtro).compare(suffisso, Qt::CaseInsensitive) == 0) {
            selectedFilter = filtro;
            break;
        }
    return percorso;
}

QString PrompterUtente::existingDirectory(const QString&, const QString&) { return prossimo(cartelle); }

ProvaUtente::ProvaUtente(Dimensione dimensione)
    : m_dimensione(dimensione)
{
}

ProvaUtente::~ProvaUtente() = default;

QGraphicsView* ProvaUtente::pianta() const { return m_finestra->ui->graphicsViewPrincipale; }

QWidget* ProvaUtente::vista() const { return pianta()->viewport(); }

QPoint ProvaUtente::inVista(QPointF scena) const { return pianta()->mapFromScene(scena); }

QObject* ProvaUtente::perNome(const char* nomeOggetto)
{
    // Looking a name up among the window's thousands of objects cost more than many a
    // gesture: each is looked up once while it lives.
    const QByteArray nome(nomeOggetto);
    if (QObject* noto = m_perNome.value(nome).data(); noto && noto->objectName() == QLatin1String(nome))
        return noto;
    QObject* trovato = m_finestra->findChild<QAbstractButton*>(QLatin1String(nomeOggetto));
    if (!trovato)
        trovato = m_finestra->findChild<QAction*>(QLatin1String(nomeOggetto));
    if (!trovato)
        trovato = m_finestra->findChild<QMenu*>(QLatin1String(nomeOggetto));
    m_perNome.insert(nome, trovato);
    return trovato;
}

bool ProvaUtente::premi(const char* nomeOggetto)
{
    QObject* oggetto = perNome(nomeOggetto);
    if (auto* bottone = qobject_cast<QAbstractButton*>(oggetto)) {
        if (!bottone->isEnabled()) {
            qWarning("the button %s is disabled", nomeOggetto);
            return false;
        }
        bottone->click();
        smaltisci();
        return true;
    }
    if (auto* azione = qobject_cast<QAction*>(oggetto)) {
        if (!azione->isEnabled()) {
            qWarning("the action %s is disabled", nomeOggetto);
            return false;
        }
        azione->trigger();
        smaltisci();
        return true;
    }
    qWarning("the window has no button or action named %s", nomeOggetto);
    return false;
}

bool ProvaUtente::scegliDalMenu(const char* menu, const char* azione, const QList<const char*>& sottomenu)
{
    QMenuBar* barra = m_finestra->menuBar();
    auto* aperto = qobject_cast<QMenu*>(perNome(menu));
    if (!aperto || !aperto->menuAction()->isVisible() || !barra->actions().contains(aperto->menuAction())) {
        qWarning("the menu bar shows no menu %s", menu);
        return false;
    }
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(aperto->menuAction()).center());
    if (!QTest::qWaitFor([aperto] { return aperto->isVisible(); }, kAttesaDialogoMs)) {
        qWarning("the menu %s did not open", menu);
        return false;
    }
    // The entry (a submenu's or the final one) as the open menu shows it; an entry the
    // program names only by its text (a recent document) by that text.
    const auto voce = [&aperto](const QString& nome) -> QAction* {
        for (QAction* a : aperto->actions()) {
            QString nomeVoce = a->menu() ? a->menu()->objectName() : a->objectName();
            if (nomeVoce.isEmpty() && !a->menu())
                nomeVoce = a->text();
            if (nomeVoce == nome && a->isVisible())
                return a;
        }
        return nullptr;
    };
    for (const char* nomeSottomenu : sottomenu) {
        QAction* apri = voce(QLatin1String(nomeSottomenu));
        if (!apri || !apri->isEnabled()) {
            qWarning("the menu shows no enabled submenu %s", nomeSottomenu);
            aperto->close();
            return false;
        }
        QMenu* prossimo = apri->menu();
        const QPoint centro = aperto->actionGeometry(apri).center();
        muoviSopra(aperto, centro);
        QTest::mouseClick(aperto, Qt::LeftButton, {}, centro);
        if (!QTest::qWaitFor([prossimo] { return prossimo->isVisible(); }, kAttesaDialogoMs)) {
            qWarning("the submenu %s did not open", nomeSottomenu);
            return false;
        }
        aperto = prossimo;
    }
    QAction* scelta = voce(QLatin1String(azione));
    if (!scelta || !scelta->isEnabled()) {
        qWarning("the menu shows no enabled entry %s", azione);
        aperto->close();
        return false;
    }
    const QPoint centro = aperto->actionGeometry(scelta).center();
    muoviSopra(aperto, centro);
    QTest::mouseClick(aperto, Qt::LeftButton, {}, centro);
    smaltisci();
    return true;
}

bool ProvaUtente::premiSullaBarra(const char* barra, const char* azione)
{
    auto* sbarra = m_finestra->findChild<QToolBar*>(QLatin1String(barra));
    auto* a = m_finestra->findChild<QAction*>(QLatin1String(azione));
    QWidget* pulsante = sbarra && a ? sbarra->widgetForAction(a) : nullptr;
    if (!pulsante || !pulsante->isVisible() || !pulsante->isEnabled()) {
        qWarning("the tool bar %s shows no enabled button for %s", barra, azione);
        return false;
    }
    QTest::mouseClick(pulsante, Qt::LeftButton, {}, pulsante->rect().center());
    smaltisci();
    return true;
}

void ProvaUtente::clicca(QPointF scena, Qt::KeyboardModifiers modificatori, Qt::MouseButton tasto)
{
    const QPoint p = inVista(scena);
    inviaMouse(vista(), QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, modificatori);
    inviaMouse(vista(), QEvent::MouseButtonPress, p, tasto, tasto, modificatori);
    inviaMouse(vista(), QEvent::MouseButtonRelease, p, tasto, Qt::NoButton, modificatori);
    smaltisci();
}

void ProvaUtente::doppioClic(QPointF scena)
{
    const QPoint p = inVista(scena);
    clicca(scena);
    inviaMouse(vista(), QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    inviaMouse(vista(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    smaltisci();
}

void ProvaUtente::muovi(QPointF scena)
{
    inviaMouse(vista(), QEvent::MouseMove, inVista(scena), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    smaltisci(0);
}

void ProvaUtente::rotella(QPointF scena, int tacche)
{
    const int passo = tacche > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep;
    for (int i = 0; i < std::abs(tacche); ++i) {
        const QPointF p = inVista(scena);
        QWheelEvent e(p, vista()->mapToGlobal(p), QPoint(), QPoint(0, passo), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(vista(), &e);
        smaltisci(0);
    }
    smaltisci();
}

void ProvaUtente::trascina(QPointF da, QPointF a, Qt::KeyboardModifiers modificatori)
{
    const QPoint p0 = inVista(da);
    const QPoint p1 = inVista(a);
    inviaMouse(vista(), QEvent::MouseMove, p0, Qt::NoButton, Qt::NoButton, modificatori);
    inviaMouse(vista(), QEvent::MouseButtonPress, p0, Qt::LeftButton, Qt::LeftButton, modificatori);
    for (int i = 1; i <= kPassiTrascinamento; ++i)
        inviaMouse(vista(), QEvent::MouseMove, p0 + (p1 - p0) * i / kPassiTrascinamento, Qt::NoButton,
                   Qt::LeftButton, modificatori);
    inviaMouse(vista(), QEvent::MouseButtonRelease, p1, Qt::LeftButton, Qt::NoButton, modificatori);
    smaltisci();
}

void ProvaUtente::trascinaTenendo(QPointF da, QPointF a)
{
    const QPoint p0 = inVista(da), p1 = inVista(a);
    muoviSopra(vista(), p0);
    QTest::mousePress(vista(), Qt::LeftButton, {}, p0);
    pausa(kAttesaPresaMs);
    for (int i = 1; i <= kPassiTrascinamento; ++i) {
        QTest::mouseMove(vista(), p0 + (p1 - p0) * i / kPassiTrascinamento);
        smaltisci(kPausaPassoMs);
    }
    QTest::mouseRelease(vista(), Qt::LeftButton, {}, p1);
    smaltisci();
}

bool ProvaUtente::trascinaNellaVista3D(Qt::MouseButton tasto, QPoint scarto, int tenutoMs)
{
    QWindow* vista3D = m_finestra->mainOgre3D();
    if (!vista3D) {
        qWarning("the window has no 3D view");
        return false;
    }
    const QPoint p0(vista3D->width() / 2, vista3D->height() / 2);
    const QPoint p1 = p0 + scarto;
    inviaMouse(vista3D, QEvent::MouseMove, p0, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    inviaMouse(vista3D, QEvent::MouseButtonPress, p0, tasto, tasto, Qt::NoModifier);
    for (int i = 1; i <= kPassiTrascinamento; ++i) {
        inviaMouse(vista3D, QEvent::MouseMove, p0 + scarto * i / kPassiTrascinamento, Qt::NoButton, tasto,
                   Qt::NoModifier);
        smaltisci(kPausaPassoMs);
    }
    smaltisci(tenutoMs);
    inviaMouse(vista3D, QEvent::MouseButtonRelease, p1, tasto, Qt::NoButton, Qt::NoModifier);
    smaltisci();
    return true;
}

void ProvaUtente::tasto(Qt::Key tasto, Qt::KeyboardModifiers modificatori)
{
    // The user's key reaches the plan when the plan has the focus in the active window: a
    // field typed into last would take Ctrl+Z as its own, and with a dialog just closed
    // the window system gives the window back the activation only a moment later.
    if (!m_finestra->isActiveWindow()) {
        m_finestra->activateWindow();
        if (!attendiAttiva(m_finestra.get(), kAttesaDialogoMs))
            qWarning("the window did not become active again");
    }
    pianta()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(vista(), tasto, modificatori);
    // Qt Test's release of a modifier still says the modifier is held, and the program
    // goes on reading it so (a floor button then grows the selected texts): the hand
    // lets go of each, telling that none is held.
    const std::pair<Qt::KeyboardModifier, Qt::Key> tasti[] = {
        {Qt::ControlModifier, Qt::Key_Control}, {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::AltModifier, Qt::Key_Alt}};
    for (const auto& [modificatore, tastoModificatore] : tasti)
        if (modificatori & modificatore)
            QTest::keyRelease(vista(), tastoModificatore, Qt::NoModifier);
    smaltisci();
}

bool ProvaUtente::digita(const char* nomeOggetto, const QString& testo)
{
    QLineEdit* campo = m_finestra->findChild<QLineEdit*>(QLatin1String(nomeOggetto));
    if (!campo)
        if (auto* spin = m_finestra->findChild<QAbstractSpinBox*>(QLatin1String(nomeOggetto)))
            campo = spin->findChild<QLineEdit*>();
    if (!campo) {
        qWarning("the window has no field named %s", nomeOggetto);
        return false;
    }
    digitaNel(campo, testo);
    return true;
}

void ProvaUtente::digitaNel(QLineEdit* campo, const QString& testo)
{
    campo->setFocus();
    campo->selectAll();
    if (testo.isEmpty())
        QTest::keyClick(campo, Qt::Key_Delete); // typing nothing leaves the selection there
    QTest::keyClicks(campo, testo);
    QTest::keyClick(campo, Qt::Key_Return);
    smaltisci();
}

void ProvaUtente::alProssimoDialogo(std::function<void(QDialog*)> rispondi)
{
    alProssimoDialogo(QDialog::staticMetaObject, std::move(rispondi));
}

void ProvaUtente::alProssimoDialogo(const QMetaObject& classe, std::function<void(QDialog*)> rispondi)
{
    auto* orologio = new QTimer(this);
    auto tempo = std::make_shared<QElapsedTimer>();
    tempo->start();
    QObject::connect(orologio, &QTimer::timeout, this, [&classe, orologio, tempo, rispondi = std::move(rispondi)]() {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialogo && classe.cast(dialogo)) {
            orologio->stop();
            orologio->deleteLater();
            rispondi(dialogo);
        } else if (tempo->elapsed() > kAttesaDialogoMs) {
            qWarning("no dialog showed within %d ms", kAttesaDialogoMs);
            orologio->stop();
            orologio->deleteLater();
        }
    });
    orologio->start(kIntervalloDialogoMs);
}

void ProvaUtente::pausa(int millisecondi)
{
    if (s_ritmo == Ritmo::Mano) {
        QTest::qWait(millisecondi);
        return;
    }
    s_anticipoMs += millisecondi;
    smaltisci(0);
}

void ProvaUtente::smaltisci(int millisecondi)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (s_ritmo == Ritmo::Macchina)
        ++s_anticipoMs;
    QTest::qWait(s_ritmo == Ritmo::Macchina ? 0 : millisecondi);
    if (s_ritmo == Ritmo::Macchina)
        attendiRilasci();
}

void ProvaUtente::impostaRitmo(Ritmo ritmo)
{
    s_ritmo = ritmo;
    s_anticipoMs = 0;
    if (ritmo == Ritmo::Mano) {
        orologio::ripristina();
        if (s_pittura) {
            QCoreApplication::instance()->removeEventFilter(s_pittura);
            s_pittura->dipingi();
            delete std::exchange(s_pittura, nullptr);
        }
        return;
    }
    // In universal time: each look at a local clock asks the time zone, at every move.
    s_inizio = QDateTime::currentDateTimeUtc();
    orologio::imposta([] { return s_inizio.addMSecs(s_anticipoMs); });
    // The intervals the program measures (how long a move took to draw, which sets when
    // the release gives the items back) on the same clock.
    orologio::impostaMonotono([] { return s_anticipoMs; });
    if (!s_pittura) {
        s_pittura = new PitturaRinviata;
        QCoreApplication::instance()->installEventFilter(s_pittura);
    }
}

void ProvaUtente::dipingi()
{
    if (s_pittura)
        s_pittura->dipingi();
}

QString ProvaUtente::schermata(const QString& nome) const
{
    const QString cartella = QDir::current().filePath(QStringLiteral("schermate"));
    QDir().mkpath(cartella);
    const QString file = QDir(cartella).filePath(nome + QStringLiteral(".png"));
    // The display's own pixels: a grab of the widgets would leave the 3D dock black.
    const QRect r = m_finestra->frameGeometry();
    m_finestra->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(file);
    return file;
}

void ProvaUtente::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
    QVERIFY(m_cartella.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
    Prompter::install(&m_prompter);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::Completo);
    QVERIFY(apriFinestra());
    preparaClasse();
}

bool ProvaUtente::apriFinestra()
{
    m_finestra = std::make_unique<MainWindow>();
    if (m_dimensione == Dimensione::Prova)
        m_finestra->resize(1400, 900);
    m_finestra->show();
    QWidget* finestra = m_finestra.get();
    if (!attendi([finestra] { return finestra->windowHandle() && finestra->windowHandle()->isExposed(); },
                 kAttesaFinestraMs))
        return false;
    m_finestra->activateWindow();
    for (QAbstractButton* pulsante : m_finestra->findChildren<QAbstractButton*>())
        connect(pulsante, &QAbstractButton::pressed, pulsante, [pulsante] { s_premuti << pulsante; });
    smaltisci(200);
    return true;
}

bool ProvaUtente::riavvia()
{
    if (m_finestra)
        m_finestra->setWindowModified(false);
    m_finestra.reset();
    m_perNome.clear();
    smaltisci();
    return apriFinestra();
}

void ProvaUtente::cleanupTestCase()
{
    chiudiClasse();
    if (m_finestra)
        m_finestra->setWindowModified(false);
    m_finestra.reset();
    Prompter::install(nullptr);
}

void ProvaUtente::cleanup()
{
    if (!m_finestra)
        return;
    chiudiFunzione();
    if (!QTest::currentTestFailed())
        return;
    QString nome = QStringLiteral("%1_%2").arg(QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1),
                                                QLatin1String(QTest::currentTestFunction()));
    // Each row of a table keeps its own picture; the tag is made fit for a file name.
    if (const char* riga = QTest::currentDataTag())
        nome += QLatin1Char('_') + QString::fromUtf8(riga).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    qWarning("screenshot of the failure: %s", qPrintable(schermata(nome)));
}

} // namespace tavemtest
