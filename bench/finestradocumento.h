// The benchmarks that save and open documents: a window with the few style tables a
// document needs, and a stand-in for the window's defaults block, which holds the
// default light, an element kind the program does not have yet.
#ifndef FINESTRADOCUMENTO_H
#define FINESTRADOCUMENTO_H

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "scene/scene.h"
#include "document/cserialize.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"

#include <QDataStream>

class FinestraBench : public MainWindow
{
public:
    FinestraBench()
    {
        m_pixelCm = CSpessoreLinee::kPixelCmRiferimento;
        setFileVersion(serieDocumento);
        for (int pixel = 0; pixel < 3; ++pixel) {
            auto* spessore = new CSpessoreLinee(this);
            spessore->setSpesorePixel(pixel);
            m_listSpessorePenne.append(spessore);
        }
        m_listTipoLinea.append(new CTipoLinea(this));
        materiale.append(nullptr);
    }
};

// Floor `p` of the document, named as the program names new floors.
inline CTipoLucRec* nuovoPianoBench(MainWindow& win, int p)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    piano->setNomeLuc(QStringLiteral("Piano %1").arg(p));
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    return piano;
}

// A small block stands in for the defaults block in every document saved and opened.
inline void sostituisciBloccoDefaultBench()
{
    static constexpr qint32 kSegnoDefault = 0x0DEFA017;
    CSerialize::sostituisciBloccoDefault([](QDataStream& s, MainWindow*) { s << kSegnoDefault; },
                                         [](QDataStream& s, MainWindow*) {
                                             qint32 segno = 0;
                                             s >> segno;
                                             if (segno != kSegnoDefault)
                                                 s.setStatus(QDataStream::ReadCorruptData);
                                         });
}

#endif // FINESTRADOCUMENTO_H
