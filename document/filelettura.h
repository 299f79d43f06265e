// A file opened for reading whose size is taken once, at open. The readers ask how many
// bytes are left before every count they read; a plain file asks the system each time,
// and reading the whole file into memory first costs as much memory as the file.
#ifndef FILELETTURA_H
#define FILELETTURA_H

#include <QFile>

class FileLettura : public QFile
{
public:
    using QFile::QFile;

    // Opens for reading only; the size is the one the file has now.
    bool open(OpenMode modo) override;
    qint64 size() const override { return m_dimensione; }

private:
    qint64 m_dimensione = 0;
};

#endif // FILELETTURA_H
