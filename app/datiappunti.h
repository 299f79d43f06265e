// What a copy puts on the system clipboard: the elements' record and, beside it, the
// picture of the selection as a record of its painting, turned into pixels the first time
// someone asks for the picture (another program pasting it, or this one pasting a picture
// where no record is). Copying a large selection thus costs no image of hundreds of
// megabytes unless it is pasted as a picture.
#ifndef DATIAPPUNTI_H
#define DATIAPPUNTI_H

#include <QImage>
#include <QMimeData>

#include <memory>

class ImmagineRegistrata;

class DatiAppunti : public QMimeData
{
    Q_OBJECT

public:
    DatiAppunti();
    ~DatiAppunti() override;

    void impostaImmagineRegistrata(std::unique_ptr<ImmagineRegistrata> immagine);

    // QMimeData's hasFormat() and hasImage() ask this list.
    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& tipo, QMetaType richiesto) const override;

private:
    std::unique_ptr<ImmagineRegistrata> m_registrata;
    // Made once, the first time it is asked for.
    mutable QImage m_pixel;
    mutable bool m_fatta = false;
};

#endif // DATIAPPUNTI_H
