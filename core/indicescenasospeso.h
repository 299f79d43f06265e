// Scoped guard: a graphics scene without its item index while many items change, the
// index built once afresh when the guard ends. Each change of an indexed item takes it
// out of the index and puts it back, which over a large drawing grows with the square
// of its size; a scene without the index meanwhile only pays once. The scene's BSP depth
// is kept (a new index would choose its own). A null scene is left alone.
#ifndef INDICESCENASOSPESO_H
#define INDICESCENASOSPESO_H

#include <QGraphicsScene>
#include <QPointer>

class IndiceScenaSospeso
{
public:
    explicit IndiceScenaSospeso(QGraphicsScene* scena)
        : m_scena(scena)
        , m_indice(scena ? scena->itemIndexMethod() : QGraphicsScene::BspTreeIndex)
        , m_profondita(scena ? scena->bspTreeDepth() : 0)
    {
        if (m_scena)
            m_scena->setItemIndexMethod(QGraphicsScene::NoIndex);
    }
    ~IndiceScenaSospeso()
    {
        if (!m_scena)
            return;
        m_scena->setItemIndexMethod(m_indice);
        if (m_indice == QGraphicsScene::BspTreeIndex)
            m_scena->setBspTreeDepth(m_profondita);
    }
    IndiceScenaSospeso(const IndiceScenaSospeso&) = delete;
    IndiceScenaSospeso& operator=(const IndiceScenaSospeso&) = delete;

private:
    QPointer<QGraphicsScene> m_scena;
    QGraphicsScene::ItemIndexMethod m_indice;
    int m_profondita;
};

#endif // INDICESCENASOSPESO_H
