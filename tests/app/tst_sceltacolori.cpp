// The colour chooser and its table files: editing the table, the transparency, what Ok,
// Cancel, Restore Defaults and Save leave, the bytes of the default table, the round
// trip of an exchange file, damaged files refused, and the Opzioni menu's command.
#include "Dialog/dialogsceltacolori.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "styles/colorbutton.h"
#include "styles/colorcombobox.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace tst_sceltacolori {
namespace {

using Voce = QPair<QString, QColor>;
using Tabella = QList<Voce>;

// Answers the choosers: the colour and the paths the test sets.
class PrompterColori : public tavemtest::PrompterProva
{
public:
    QColor chooseColor(const QColor&, QWidget*) override { return colore; }
    QString saveFileName(const QString& titolo, const QString&, const QString&) override
    {
        titoli << titolo;
        return salva;
    }
    QString openFileName(const QString& titolo, const QString&, const QString&) override
    {
        titoli << titolo;
        return apri;
    }
    QColor colore;
    QString salva;
    QString apri;
    QStringList titoli;
};

QString cartellaLingua(const MainWindow& win)
{
    return fileImpostazioni::percorsoUtente(win.LINGUAGGIO_SAVE);
}

QString percorsoColori(const MainWindow& win)
{
    return cartellaLingua(win) + QStringLiteral(COLOR_SAVE);
}

// The settings file, or a folder standing in its place, gone before and after a test.
void togliFileColori()
{
    const QString percorso = fileImpostazioni::percorsoUtente(QCoreApplication::translate("MainWindow", "italian/")
                                                              + QStringLiteral(COLOR_SAVE));
    QFile::remove(percorso);
    QDir(percorso).removeRecursively();
}

const Tabella kTabellaProva = {
    {QStringLiteral("Nero"), QColor(Qt::black)},
    {QStringLiteral("Rosso"), QColor(Qt::red)},
    {QStringLiteral("Vetro"), QColor(0, 0, 255, 128)},
};

Tabella tabellaDi(const MainWindow& win)
{
    Tabella t;
    for (int i = 0; i < win.coloriPreferiti.size(); ++i)
        t << Voce(win.nomiColoriPreferiti.value(i), win.coloriPreferiti.at(i));
    return t;
}

void impostaTabella(MainWindow& win, const Tabella& t)
{
    win.coloriPreferiti.clear();
    win.nomiColoriPreferiti.clear();
    for (const Voce& v : t) {
        win.nomiColoriPreferiti << v.first;
        win.coloriPreferiti << v.second;
    }
}

// A window with the test's table, no settings file, and the dialog over it.
struct Banco {
    explicit Banco(const QColor& iniziale = QColor(10, 20, 30), const Tabella& tabella = kTabellaProva)
    {
        impostaTabella(win, tabella);
        dialogo = std::make_unique<DialogSceltaColori>(iniziale, &win);
        dialogo->show();
        prompter.avvisi.clear();
    }
    ~Banco() { togliFileColori(); }

    QComboBox* combo() const { return dialogo->findChild<QComboBox*>(QStringLiteral("comboColori")); }
    QSlider* slider() const { return dialogo->findChild<QSlider*>(QStringLiteral("trasparenzaSlider")); }
    ColorButton* bottone() const { return dialogo->findChild<ColorButton*>(QStringLiteral("sceltaColore")); }
    void scrivi(const QString& nome) const
    {
        dialogo->findChild<QLineEdit*>(QStringLiteral("nomeColore"))->setText(nome);
    }
    void premi(const char* nome) const
    {
        QTest::mouseClick(dialogo->findChild<QPushButton*>(QLatin1String(nome)), Qt::LeftButton);
    }
    void premi(QDialogButtonBox::StandardButton tasto) const
    {
        auto* box = dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(tasto), Qt::LeftButton);
    }
    Tabella elencati() const
    {
        Tabella t;
        for (int i = 0; i < combo()->count(); ++i)
            t << Voce(combo()->itemText(i), combo()->itemData(i, Qt::DecorationRole).value<QColor>());
        return t;
    }

    struct SenzaFile {
        SenzaFile() { togliFileColori(); }
    } senzaFile;
    PrompterColori prompter;
    MainWindow win;
    std::unique_ptr<DialogSceltaColori> dialogo;
};

// Bytes of a colour table as the file holds them, built field by field: a big-endian
// count, each name as its UTF-16 byte length and units, each RGB colour as kind 1
// (QColor::Rgb), alpha and components times 257, and a zero fourth field.
QByteArray byteTabella(const Tabella& t)
{
    QByteArray b;
    auto int32 = [&b](quint32 v) {
        char buf[4];
        qToBigEndian(v, buf);
        b.append(buf, 4);
    };
    auto int16 = [&b](quint16 v) {
        char buf[2];
        qToBigEndian(v, buf);
        b.append(buf, 2);
    };
    int32(quint32(t.size()));
    for (const Voce& v : t) {
        int32(quint32(v.first.size() * 2));
        for (QChar c : v.first)
            int16(c.unicode());
        b.append(char(1));
        for (int componente : {v.second.alpha(), v.second.red(), v.second.green(), v.second.blue(), 0})
            int16(quint16(componente * 257));
    }
    return b;
}

QByteArray contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void scriviFile(const QString& percorso, const QByteArray& byte)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(byte);
}

const Tabella kPredefiniti = {
    {QStringLiteral("Nero"), QColor(0, 0, 0)},
    {QStringLiteral("Rosso"), QColor(255, 0, 0)},
    {QStringLiteral("verde"), QColor(0, 255, 0)},
    {QStringLiteral("Blu"), QColor(0, 0, 255)},
    {QStringLiteral("Ciano"), QColor(0, 255, 255)},
    {QStringLiteral("Magenta"), QColor(255, 0, 255)},
    {QStringLiteral("Giallo"), QColor(255, 255, 0)},
    {QStringLiteral("Giallo scuro"), QColor(128, 128, 0)},
    {QStringLiteral("Arancione"), QColor(255, 170, 0)},
    {QStringLiteral("Grigio chiaro"), QColor(192, 192, 192)},
    {QStringLiteral("Grigio"), QColor(160, 160, 164)},
    {QStringLiteral("Grigio Scuro"), QColor(128, 128, 128)},
    {QStringLiteral("Trasparente"), QColor(0, 0, 0, 0)},
};

class TestSceltaColori : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheTableAndTheStartColour()
    {
        Banco b(QColor(10, 20, 30, 77));
        QCOMPARE(b.dialogo->windowTitle(), QStringLiteral("Scelta colori"));
        QCOMPARE(b.elencati(), kTabellaProva);
        QCOMPARE(b.slider()->value(), 77);
        QCOMPARE(b.bottone()->color(), QColor(10, 20, 30, 77));
    }

    // "+" appends the typed name with the colour and its transparency; "Modifica" gives
    // the current entry both; "-" takes it out; Ok hands the list to the window.
    void editsAreAppliedOnOk()
    {
        Banco b;
        b.slider()->setValue(100);
        b.scrivi(QStringLiteral("Mio"));
        b.premi("aggiungi");
        b.combo()->setCurrentIndex(1);
        b.scrivi(QStringLiteral("Scarlatto"));
        b.slider()->setValue(0);
        QCOMPARE(b.bottone()->color(), QColor(255, 0, 0, 0));
        b.premi("modifica");
        QCOMPARE(b.elencati(), (Tabella{kTabellaProva[0], {QStringLiteral("Scarlatto"), QColor(255, 0, 0, 0)},
                                        kTabellaProva[2], {QStringLiteral("Mio"), QColor(10, 20, 30, 100)}}));
        b.combo()->setCurrentIndex(0);
        b.premi("cancella");
        const Tabella attesa = b.elencati();
        QCOMPARE(attesa.size(), 3);
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(tabellaDi(b.win), attesa);
        QCOMPARE(b.win.coloreAttuale, b.dialogo->choosedColor());
        QCOMPARE(b.win.ui->colori->count(), 3);
        QCOMPARE(b.win.ui->coloriAree->count(), 3);
    }

    void minusNeverEmptiesTheTable()
    {
        const Tabella una = {kTabellaProva[1]};
        Banco b(Qt::black, una);
        b.premi("cancella");
        b.premi("cancella");
        QCOMPARE(b.elencati(), una);
    }

    // The colour chooser has no alpha: the slider keeps the transparency; a cancelled
    // chooser changes nothing.
    void chooserTakesTheColour()
    {
        Banco b(QColor(10, 20, 30, 40));
        b.prompter.colore = QColor();
        b.premi("sceltaColore");
        QCOMPARE(b.dialogo->choosedColor(), QColor(10, 20, 30, 40));
        b.prompter.colore = QColor(1, 2, 3);
        b.premi("sceltaColore");
        QCOMPARE(b.dialogo->choosedColor(), QColor(1, 2, 3));
        QCOMPARE(b.slider()->value(), 255);
        QCOMPARE(b.bottone()->color(), QColor(1, 2, 3));
    }

    // What leaves the window's table as it was: Cancel after edits, Restore Defaults
    // then Ok, Ok untouched (which returns the start colour, not entry 0's).
    void tableKeptWhenNotChanged_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("edits then Cancel") << 0;
        QTest::newRow("Restore Defaults then Ok") << 1;
        QTest::newRow("Ok untouched") << 2;
    }
    void tableKeptWhenNotChanged()
    {
        QFETCH(int, caso);
        const QColor iniziale(10, 20, 30, 77);
        Banco b(iniziale);
        b.win.coloreAttuale = Qt::magenta;
        if (caso == 0) {
            b.scrivi(QStringLiteral("Mio"));
            b.premi("aggiungi");
            b.premi("cancella");
            b.premi(QDialogButtonBox::Cancel);
            QCOMPARE(b.dialogo->result(), int(QDialog::Rejected));
        } else if (caso == 1) {
            b.premi(QDialogButtonBox::RestoreDefaults);
            QCOMPARE(b.elencati(), kPredefiniti);
            b.premi(QDialogButtonBox::Ok);
        } else {
            b.premi(QDialogButtonBox::Ok);
            QCOMPARE(b.dialogo->choosedColor(), iniziale);
        }
        QCOMPARE(tabellaDi(b.win), kTabellaProva);
        QCOMPARE(b.win.coloreAttuale, QColor(Qt::magenta));
        QVERIFY(!QFile::exists(percorsoColori(b.win)));
    }

    // Save writes the list into the language folder, made when missing, and closes
    // Accepted; the file is the count and the entries, nothing more; the next start
    // reads it back.
    void saveWritesTheDefaultTable()
    {
        Banco b;
        QDir().rmdir(cartellaLingua(b.win));
        QVERIFY2(!QFileInfo::exists(cartellaLingua(b.win)), "another test left files in the language folder");
        b.premi(QDialogButtonBox::RestoreDefaults);
        b.premi(QDialogButtonBox::Save);
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        QVERIFY(b.prompter.avvisi.isEmpty());
        const QByteArray scritto = contenuto(percorsoColori(b.win));
        qsizetype attesi = 4 + 11 * kPredefiniti.size();
        for (const Voce& v : kPredefiniti)
            attesi += 4 + 2 * v.first.size();
        QCOMPARE(scritto.size(), attesi);
        QCOMPARE(scritto, byteTabella(kPredefiniti));

        tavemtest::FinestraProva<> dopo;
        QCOMPARE(tabellaDi(dopo.w()), kPredefiniti);
    }

    // An edited list saved is also the window's.
    void saveAlsoAppliesEdits()
    {
        Banco b;
        b.scrivi(QStringLiteral("Mio"));
        b.premi("aggiungi");
        b.premi(QDialogButtonBox::Save);
        const Tabella attesa = kTabellaProva + Tabella{{QStringLiteral("Mio"), QColor(10, 20, 30)}};
        QCOMPARE(tabellaDi(b.win), attesa);
        QCOMPARE(contenuto(percorsoColori(b.win)), byteTabella(attesa));
    }

    // A file that cannot be written is told; the dialog still closes as Save does.
    void saveFailureIsTold()
    {
        Banco b;
        QVERIFY(QDir().mkpath(percorsoColori(b.win)));
        b.premi(QDialogButtonBox::Save);
        QCOMPARE(b.prompter.avvisi.size(), 1);
        QVERIFY(b.prompter.avvisi.first().contains(QStringLiteral(COLOR_SAVE)));
        QVERIFY(QFileInfo(percorsoColori(b.win)).isDir());
    }

    // Exported from one table and imported over another: same names, colours with their
    // alpha, and order, and Ok makes them the window's.
    void exportThenImportGivesTheSameTable()
    {
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("tabella.colr"));
        {
            Banco da;
            da.prompter.salva = file;
            da.premi("pushButton_export");
            QCOMPARE(da.prompter.titoli, QStringList{QStringLiteral("Esporta formato colori")});
            QVERIFY(da.prompter.avvisi.isEmpty());
            QCOMPARE(contenuto(file), byteTabella(kTabellaProva));
        }
        Banco a(Qt::black, kPredefiniti);
        a.prompter.apri = file;
        a.premi("pushButton_import");
        QCOMPARE(a.prompter.titoli, QStringList{QStringLiteral("Apri tabella colori")});
        QCOMPARE(a.elencati(), kTabellaProva);
        a.premi(QDialogButtonBox::Ok);
        QCOMPARE(tabellaDi(a.win), kTabellaProva);
    }

    void exportFailureIsTold()
    {
        QTemporaryDir cartella;
        Banco b;
        b.prompter.salva = cartella.path();
        b.premi("pushButton_export");
        QCOMPARE(b.prompter.avvisi.size(), 1);
    }

    // A damaged file is refused with a message; the list and the window's table stay,
    // and the user's file stays where it was.
    void damagedImportIsRefused_data()
    {
        QTest::addColumn<QByteArray>("byte");
        const QByteArray voce = byteTabella({{QStringLiteral("Blu"), QColor(Qt::blue)}}).mid(4);
        auto conteggio = [](qint32 n) {
            char buf[4];
            qToBigEndian(n, buf);
            return QByteArray(buf, 4);
        };
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("negative count") << conteggio(-1) + voce;
        QTest::newRow("no entries") << conteggio(0);
        QTest::newRow("count beyond the bytes") << conteggio(1000000) + voce;
        QTest::newRow("ends inside an entry") << conteggio(2) + voce + voce.left(9);
        QTest::newRow("name longer than the file") << conteggio(1) + conteggio(1000) + voce;
        QByteArray tipoIgnoto = conteggio(1) + voce;
        tipoIgnoto[4 + 4 + 6] = char(9);
        QTest::newRow("colour of unknown kind") << tipoIgnoto;
        // A negative kind byte, as a damaged file gave: refused before Qt's colour holds it.
        QByteArray tipoNegativo = conteggio(1) + voce;
        tipoNegativo[4 + 4 + 6] = char(0xff);
        QTest::newRow("colour of negative kind") << tipoNegativo;
    }
    void damagedImportIsRefused()
    {
        QFETCH(QByteArray, byte);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("rotto.colr"));
        scriviFile(file, byte);
        Banco b;
        b.prompter.apri = file;
        b.premi("pushButton_import");
        QCOMPARE(b.prompter.avvisi.size(), 1);
        QCOMPARE(b.elencati(), kTabellaProva);
        QCOMPARE(contenuto(file), byte);
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(tabellaDi(b.win), kTabellaProva);
    }

    // At start a default table with no entries is damage: the built-in table is used.
    void startWithAnEmptyTableUsesTheBuiltIn()
    {
        togliFileColori();
        const QString percorso = fileImpostazioni::percorsoUtente(
            QCoreApplication::translate("MainWindow", "italian/") + QStringLiteral(COLOR_SAVE));
        scriviFile(percorso, QByteArray(4, '\0'));
        tavemtest::FinestraProva<> f;
        QCOMPARE(f.w().coloriPreferiti.size(), kPredefiniti.size());
        QCOMPARE(f.w().nomiColoriPreferiti.value(2), QStringLiteral("Verde"));
        togliFileColori();
        QDir cartella(QFileInfo(percorso).absolutePath());
        for (const QString& accantonato : cartella.entryList({QStringLiteral(COLOR_SAVE) + QLatin1Char('*')}))
            cartella.remove(accantonato);
    }

    // The Opzioni menu's command opens the chooser; Ok makes its colour the current one,
    // Cancel leaves it.
    void colourCommandOpensTheChooser()
    {
        togliFileColori();
        tavemtest::FinestraProva<> f;
        f.w().coloreAttuale = Qt::red;
        {
            tavemtest::RispostaDialogo<DialogSceltaColori> risposta([](DialogSceltaColori* d) {
                d->findChild<QSlider*>(QStringLiteral("trasparenzaSlider"))->setValue(64);
                d->reject();
            });
            f.w().ui->actionScelta_Colori->trigger();
            QCOMPARE(risposta.risposte, 1);
        }
        QCOMPARE(f.w().coloreAttuale, QColor(Qt::red));
        QString titolo;
        {
            tavemtest::RispostaDialogo<DialogSceltaColori> risposta([&titolo](DialogSceltaColori* d) {
                titolo = d->windowTitle();
                d->findChild<QSlider*>(QStringLiteral("trasparenzaSlider"))->setValue(64);
                d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            });
            f.w().ui->actionScelta_Colori->trigger();
            QCOMPARE(risposta.risposte, 1);
        }
        QCOMPARE(titolo, QStringLiteral("Scelta colori"));
        QCOMPARE(f.w().coloreAttuale, QColor(255, 0, 0, 64));
        QCOMPARE(f.w().ui->sceltaColore->color(), QColor(255, 0, 0, 64));
        QVERIFY(f.prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestSceltaColori)

} // namespace
} // namespace tst_sceltacolori

#include "tst_sceltacolori.moc"
