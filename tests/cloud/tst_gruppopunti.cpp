// Point groups: the flag array, the ".cldc" file byte for byte and its refusals, and the
// group's mesh and buffers on the engine without a window (software buffers), through
// the display changes, compaction, bounds and merging.
#include "core/globaliunit.h"
#include "pointcloud/bitarray.h"
#include "pointcloud/ovisepointcloud.h"
#include "tests/prompterprova.h"
#include "tests/ogresenzafinestra.h"
#include "tests/testrunner.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <vector>

#include <unistd.h>

namespace tst_gruppopunti {
namespace {

// What a call writes on the standard output.
QByteArray uscitaDi(const std::function<void()>& chiamata)
{
    // Text already waiting in the stdio buffer goes out to the real output first; otherwise it
    // would land in the temporary file and count as written by the call.
    std::fflush(stdout);
    char nome[] = "/tmp/uscitaXXXXXX";
    // The redirection works on the descriptor and not on a stream object, so it catches what the
    // call prints without the called code taking part. mkstemp replaces the six X in `nome` with a
    // unique ending, which is why the name is a writable array.
    const int file = mkstemp(nome);
    const int salvato = dup(STDOUT_FILENO);
    dup2(file, STDOUT_FILENO);
    chiamata();
    // This second flush must come before the descriptor is put back: characters still in the
    // buffer would otherwise go to the real output and be lacking from the result.
    std::fflush(stdout);
    dup2(salvato, STDOUT_FILENO);
    ::close(salvato);
    ::close(file);
    // The file is opened again by name, so reading starts at its beginning, and it is removed once
    // its content is in memory.
    QFile letto(QString::fromLatin1(nome));
    letto.open(QIODevice::ReadOnly);
    const QByteArray testo = letto.readAll();
    letto.remove();
    return testo;
}

// The number of bytes appended is the size of T, so callers name the type: a bare 2 would be
// deduced as int and give 4 bytes where the file's count takes 8.
template <typename T>
void aggiungi(QByteArray& dati, T valore)
{
    const T le = qToLittleEndian(valore);
    dati.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// A file that cannot be opened and an empty file both give an empty array; the tests compare the
// content or the size, so either one fails there.
QByteArray leggiFile(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool scriviFile(const QString& percorso, const QByteArray& dati)
{
    // A short write counts as a failure, so a test never goes on with a file cut by accident.
    // Truncation matters because the refusal rows write one after the other to the same path.
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(dati) == dati.size();
}

// A group of the given points and colours made as the point tools make one.
void riempi(OViSEPointcloud& gruppo, const std::vector<float>& punti, const std::vector<quint32>& colori)
{
    // Three floats make a point. The arrays must exist before they are copied into, so allocaPunti
    // comes first, and setNumPoints then states how many points are filled. `colori` must not hold
    // more words than there are points, since all of it is copied: the callers pass one word a
    // point.
    const quint64 n = punti.size() / 3;
    gruppo.allocaPunti(n);
    std::memcpy(gruppo.getPoints(), punti.data(), punti.size() * sizeof(float));
    std::memcpy(gruppo.getColours(), colori.data(), colori.size() * sizeof(quint32));
    gruppo.setNumPoints(n);
}

std::vector<float> punti(const OViSEPointcloud& g)
{
    // Reads the group's own memory for pointCount() points, whatever their flags say; what is
    // displayed is read by posizioniMostrate instead.
    return std::vector<float>(g.getPoints(), g.getPoints() + g.pointCount() * 3);
}

std::vector<quint32> colori(const OViSEPointcloud& g)
{
    // A group without colours has a null array, which becomes an empty vector here so that tests
    // can compare it like any other.
    if (!g.getColours())
        return {};
    return std::vector<quint32>(g.getColours(), g.getColours() + g.pointCount());
}

// The second coordinate is the height: 0, 5 and 10. The three heights differ and 5 falls on a
// point, so a cut at 5 shows whether the limit itself is kept.
const std::vector<float> kTrePunti = {1, 0, -1, 2, 5, -2, 3, 10, -3};
// One colour a point, the lowest byte first in memory: 0xFF0000FF is stored as FF 00 00 FF, that
// is opaque red; green and blue follow.
const std::vector<quint32> kTreColori = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u};

// The buffers the mesh shows, read back.
std::vector<float> posizioniMostrate(const OViSEPointcloud& g)
{
    // Reads vertexCount vertices from binding 0, three floats each, so the result follows the
    // number shown and not the number of points in the group. With no vertices the buffer is not
    // touched: after clear3d nothing is bound there and asking for it would fail.
    const Ogre::VertexData* dati = g.mesh()->sharedVertexData;
    std::vector<float> valori(dati->vertexCount * 3);
    if (!valori.empty())
        dati->vertexBufferBinding->getBuffer(0)->readData(0, valori.size() * sizeof(float), valori.data());
    return valori;
}

std::vector<quint32> coloriMostrati(const OViSEPointcloud& g)
{
    const Ogre::VertexData* dati = g.mesh()->sharedVertexData;
    // Colours have a binding of their own, number 1. Its absence is a normal state, that of a mesh
    // without colours, and is answered with an empty vector before getBuffer is asked for it.
    if (!dati->vertexBufferBinding->isBufferBound(1))
        return {};
    std::vector<quint32> valori(dati->vertexCount);
    if (!valori.empty())
        dati->vertexBufferBinding->getBuffer(1)->readData(0, valori.size() * sizeof(quint32), valori.data());
    return valori;
}

// Groups built through gruppoConMesh need the running engine, while default-built ones hold their
// points in memory alone and have a null mesh. Each test makes its own groups, so the tests do not
// depend on each other's order.
class TestGruppoPunti : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The engine without a window; the groups of a test go before it does.
    OgreSenzaFinestra m_ogre;

    // The mesh is registered under `nome` in the engine's "General" group, where a name can be
    // used once at a time; a test may take a name again only after the group that held it is gone.
    // The cast reads the flat float array as three records of x, y, z, and a null colour pointer
    // makes a group without colours.
    std::unique_ptr<OViSEPointcloud> gruppoConMesh(const std::string& nome, bool conColori = true)
    {
        return std::make_unique<OViSEPointcloud>(nullptr, nome, "General", 3,
                                                 reinterpret_cast<const pcloud*>(kTrePunti.data()),
                                                 conColori ? kTreColori.data() : nullptr);
    }

private slots:
    // Qt Test calls this once before the first test and cleanupTestCase once after the last, so
    // all the tests share one engine.
    void initTestCase()
    {
        m_ogre.avvia();
    }
    void cleanupTestCase()
    {
        m_ogre.ferma();
    }

    void bitArray()
    {
        // 33 flags are one more than a 32-bit word holds, so two words are needed. Both start with
        // every bit set, the 31 spare bits of the second included.
        BitArray flags(33);
        QCOMPARE(flags.size(), 33);
        QCOMPARE(flags.words(), std::vector<quint32>(2, 0xFFFFFFFFu));
        // Index 32 is the first bit of the second word and 31 the last of the first: clearing 32
        // and finding 31 still set shows that the word and the bit are worked out apart.
        flags.clear(32);
        flags.clear(0);
        QVERIFY(!flags.test(32) && !flags.test(0) && flags.test(31));
        flags.set(32);
        QVERIFY(flags.test(32));
        bool fuori = true;
        const QByteArray uscita = uscitaDi([&] {
            // test(-1) has to answer false for the second operand to run at all. With set(33) and
            // clear(-5) that makes the four messages expected below; a true from the first would
            // leave only three.
            fuori = flags.test(-1) || flags.test(33);
            flags.set(33);
            flags.clear(-5);
        });
        QVERIFY(!fuori);
        QCOMPARE(uscita, QByteArray("Indice non valido.\n").repeated(4));
        flags.setAll();
        QVERIFY(flags.test(0));
        // Setting every flag leaves the size at 33 and does not round it up to the 64 bits of the
        // two words.
        QCOMPARE(flags.size(), 33);
    }

    // Group "abc" of two points: 4 + 2 + 2 + 3 + 1 + 8 + 24 + 8 = 52 bytes, read back as
    // written with every point active.
    void fileDelGruppoAbc()
    {
        OViSEPointcloud gruppo;
        // The values include a negative, a zero, a fraction and a large number, all exact as
        // floats, so they can be compared without tolerance. The colour words have eight different
        // bytes, so a swapped byte order would show.
        riempi(gruppo, {1.5f, -2, 3, 0, 0.25f, -1e6f}, {0x04030201u, 0x08070605u});
        gruppo.setName(QStringLiteral("abc"));
        // Hidden is not the default, so reading it back as hidden proves that the flag really
        // comes from the file.
        gruppo.setVisibile(false);
        const QString percorso = m_dir.filePath(QStringLiteral("abc.cldc"));
        QVERIFY(gruppo.saveCloudFile(percorso));

        // The layout in order: four bytes of magic, version 2 and the name length 3 as 16-bit
        // little-endian numbers, the name without a terminator, then one byte for the visibility,
        // here 0. The count, all the positions and all the colours follow; the colours start at
        // byte 44.
        QByteArray atteso = QByteArray::fromHex("75856432" "0200" "0300") + "abc" + QByteArray(1, '\0');
        aggiungi<quint64>(atteso, 2);
        for (float v : {1.5f, -2.f, 3.f, 0.f, 0.25f, -1e6f})
            aggiungi<float>(atteso, v);
        atteso += QByteArray::fromHex("01020304" "05060708");
        QCOMPARE(atteso.size(), 52);
        QCOMPARE(leggiFile(percorso), atteso);

        // The prompter stands before the load so that it gathers any warning the load gives; a
        // good file must give none.
        tavemtest::PrompterProva prompter;
        OViSEPointcloud letto;
        QVERIFY(letto.loadCloudFile(percorso, nullptr));
        QCOMPARE(letto.name(), QStringLiteral("abc"));
        QVERIFY(!letto.visibile());
        QCOMPARE(letto.pointCount(), quint64(2));
        QCOMPARE(letto.displayCount(), quint64(2));
        QCOMPARE(punti(letto), punti(gruppo));
        QCOMPARE(colori(letto), colori(gruppo));
        QCOMPARE(letto.pointFlags().size(), 2);
        QVERIFY(letto.pointFlags().test(0) && letto.pointFlags().test(1));
        QVERIFY(prompter.avvisi.isEmpty());
    }

    void versione1SenzaNome()
    {
        // Version 1 goes straight from the version to the count, with neither name nor visibility
        // byte: 4 + 2 + 8 + 12 + 4 = 30 bytes for one point. The group must then have the name
        // "untitled" and be visible.
        QByteArray dati = QByteArray::fromHex("75856432" "0100");
        aggiungi<quint64>(dati, 1);
        for (float v : {7.f, 8.f, 9.f})
            aggiungi<float>(dati, v);
        aggiungi<quint32>(dati, 0x80402010u);
        const QString percorso = m_dir.filePath(QStringLiteral("v1.cldc"));
        QVERIFY(scriviFile(percorso, dati));
        OViSEPointcloud gruppo;
        QVERIFY(gruppo.loadCloudFile(percorso, nullptr));
        QCOMPARE(gruppo.name(), QStringLiteral("untitled"));
        QVERIFY(gruppo.visibile());
        QCOMPARE(punti(gruppo), std::vector<float>({7, 8, 9}));
        QCOMPARE(colori(gruppo), std::vector<quint32>({0x80402010u}));
    }

    void fileRifiutati_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<bool>("avviso");
        // Only the last magic byte differs, 33 for 32, and the count of 0 is consistent with the
        // length, so nothing but the magic can cause the refusal. This is the one row refused
        // without a warning.
        QByteArray magic = QByteArray::fromHex("75856433" "0100");
        aggiungi<quint64>(magic, 0);
        QTest::newRow("magic sbagliato") << magic << false;
        // A point takes 12 bytes of position and 4 of colour. The count says 3, which needs 48
        // bytes, and only 32 follow.
        QByteArray conteggio = QByteArray::fromHex("75856432" "0100");
        aggiungi<quint64>(conteggio, 3);
        conteggio += QByteArray(2 * 16, '\x01');
        QTest::newRow("conteggio oltre il file") << conteggio << true;
        // At 16 bytes a point, 2^62 points need 2^66 bytes, which wraps to 0 in 64 bits. A check
        // that multiplies the count would find that the file is long enough, so the loader has to
        // refuse this without trusting such a product.
        QByteArray enorme = QByteArray::fromHex("75856432" "0100");
        aggiungi<quint64>(enorme, quint64(1) << 62);
        QTest::newRow("conteggio enorme") << enorme << true;
        // The length bytes 01 80 are 0x8001: 32769 unsigned, or -32767 if taken as signed. Only 40
        // bytes follow, so the name must be refused either way and never used as a negative
        // length.
        QByteArray nome = QByteArray::fromHex("75856432" "0200" "0180") + QByteArray(40, 'a');
        QTest::newRow("lunghezza del nome col bit alto") << nome << true;
        // The name is declared 10 bytes long and the file ends after two.
        QTest::newRow("nome tronco") << QByteArray::fromHex("75856432" "0200" "0a00" "6162") << true;
        // Too short even for the magic, and here a warning is due, unlike a complete magic that is
        // wrong.
        QTest::newRow("file di tre byte") << QByteArray::fromHex("758564") << true;
    }
    void fileRifiutati()
    {
        QFETCH(QByteArray, dati);
        QFETCH(bool, avviso);
        const QString percorso = m_dir.filePath(QStringLiteral("rifiutato.cldc"));
        QVERIFY(scriviFile(percorso, dati));
        tavemtest::PrompterProva prompter;
        OViSEPointcloud gruppo;
        // The group is filled before the load so that a loader that changes its target before it
        // has checked the whole file would be caught.
        riempi(gruppo, {1, 2, 3}, {5});
        QVERIFY(!gruppo.loadCloudFile(percorso, nullptr));
        QCOMPARE(prompter.avvisi.size(), avviso ? 1 : 0);
        if (avviso)
            QVERIFY(prompter.avvisi.first().contains(percorso));
        // the group is as it was
        QCOMPARE(punti(gruppo), std::vector<float>({1, 2, 3}));
        // Still the default name: a name read from the refused file must not have been taken over.
        QCOMPARE(gruppo.name(), QStringLiteral("untitled"));
    }

    void fileMancante()
    {
        tavemtest::PrompterProva prompter;
        const QString percorso = m_dir.filePath(QStringLiteral("assente.cldc"));
        OViSEPointcloud gruppo;
        QVERIFY(!gruppo.loadCloudFile(percorso, nullptr));
        // The whole list is compared, so the load must give this one message and no second one.
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Error to read file:%1").arg(percorso)});
    }

    // A write that cannot be made fails with its reason and leaves the file there was.
    void scritturaFallita()
    {
        OViSEPointcloud gruppo;
        riempi(gruppo, {1, 2, 3}, {5});
        // A directory of its own, not m_dir, so that the listing at the end sees only what this
        // test has left.
        QTemporaryDir dir;
        QString errore;
        QVERIFY(!gruppo.saveCloudFile(dir.filePath(QStringLiteral("manca/gruppo.cldc")), &errore));
        QVERIFY(!errore.isEmpty());
        const QString cartella = dir.filePath(QStringLiteral("cartella.cldc"));
        // The second case: the target path exists but is a directory, so the file cannot take its
        // place. The first case fails earlier, because the parent directory is not there.
        QVERIFY(QDir().mkpath(cartella));
        // Emptied between the two cases, or the reason of the first would pass for that of the
        // second.
        errore.clear();
        QVERIFY(!gruppo.saveCloudFile(cartella, &errore));
        QVERIFY(!errore.isEmpty());
        QVERIFY(QFileInfo(cartella).isDir());
        // no temporary file left behind
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Without colours a group writes one neutral word a point, reads back without
    // colours, and takes that word when merged into a group that has colours.
    void gruppoSenzaColori()
    {
        auto senza = gruppoConMesh("senzaColori", false);
        QVERIFY(!senza->getColours());
        const QString percorso = m_dir.filePath(QStringLiteral("senza.cldc"));
        QVERIFY(senza->saveCloudFile(percorso));
        const QByteArray dati = leggiFile(percorso);
        // 4 magic, 2 version, 2 name length, 8 for "untitled", 1 visibility, 8 count and 16 for
        // each of the 3 points make 73 bytes. The name given to the mesh has 11 letters and is not
        // the one written. The colour block has its full size even though the group has no
        // colours.
        QCOMPARE(dati.size(), 4 + 2 + 2 + 8 + 1 + 8 + 3 * 16);
        QByteArray neutri;
        for (int i = 0; i < 3; ++i)
            aggiungi<quint32>(neutri, OViSEPointcloud::kColoreNeutro);
        // The colours are the last block of the file, so the three neutral words must be its last
        // 12 bytes.
        QVERIFY(dati.endsWith(neutri));
        OViSEPointcloud letto;
        QVERIFY(letto.loadCloudFile(percorso, nullptr));
        QVERIFY(!letto.getColours());
        QCOMPARE(punti(letto), kTrePunti);

        OViSEPointcloud conColori;
        riempi(conColori, {0, 0, 0}, {0x11223344u});
        // The merge writes into the argument, and the points of `letto` come first: three neutral
        // words, then the colour the target already had.
        QVERIFY(letto.unisci(&conColori));
        QCOMPARE(conColori.pointCount(), quint64(4));
        QCOMPARE(colori(conColori), std::vector<quint32>({OViSEPointcloud::kColoreNeutro, OViSEPointcloud::kColoreNeutro,
                                                          OViSEPointcloud::kColoreNeutro, 0x11223344u}));
        // The file is read again because the merge has emptied `letto`. Two groups without colours
        // must stay without a colour array when joined, and 3 + 3 points make 6.
        OViSEPointcloud altroSenza;
        QVERIFY(altroSenza.loadCloudFile(percorso, nullptr));
        OViSEPointcloud terzo;
        QVERIFY(terzo.loadCloudFile(percorso, nullptr));
        QVERIFY(altroSenza.unisci(&terzo));
        QVERIFY(!terzo.getColours());
        QCOMPARE(terzo.pointCount(), quint64(6));
    }

    void meshEBuffer_data()
    {
        QTest::addColumn<bool>("conColori");
        QTest::newRow("con i colori") << true;
        QTest::newRow("senza colori") << false;
    }
    void meshEBuffer()
    {
        QFETCH(bool, conColori);
        // Both rows use the same mesh name, which works only because the reset at the end of the
        // test takes the mesh out of the manager.
        auto gruppo = gruppoConMesh("nuvola0", conColori);
        // This shared pointer keeps the first mesh alive to the end of the test, so its state can
        // still be read after clear3d; the checks by name ask the manager instead.
        const Ogre::MeshPtr mesh = gruppo->mesh();
        QVERIFY(mesh);
        QVERIFY(Ogre::MeshManager::getSingleton().getByName("nuvola0", "General") == mesh);
        QCOMPARE(int(mesh->getNumSubMeshes()), 1);
        QVERIFY(mesh->getSubMesh(0)->useSharedVertices);
        QCOMPARE(mesh->getSubMesh(0)->operationType, Ogre::RenderOperation::OT_POINT_LIST);
        const Ogre::VertexDeclaration* dichiarazione = mesh->sharedVertexData->vertexDeclaration;
        // Positions are in source 0 and colours in source 1, the same numbers the two reading
        // helpers use. Without colours the declaration must have no colour element at all.
        const Ogre::VertexElement* posizione = dichiarazione->findElementBySemantic(Ogre::VES_POSITION);
        QVERIFY(posizione && posizione->getSource() == 0 && posizione->getType() == Ogre::VET_FLOAT3);
        const Ogre::VertexElement* colore = dichiarazione->findElementBySemantic(Ogre::VES_DIFFUSE);
        QCOMPARE(colore != nullptr, conColori);
        if (colore)
            QVERIFY(colore->getSource() == 1 && colore->getType() == Ogre::VET_UBYTE4_NORM);
        QCOMPARE(mesh->sharedVertexData->vertexCount, size_t(3));
        QCOMPARE(posizioniMostrate(*gruppo), kTrePunti);
        QCOMPARE(coloriMostrati(*gruppo), conColori ? kTreColori : std::vector<quint32>());

        // only the points on one side of a height, the height itself included
        QCOMPARE(gruppo->deleteSupInfPoints(5, true), quint64(2));
        QCOMPARE(posizioniMostrate(*gruppo), std::vector<float>({1, 0, -1, 2, 5, -2}));
        // The two calls do not add up: this one starts again from all three points. With true the
        // heights up to 5 stay, that is 0 and 5; with false those from 5 up, that is 5 and 10. Had
        // it worked on the first result, only the point at 5 would be left.
        QCOMPARE(gruppo->deleteSupInfPoints(5, false), quint64(2));
        QCOMPARE(posizioniMostrate(*gruppo), std::vector<float>({2, 5, -2, 3, 10, -3}));
        if (conColori)
            QCOMPARE(coloriMostrati(*gruppo), std::vector<quint32>({kTreColori[1], kTreColori[2]}));
        // The highest point is at 10, so from 20 up there is nothing: the count is 0 and the mesh
        // must cope with having no vertices.
        QCOMPARE(gruppo->deleteSupInfPoints(20, false), quint64(0));
        QCOMPARE(mesh->sharedVertexData->vertexCount, size_t(0));
        gruppo->restore();
        QCOMPARE(posizioniMostrate(*gruppo), kTrePunti);

        gruppo->clear3d();
        QCOMPARE(mesh->sharedVertexData->vertexCount, size_t(0));
        QCOMPARE(mesh->sharedVertexData->vertexBufferBinding->getBufferCount(), size_t(0));
        // clear3d releases the buffers only; the group keeps its points, and ricreaMesh can build
        // a new mesh from them.
        QCOMPARE(punti(*gruppo), kTrePunti);

        // a new mesh of another name in place of the old one
        gruppo->ricreaMesh("nuvola0bis");
        // The old name is gone from the manager although `mesh` still holds the object itself.
        QVERIFY(!Ogre::MeshManager::getSingleton().getByName("nuvola0", "General"));
        QCOMPARE(gruppo->mesh()->getName(), Ogre::String("nuvola0bis"));
        QCOMPARE(posizioniMostrate(*gruppo), kTrePunti);
        QCOMPARE(coloriMostrati(*gruppo), conColori ? kTreColori : std::vector<quint32>());
        gruppo.reset();
        QVERIFY(!Ogre::MeshManager::getSingleton().getByName("nuvola0bis", "General"));
    }

    void compatta()
    {
        auto gruppo = gruppoConMesh("compatta");
        // The flag alone marks the point as dropped. compatta then takes it out of the arrays for
        // good, unlike deleteSupInfPoints, whose effect restore() undoes.
        gruppo->pointFlags().clear(1);
        gruppo->compatta();
        QCOMPARE(gruppo->pointCount(), quint64(2));
        QCOMPARE(gruppo->displayCount(), quint64(2));
        QCOMPARE(punti(*gruppo), std::vector<float>({1, 0, -1, 3, 10, -3}));
        QCOMPARE(colori(*gruppo), std::vector<quint32>({kTreColori[0], kTreColori[2]}));
        // The flags have to be reset for the new numbering: the third point is now at index 1,
        // whose flag was clear before and must not hide it.
        QVERIFY(gruppo->pointFlags().test(0) && gruppo->pointFlags().test(1));
        QCOMPARE(posizioniMostrate(*gruppo), punti(*gruppo));

        // every flag clear: nothing left
        gruppo->pointFlags().clear(0);
        // After the first compaction just indices 0 and 1 are left, so clearing both drops every
        // point.
        gruppo->pointFlags().clear(1);
        gruppo->compatta();
        QCOMPARE(gruppo->pointCount(), quint64(0));
        QCOMPARE(gruppo->mesh()->sharedVertexData->vertexCount, size_t(0));

        // without a mesh the points are compacted and nothing is uploaded
        OViSEPointcloud senzaMesh;
        riempi(senzaMesh, kTrePunti, kTreColori);
        senzaMesh.pointFlags().clear(0);
        senzaMesh.compatta();
        QVERIFY(!senzaMesh.mesh());
        QCOMPARE(punti(senzaMesh), std::vector<float>({2, 5, -2, 3, 10, -3}));
        senzaMesh.ripristinaFlag();
        // Two points remain, yet index 2 tests true. An index outside the array would test false,
        // so the array still has a place for the third point.
        QVERIFY(senzaMesh.pointFlags().test(2));
    }

    // The grid thinning agrees with the ordered map it stands for, one representative
    // per cell and a farther point taking its place: the same flags, the same count and
    // the cells' last representatives shown in the points' order. Cells close together
    // and cells too far apart for one key word alike, negative coordinates included.
    void riduzioneComeLaMappa_data()
    {
        QTest::addColumn<double>("cella");
        // The width over which the clusters spread in x. With 4e11 and a cell of 1 the cell
        // numbers in x reach about -2e11, far beyond 32 bits.
        QTest::addColumn<double>("estensioneX");
        QTest::newRow("near cells") << 3.0 << 200.0;
        QTest::newRow("cells far apart") << 1.0 << 4e11;
    }
    void riduzioneComeLaMappa()
    {
        QFETCH(double, cella);
        QFETCH(double, estensioneX);
        // The fixed seed gives the same points at every run, so a failure can be repeated.
        QRandomGenerator caso(7);
        const quint64 n = 20000;
        std::vector<float> xyz(n * 3);
        std::vector<quint32> rgba(n);
        for (quint64 i = 0; i < n; ++i) {
            // Clusters a few cells wide, so that cells hold several points.
            const double gruppoX = std::floor(caso.generateDouble() * 8) / 8 - 0.5;
            // There are eight cluster places, from -0.5 to 0.375 of the width. Near 2e11 a float
            // moves in steps of 16384, so the 0 to 10 added there is lost and the points of such a
            // cluster share one x.
            xyz[i * 3] = float(gruppoX * estensioneX + caso.generateDouble() * 10);
            xyz[i * 3 + 1] = float(caso.generateDouble() * 40 - 20);
            // The first draw only chooses between two layers, with about even odds: z from 0 to
            // 12, or the same band 2e6 lower. The second draw places the point within its layer.
            xyz[i * 3 + 2] = float(caso.generateDouble() * 4e6 - 2e6 > 0 ? caso.generateDouble() * 12
                                                                          : -2e6 + caso.generateDouble() * 12);
            rgba[i] = quint32(i);
        }
        // The map of the plain algorithm: cell -> representative, in point order.
        std::map<std::tuple<qint64, qint64, qint64>, quint64> rappresentanti;
        std::vector<bool> attesi(n, false);
        for (quint64 i = 0; i < n; ++i) {
            const float* p = &xyz[i * 3];
            // Truncation goes towards zero, so the cells around the origin are twice as wide: with
            // a cell of 3, both -2.9 and 2.9 get number 0, where rounding down would part them.
            // The thinning under test must number its cells in the same way.
            const auto chiave = std::make_tuple(qint64(std::trunc(double(p[0]) / cella)),
                                                qint64(std::trunc(double(p[1]) / cella)),
                                                qint64(std::trunc(double(p[2]) / cella)));
            auto trovato = rappresentanti.find(chiave);
            if (trovato == rappresentanti.end()) {
                rappresentanti.emplace(chiave, i);
                attesi[i] = true;
                continue;
            }
            const float* r = &xyz[trovato->second * 3];
            const double dx = double(p[0]) - r[0], dy = double(p[1]) - r[1], dz = double(p[2]) - r[2];
            // A cell's diagonal is longer than its side, so this can happen within one cell. With
            // a side of 3, (3.1, 3.1, 3.1) and (5.9, 5.9, 5.9) share cell 1, 1, 1 but are about
            // 4.85 apart, so the second takes over. Its flag is set and that of the replaced point
            // stays set, so there can be more set flags than cells.
            if (std::sqrt(dx * dx + dy * dy + dz * dz) > cella) {
                trovato->second = i;
                attesi[i] = true;
            }
        }
        std::vector<quint64> ultimi;
        for (const auto& voce : rappresentanti)
            ultimi.push_back(voce.second);
        // The map runs in the order of its keys, while the mesh shows the points in the order of
        // the group, so the indices are sorted before their coordinates are gathered.
        std::sort(ultimi.begin(), ultimi.end());
        std::vector<float> mostrati;
        for (quint64 i : ultimi)
            mostrati.insert(mostrati.end(), &xyz[i * 3], &xyz[i * 3 + 3]);
        // A check on the data itself: fewer than n / 2 cells means more than two points a cell on
        // average, so the thinning has real work to do.
        QVERIFY(rappresentanti.size() > 100 && rappresentanti.size() < n / 2);

        OViSEPointcloud gruppo(nullptr, "riduzione", "General", n, reinterpret_cast<const pcloud*>(xyz.data()),
                               rgba.data());
        // The result is the number of cells, which is what the mesh shows, and not the number of
        // set flags; the flags are compared one by one after it.
        QCOMPARE(gruppo.riduciPunti(cella, {}, false), quint64(rappresentanti.size()));
        for (quint64 i = 0; i < n; ++i)
            QVERIFY2(gruppo.pointFlags().test(qint32(i)) == attesi[i], qPrintable(QString::number(i)));
        QCOMPARE(posizioniMostrate(gruppo), mostrati);
        // Every point is kept as it is when the regions leave them all on the kept side.
        QCOMPARE(gruppo.riduciPunti(cella, {}, true), n);
        QCOMPARE(gruppo.mesh()->sharedVertexData->vertexCount, size_t(n));
    }

    void boundingBox()
    {
        OViSEPointcloud gruppo;
        riempi(gruppo, {1, 0, -1, 2, 50, -2, -3, 10, 4}, {0, 0, 0});
        // The point left out is the one at height 50, which would otherwise set the maximum in
        // both x and y: 2 and 50 instead of 1 and 10.
        gruppo.pointFlags().clear(1);
        Ogre::AxisAlignedBox box = gruppo.boundingBox();
        QCOMPARE(box.getMinimum(), Ogre::Vector3(-3, 0, -1));
        QCOMPARE(box.getMaximum(), Ogre::Vector3(1, 10, 4));
        gruppo.pointFlags().clear(0);
        gruppo.pointFlags().clear(2);
        box = gruppo.boundingBox();
        // With no active point the box still counts as finite, but its minimum is above its
        // maximum on every axis. A caller cannot take isFinite() as a sign that there are points.
        QVERIFY(box.isFinite());
        QCOMPARE(box.getMinimum(), Ogre::Vector3(FLT_MAX, FLT_MAX, FLT_MAX));
        QCOMPARE(box.getMaximum(), Ogre::Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
    }

    // This group's points first, then the target's; the target takes them all.
    void unisci()
    {
        OViSEPointcloud primo;
        riempi(primo, {1, 2, 3, 4, 5, 6}, {10, 20});
        OViSEPointcloud secondo;
        riempi(secondo, {7, 8, 9}, {30});
        // The target's only point is made inactive first, to show that a merge makes every point
        // active again: it ends up at index 2, set, and displayCount() is 3.
        secondo.pointFlags().clear(0);
        QVERIFY(primo.unisci(&secondo));
        QCOMPARE(primo.pointCount(), quint64(0));
        // The source is left with no points and null arrays, so its earlier pointers must not be
        // used after a merge.
        QVERIFY(!primo.getPoints() && !primo.getColours());
        QCOMPARE(secondo.pointCount(), quint64(3));
        QCOMPARE(secondo.displayCount(), quint64(3));
        QCOMPARE(punti(secondo), std::vector<float>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(colori(secondo), std::vector<quint32>({10, 20, 30}));
        QCOMPARE(secondo.pointFlags().size(), 3);
        QVERIFY(secondo.pointFlags().test(0) && secondo.pointFlags().test(2));
        // Merging a group into itself is refused, since source and target would be the same
        // arrays.
        QVERIFY(!secondo.unisci(&secondo));
    }
};

TAVEM_TEST(TestGruppoPunti)

} // namespace
} // namespace tst_gruppopunti

#include "tst_gruppopunti.moc"
