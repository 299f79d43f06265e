#ifndef CSERIALIZE_H
#define CSERIALIZE_H

#include <QObject>

class QDataStream;
class MainWindow;

// Reading and writing of documents, floor files and library objects. Static
// operations only; the class is the translation context of the texts shown
// while a document is read.
class CSerialize : public QObject
{
    Q_OBJECT
public:
    // Drawing-parameter block, inside the defaults block of documents and of the
    // defaults settings file.
    static void scriviParametri(QDataStream& out, MainWindow* win);
    static void leggiParametri(QDataStream& in, MainWindow* win);
    // Print sheets with the floors placed on them.
    static void scriviImpaginazione(QDataStream& out, MainWindow* win);
    static void leggiImpaginazione(QDataStream& in, MainWindow* win);
};

#endif // CSERIALIZE_H
