// The application object: creates the one main window and answers the platform's
// requests to open a file or to quit.
#ifndef MYAPPLICATION_H
#define MYAPPLICATION_H

#include "core/globaliunit.h"

#include <QApplication>

class MainWindow;

class MyApplication : public QApplication
{
    Q_OBJECT

public:
    MyApplication(int& argc, char** argv);
    ~MyApplication() override;

    // The running application object, or null when the process runs another kind (tests).
    static MyApplication* istanza();

    // The one main window; its constructor sets it early, the application again after.
    MainWindow* m_MainWindow = nullptr;
    // Set as soon as the window was asked to close; a later quit request then leaves
    // the window alone, even if that close was cancelled.
    bool chiusaMainWindow = false;

protected:
    bool event(QEvent* event) override;
};

#endif // MYAPPLICATION_H
