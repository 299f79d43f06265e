// The folders the file dialogs start in, one per kind of file, kept between sessions.
#include "app/mainwindow.h"

#include "core/globaliunit.h"

QString MainWindow::listdefaultPath(int index) const
{
    return m_listdefaultPath.value(index);
}

void MainWindow::setListdefaultPath(int index, const QString& folder)
{
    // A list read from an older settings file may be short.
    if (m_listdefaultPath.size() < totDefaultPath)
        m_listdefaultPath.resize(totDefaultPath);
    if (index >= 0 && index < m_listdefaultPath.size())
        m_listdefaultPath[index] = folder;
}
