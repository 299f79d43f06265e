// The 3D engine without a window: enough for the meshes and hardware buffers in memory
// that point groups fill. A test class starts it before its first case and stops it after
// its last, with every window of its cases gone before.
#ifndef OGRESENZAFINESTRA_H
#define OGRESENZAFINESTRA_H

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <memory>

class OgreSenzaFinestra
{
public:
    void avvia()
    {
        m_log = std::make_unique<Ogre::LogManager>();
        m_log->createLog("ogre.log", true, false, true);
        m_buffer = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        m_root = std::make_unique<Ogre::Root>("", "", "");
    }
    void ferma()
    {
        m_root.reset();
        m_buffer.reset();
        m_log.reset();
    }

private:
    std::unique_ptr<Ogre::LogManager> m_log;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> m_buffer;
    std::unique_ptr<Ogre::Root> m_root;
};

#endif // OGRESENZAFINESTRA_H
