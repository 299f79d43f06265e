// What the tests of the element pages share: a window with one floor whose formatters
// write a decimal point, its fields found by name and typed into as a user does, and a
// prompter that notes every box instead of showing it and answers the choosers.
#ifndef PAGINAPROVA_H
#define PAGINAPROVA_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "scene/scene.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <optional>

class PrompterPagina : public Prompter
{
public:
    PrompterPagina() { Prompter::install(this); }
    ~PrompterPagina() override { Prompter::install(nullptr); }
    PrompterPagina(const PrompterPagina&) = delete;
    PrompterPagina& operator=(const PrompterPagina&) = delete;
    void alert(const QString& message) override { avvisi << message; }
    void alertWithDetail(const QString& text, const QString& informativeText) override
    {
        avvisi << text + QLatin1Char(' ') + informativeText;
    }
    // The font chooser gives `fontScelto`, or is cancelled while it has none; each call
    // notes the font it started on and its title.
    std::optional<QFont> chooseFont(const QFont& initial, QWidget*, const QString& title) override
    {
        fontIniziali << initial;
        titoliFont << title;
        return fontScelto;
    }
    // The colour chooser gives `colore` (invalid: cancelled) and notes where it started.
    QColor chooseColor(const QColor& initial, QWidget*) override
    {
        coloriIniziali << initial;
        return colore;
    }
    // Closing a modified document is cancelled, so the window stays for the test.
    SaveChoice askSaveChanges(const QString& text, const QString&) override
    {
        domandeSalva << text;
        return SaveChoice::Cancel;
    }
    QStringList avvisi;
    QStringList domandeSalva;
    std::optional<QFont> fontScelto;
    QList<QFont> fontIniziali;
    QColor colore;
    QList<QColor> coloriIniziali;
    QStringList titoliFont;
};

class FinestraPagina : public MainWindow
{
public:
    FinestraPagina()
    {
        FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        FormatAngle().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }

    template <typename T>
    T* w(const char* nome)
    {
        return findChild<T*>(QString::fromLatin1(nome));
    }
    QLineEdit* campo(const char* nome) { return w<QLineEdit>(nome); }

    // Types into the field as the user does and confirms with Return.
    void scrivi(const char* nome, const QString& testo)
    {
        QLineEdit* c = campo(nome);
        c->setFocus();
        c->selectAll();
        QTest::keyClicks(c, testo);
        QTest::keyClick(c, Qt::Key_Return);
    }

    // A refused entry: the user was told `messaggio`, and the field keeps the text, all
    // selected, with the focus, so that it can be typed again at once.
    void verificaRifiuto(const PrompterPagina& prompter, const char* nome, const QString& testo,
                         const QString& messaggio)
    {
        QVERIFY2(prompter.avvisi.join(QLatin1Char('|')).contains(messaggio), qPrintable(prompter.avvisi.join('|')));
        QLineEdit* c = campo(nome);
        QCOMPARE(c->text(), testo);
        QCOMPARE(c->selectedText(), testo);
        QCOMPARE(QApplication::focusWidget(), c);
    }

    // Selection mode, where the checked kind button of the palette filters what a
    // selection takes: `nome` alone lets its kind through.
    void soloTipo(const char* nome)
    {
        modoDisegno = false;
        getScene()->setModoDisegno(false);
        getScene()->setMode(kSelectObject);
        for (QToolButton* pulsante : findChildren<QToolButton*>())
            if (pulsante->isCheckable())
                pulsante->setChecked(false);
        if (auto* tipo = w<QToolButton>(nome)) {
            tipo->setCheckable(true);
            tipo->setChecked(true);
        }
    }

    // The page `indice` of the properties panel, in a window that has the focus, so that
    // its fields can take it.
    void mostraPagina(int indice)
    {
        findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->setCurrentIndex(indice);
        show();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    CTipoLucRec* piano = nullptr;
};

#endif // PAGINAPROVA_H
