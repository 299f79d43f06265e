// The host services the drawing toolkit is initialised with, and through which it
// reports the progress of a read or write: one object for the whole process, g_svcs,
// which the toolkit never reference-counts. The progress is shown in the exchange
// command's DialogReadWriteDxfDwg.
#ifndef MYSERVICES_H
#define MYSERVICES_H

#include "core/globaliunit.h"
#include "app/misuratoreavanzamento.h"
#include "platform/drawingdb/exhostappservices.h"
#include "platform/drawingdb/exsystemservices.h"
#include "platform/drawingdb/odstaticrxobject.h"
#include "platform/drawingdb/odstring.h"

#include <QPointer>

class DialogReadWriteDxfDwg;
class MainWindow;

class MyServices : public ExSystemServices, public ExHostAppServices
{
public:
    // Starts the toolkit with these services on behalf of `main`. A toolkit that cannot
    // start is reported once ("Dxf-dwg: %1") and the program goes on without it.
    void init(MainWindow* main);
    // Shuts the toolkit down at quit, when init started it.
    void uninit();
    bool toolkitAvviato() const { return m_toolkitAvviato; }

    // Shows `dialog` window-modally as the progress display of the next toolkit
    // operation; not owned.
    void createProgressBar(DialogReadWriteDxfDwg* dialog);
    // Closes the progress display (the command deletes it).
    void destroyProgressBar();

    void start(const OdString& displayString = OdString::kEmpty) override;
    void stop() override;
    void meterProgress() override;
    void setLimit(int max) override;

    const MisuratoreAvanzamento& misuratore() const { return m_misuratore; }

    // How init starts the toolkit; tests put a failing one in its place. Null restores
    // odInitialize.
    using AvvioToolkit = void (*)(OdRxSystemServices* services);
    static void setAvvioToolkit(AvvioToolkit avvio);

private:
    void mostraAvanzamento(int percentuale);

    // Guarded pointers: g_svcs outlives every window, and the dialog lives on the
    // stack of the command that made it.
    QPointer<MainWindow> m_main;
    OdString m_Prefix;
    MisuratoreAvanzamento m_misuratore;
    QPointer<DialogReadWriteDxfDwg> m_mainDialog;
    bool m_toolkitAvviato = false;
};

extern OdStaticRxObject<MyServices> g_svcs;

#endif // MYSERVICES_H
