// A drawing of tests/fixtures/dxf imported headless, each of its cases on a layer of
// its own that a test finds by name.
#ifndef FIXTUREIMPORTATE_H
#define FIXTUREIMPORTATE_H

#include "tests/exchange/importazionefile.h"

namespace tavemtest {

constexpr int kUnitaMetri = 2;

inline void importaFixture(MainWindow* win, const char* nome, int indiceUM)
{
    importaFile(win, QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/") + QString::fromLatin1(nome), indiceUM);
}

// The elements of kind T on the drawing layer `layer`.
template <class T>
QList<T*> elementiLayer(QGraphicsItem* piano, const QString& layer)
{
    return elementiDi<T>(livelloImportato(piano, layer));
}

} // namespace tavemtest

#endif // FIXTUREIMPORTATE_H
