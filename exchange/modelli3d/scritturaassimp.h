// The files the model-exchange library writes for one export (the model and its
// companions, as the material library of an OBJ file), each through a QSaveFile: they
// replace what was there only once the whole export has succeeded, so a failed export
// leaves the old files as they were.
#ifndef SCRITTURAASSIMP_H
#define SCRITTURAASSIMP_H

#include <assimp/IOSystem.hpp>

#include <QList>
#include <QString>

#include <memory>

class QSaveFile;

class ScritturaAssimp : public Assimp::IOSystem
{
public:
    ScritturaAssimp();
    ~ScritturaAssimp() override;

    bool Exists(const char* pFile) const override;
    char getOsSeparator() const override { return '/'; }
    // Only writing is served: the export reads nothing.
    Assimp::IOStream* Open(const char* pFile, const char* pMode) override;
    void Close(Assimp::IOStream* pFile) override;

    // After the export: with `riuscita` every file written replaces its old one; else
    // all are dropped. False, with `errore` set, when a file could not be opened or
    // could not replace the old one.
    bool concludi(bool riuscita, QString* errore);

private:
    QList<std::shared_ptr<QSaveFile>> m_file;
    QString m_errore;
};

#endif // SCRITTURAASSIMP_H
