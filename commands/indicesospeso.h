// While many elements of one scene change place at once, the scene's index is dropped
// and rebuilt once at the end: kept, it would be updated element by element. Dropping it
// and building it again each sort every item of the scene, so for a few elements of a
// large drawing the index is better left to follow each change.
#ifndef INDICESOSPESO_H
#define INDICESOSPESO_H

#include <QGraphicsScene>
#include <QPointer>

class IndiceSospeso
{
public:
    explicit IndiceSospeso(QGraphicsScene* scena)
        : m_scena(scena)
    {
        if (!m_scena)
            return;
        m_metodo = m_scena->itemIndexMethod();
        m_profondita = m_scena->bspTreeDepth();
        m_scena->setItemIndexMethod(QGraphicsScene::NoIndex);
    }
    ~IndiceSospeso()
    {
        if (!m_scena)
            return;
        m_scena->setItemIndexMethod(m_metodo);
        if (m_metodo != QGraphicsScene::BspTreeIndex)
            return;
        m_scena->setBspTreeDepth(m_profondita);
        // A new tree index learns the scene's area only from the next change of it: until
        // then it divides an empty rectangle, every item falls in one of its cells, and
        // every paint and lookup goes through all of them. The area is told to it now.
        Q_EMIT m_scena->sceneRectChanged(m_scena->sceneRect());
    }
    // Suspends the index only when `cambiano` elements are a good share of the scene's.
    IndiceSospeso(QGraphicsScene* scena, qsizetype cambiano)
        : IndiceSospeso(valeLaPena(scena, cambiano) ? scena : nullptr)
    {
    }
    // Whether `cambiano` elements changing are worth dropping and rebuilding the index: a
    // scene that is not the plan's, whose share cannot be told, is always suspended.
    static bool valeLaPena(const QGraphicsScene* scena, qsizetype cambiano);
    IndiceSospeso(const IndiceSospeso&) = delete;
    IndiceSospeso& operator=(const IndiceSospeso&) = delete;

private:
    QPointer<QGraphicsScene> m_scena;
    QGraphicsScene::ItemIndexMethod m_metodo = QGraphicsScene::BspTreeIndex;
    int m_profondita = 0;
};

#endif // INDICESOSPESO_H
