// Whole files and the body of a document file, for the file tests.
#ifndef FILEDOCUMENTO_H
#define FILEDOCUMENTO_H

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QString>

namespace tavemtest {

inline QByteArray contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool scrivi(const QString& percorso, const QByteArray& bytes)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Where the magic number starts: after the preview flag and, when set, the image.
inline qsizetype inizioMagico(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    bool anteprima = false;
    in >> anteprima;
    if (anteprima) {
        QImage immagine;
        in >> immagine;
    }
    return buffer.pos();
}

// The body of a document file: from the magic number on, past the preview.
inline QByteArray corpo(const QByteArray& bytes)
{
    return bytes.mid(inizioMagico(bytes));
}

}

#endif // FILEDOCUMENTO_H
