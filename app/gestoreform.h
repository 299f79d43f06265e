// A group of the form's handlers that lives in an object of its own, owned by the window:
// its slots are named `on_<object name>_<signal>` like the window's handlers, and bind by
// name to the form's widgets. The form must be built before a handler is made.
#ifndef GESTOREFORM_H
#define GESTOREFORM_H

#include <QObject>

class MainWindow;
class Scene;
namespace Ui {
class MainWindow;
class Scene;
}

class GestoreForm : public QObject
{
    Q_OBJECT
public:
    explicit GestoreForm(MainWindow& finestra);

protected:
    // Connects each `on_<name>_<signal>` slot of this handler to the signal of the
    // window's child called <name>; call once, at the end of the derived constructor.
    void collegaPerNome();
    // The window's scene, null before it has one.
    Scene* scena() const;

    MainWindow& w;
    Ui::MainWindow* const ui;
};

#endif // GESTOREFORM_H
