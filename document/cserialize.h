#ifndef CSERIALIZE_H
#define CSERIALIZE_H

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QDataStream;
class QGraphicsItem;
class QGraphicsScene;
class QImage;
class MainWindow;
class Scene;
class CTipoFill;
class CTipoLucRec;

// Reading and writing of documents, floor files and library objects. Static
// operations only; the class is the translation context of the texts shown
// while a document is read.
class CSerialize : public QObject
{
    Q_OBJECT
public:
    // Documents, floor files and library objects start with this number after the preview.
    static constexpr qint32 kNumeroMagico = qint32(0xA0B0C0D1);
    // The first series a reader cannot read: written by a later version.
    static constexpr qint32 kSerieSuccessiva = 124;
    // Item trees nested deeper than this are taken for damage rather than followed.
    static constexpr int kProfonditaMassimaAlbero = 64;
    // Item data key that carries the series of the file a floor, object or imported
    // drawing was read from.
    static constexpr int kChiaveSerie = 256;
    // Item data key of an element read from a file whose grips are made only when it is
    // first selected: a large document then opens and closes without them.
    static constexpr int kChiaveGripDaCreare = 257;

    explicit CSerialize(QObject* parent = nullptr);
    ~CSerialize() override;

    // ---- documents (cserialize_documento.cpp) -------------------------------------------
    // Writes the document through a temporary file that replaces `path` only when all of
    // it was written; false, with a message, when it could not be written (the file that
    // was there is left as it was, and the window stays marked modified).
    static bool saveGraphics(const QString& path, MainWindow* win);
    // How a document read ended.
    enum class EsitoLettura {
        // Nothing of the file was taken: the user was told why, the open document stays.
        Rifiutato,
        // The whole file replaced the open document.
        Completo,
        // The file is damaged after its floors: everything up to and with the floors
        // replaced the open document, what follows was left out and the user was told
        // which parts are missing.
        Incompleto,
    };
    // Reads the document at `path` into the window that owns `scene`. Everything up to
    // the floors is read aside and replaces the open document only when it was all read;
    // damage there refuses the file and leaves the open document as it was. The plan
    // then shows the saved view, or the drawing's extent where the file has no view or
    // its view shows none of the drawing. Returns the last floor read, null on failure
    // or when the document has none.
    static CTipoLucRec* loadGraphics(const QString& path, Scene* scene);
    // loadGraphics with its outcome; `ultimoPiano` receives the last floor read.
    static EsitoLettura leggiDocumento(const QString& path, Scene* scene, CTipoLucRec*& ultimoPiano);
    // The series of the file being read, or of the last one read.
    static int serieFileLetto() { return s_serieFileLetto; }

    // Documents carry the main window's defaults block (serializeDefault and
    // deserializeDefault) through these. A test may put another block in its place to
    // reach the blocks after it; empty functions give the window's back.
    using FunzioneBlocco = std::function<void(QDataStream&, MainWindow*)>;
    static void sostituisciBloccoDefault(FunzioneBlocco scrivi, FunzioneBlocco leggi);
    static void scriviBloccoDefault(QDataStream& out, MainWindow* win);
    static void leggiBloccoDefault(QDataStream& in, MainWindow* win);

    // ---- item trees (cserialize_albero.cpp) ---------------------------------------------
    // An item's kind and body, then (unless the body holds them) its stored children.
    static void scriviAlbero(QGraphicsItem* item, QDataStream& out);
    // The body of one item; a kind that has none marks the stream WriteFailed.
    static void ScriviItem(QGraphicsItem* item, QDataStream& out);
    // Reads one tree under `parent`; `result` receives its root. A damaged or unknown
    // record, or a tree deeper than kProfonditaMassimaAlbero, marks the stream
    // ReadCorruptData; what was made of the damaged record is discarded.
    static void leggiAlbero(QGraphicsItem*& result, QDataStream& in, MainWindow* win, QGraphicsItem* parent);
    // Reads one item record (kind and body) under `parent`.
    static void LeggiItem(QGraphicsItem*& result, QDataStream& in, MainWindow* win, QGraphicsItem* parent);
    // Makes the grips of the selected elements that were read without them.
    static void creaGripSelezionati(QGraphicsScene* scene);
    // The children of `item` that its tree stores, in child order.
    static QList<QGraphicsItem*> childItemsDaSalvare(QGraphicsItem* item);
    // Whether an item is marked deleted, each kind by its own mark.
    static bool itemCancellato(QGraphicsItem* item);
    // Takes an item out of its scene and frees it, children included; null is ignored.
    static void scartaItem(QGraphicsItem* item);

    // ---- floor files and library objects (cserialize_libreria.cpp) ----------------------
    // Writes the floor at `floorIndex` of mainHdl with only the styles its tree uses;
    // false, with a message, when the file could not be written.
    static bool saveLayer(const QString& path, int floorIndex, MainWindow* win);
    // Reads a floor file and appends its floor to the document. Null, with the document
    // unchanged, when the file cannot be read.
    static CTipoLucRec* loadLayer(const QString& path, Scene* scene);
    // Writes a library object the same way; `image`, brought within the preview square,
    // is its preview; without one the object's elements are drawn on `background`.
    static bool saveLibraryObject(const QString& path, QGraphicsItem* object, MainWindow* win,
                                  const QImage* image = nullptr, QColor background = QColor(Qt::transparent));
    // Reads a library object as a child of the active floor. Null, with the document
    // unchanged, when the file cannot be read.
    static QGraphicsItem* loadLibraryObject(const QString& path, Scene* scene);
    // Adds the styles the tree of `item` uses to the window's index lists.
    static void creaListaMaterialiRiempimenti(QGraphicsItem* item, MainWindow* win);
    static void aggiungiIndiceRiempimento(CTipoFill* fill, int index, MainWindow* win);

    // Drawing-parameter block, inside the defaults block of documents and of the
    // defaults settings file.
    static void scriviParametri(QDataStream& out, MainWindow* win);
    static void leggiParametri(QDataStream& in, MainWindow* win);
    // Print sheets with the floors placed on them.
    static void scriviImpaginazione(QDataStream& out, MainWindow* win);
    static void leggiImpaginazione(QDataStream& in, MainWindow* win);

    // The element, named for the user, that stopped the last read because this version
    // cannot read its kind; empty when none did. Each read of a file head clears it.
    static QString elementoNonLeggibile() { return s_elementoNonLeggibile; }
    static void azzeraElementoNonLeggibile() { s_elementoNonLeggibile.clear(); }

    // leggiDocumento's read, with the plan's repaints off and without the box that shows
    // which document is opening; what the user is to be told goes into `messaggio`.
    static EsitoLettura leggiFileDocumento(const QString& path, MainWindow* win, CTipoLucRec*& ultimoPiano,
                                          QString& messaggio);

private:
    static int s_serieFileLetto;
    static QString s_elementoNonLeggibile;
};

#endif // CSERIALIZE_H
