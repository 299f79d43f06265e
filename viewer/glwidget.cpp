/*
 * Draws point clouds with OpenGL, together with their axes and bounding box. loadClouds() reads
 * the files into blocks, joins their bounds, moves the points so that the box is centred on the
 * origin, and then rebuilds the line vertices, the GL buffers and the view, in that order.
 * paintGL() compares everything that affects the picture with the last frame and draws only when
 * something differs; while the view moves it may draw a thinned copy of the points. GL objects are
 * made once a context exists and must be released while it is current, so the creating and
 * releasing methods are guarded by glPronto.
 */
#include "glwidget.h"

#include "clouddata.h"
#include "mainwindow.h"
#include "verticigpu.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The box the view shows before anything is loaded, and after a load that gave no point.
const float boxCostruzioneMin[3] = {-5.0f, -10.0f, -2.5f};
const float boxCostruzioneMax[3] = {5.0f, 10.0f, 2.5f};
// The eye of a preset stands this far beyond the largest side of the box.
constexpr float distanzaPreset = 10.0f;

// Locations are fixed here rather than asked of GL: creaProgramma() binds them before linking and
// paintGL() feeds the arrays to the same numbers.
constexpr int attributoAssi = 3;
constexpr int attributoBox = 4;
constexpr int attributoVertice = 0;
constexpr int attributoColore = 1;
// Floats per vertex of the line buffers: x, y, z, with no colour, since the fragment shader paints
// them blue.
constexpr int floatBordo = 3;

// Points drawn in a frame while the view moves. A software renderer sets up and bins
// every point on one thread, about 50 ns each on a quiet machine and twice that on a
// busy one: 200,000 keep a moving frame within 20 to 35 ms, under the 50 ms of a smooth
// turn, whatever the size of the cloud.
constexpr int puntiInMovimento = 200000;
// The motion has stopped when no drag or wheel step came for this long (ms): longer than
// the gaps within a steady drag or a wheel turned by hand, short enough to feel at once.
constexpr int attesaFermo = 200;

const char *const vertexPiano =
    "attribute vec4 vertex;\n"
    "uniform mat4 projMatrix;\n"
    "uniform mat4 mvMatrix;\n"
    "uniform mat3 normalMatrix;\n"
    "void main() {\n"
    "   gl_Position = projMatrix * mvMatrix * vertex;\n"
    "}\n";

const char *const fragmentBlu =
    "void main() {\n"
    "   gl_FragColor = vec4(0.0,0.0,1.0,1.0);\n"
    "}\n";

// The colour arrives as plain bytes from 0 to 255, not normalised, and is scaled here. A red of
// 255 becomes 255/256, about 0.996, and an alpha of 255 becomes exactly 1.
const char *const vertexColorato =
    "attribute vec4 vertex;\n"
    "attribute vec4 colAttr;\n"
    "varying lowp vec4 colPoint;\n"
    "uniform mat4 mvpMatrix;\n"
    "void main() {\n"
    "   colPoint = vec4(colAttr.rgb / 256.0, colAttr.a / 255.0);\n"
    "   gl_Position = mvpMatrix * vertex;\n"
    "}\n";

const char *const fragmentColorato =
    "varying lowp vec4 colPoint;\n"
    "void main() {\n"
    "   gl_FragColor = colPoint;\n"
    "}\n";

// Pairs a shader attribute's name with the location it is bound to.
struct Attributo
{
    const char *nome;
    int posizione;
};

// Builds one program; a compile or link failure is logged with the program's name and
// leaves the pass that needs it skipped.
QOpenGLShaderProgram *creaProgramma(const char *nome, const char *vertex, const char *fragment,
                                    std::initializer_list<Attributo> attributi, QObject *parent)
{
    auto *programma = new QOpenGLShaderProgram(parent);
    if (!programma->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex))
        qWarning() << "Nubilo: il vertex shader di" << nome << "non compila:" << programma->log();
    if (!programma->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment))
        qWarning() << "Nubilo: il fragment shader di" << nome << "non compila:" << programma->log();
    // A binding takes effect only at the next link, so this loop has to stay before link().
    for (const Attributo &a : attributi)
        programma->bindAttributeLocation(a.nome, a.posizione);
    if (!programma->link())
        qWarning() << "Nubilo: il programma" << nome << "non si collega:" << programma->log();
    return programma;
}

// Replaces the whole content of a buffer. It destroys the old GL object first, so it can be called
// again on the same buffer, and it needs a current context. floatUsati counts floats, not bytes or
// vertices: the 72 floats of the box become 288 bytes.
void caricaBuffer(QOpenGLBuffer &buffer, const float *dati, int floatUsati)
{
    buffer.destroy();
    buffer.create();
    buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
    if (buffer.bind()) {
        buffer.allocate(dati, floatUsati * int(sizeof(float)));
        buffer.release();
    }
}

// Fills the block's buffer and, for a passo above 1, the subset buffer with every
// passo-th point of it; returns the subset's point count.
int caricaPunti(QOpenGLBuffer &buffer, QOpenGLBuffer &ridotto, const CloudData &blocco, int passo)
{
    buffer.create();
    buffer.setUsagePattern(QOpenGLBuffer::StaticDraw);
    // count is a number of floats, so it is divided by the floats per point to get points.
    const int punti = blocco.count / CloudData::floatsPerPoint;
    // QOpenGLBuffer takes its size as an int. Dividing the limit instead of multiplying the count
    // keeps the test itself from overflowing before byte is computed.
    if (punti > std::numeric_limits<int>::max() / verticigpu::passo) {
        qWarning() << "Nubilo: un blocco di" << punti << "punti supera la dimensione di un buffer GL";
        return 0;
    }
    if (!buffer.bind())
        return 0;
    std::vector<VerticeGpu> scelti;
    const int byte = punti * verticigpu::passo;
    // Reserves the storage without filling it; map() needs storage to exist.
    buffer.allocate(byte);
    // Written straight into GL's own store: a large block is held twice only where the
    // buffer cannot be mapped.
    auto *dati = punti > 0 ? static_cast<VerticeGpu *>(buffer.map(QOpenGLBuffer::ReadWrite)) : nullptr;
    if (dati) {
        verticigpu::riempi(blocco.vertices.constData(), punti, CloudData::floatsPerPoint, dati);
        // The sample is taken while the buffer is still mapped, because dati is no longer valid
        // after unmap(). Reading it back is also why the mapping is ReadWrite.
        if (passo > 1)
            scelti = verticigpu::campione(dati, punti, passo);
        // GL may lose the content of a mapped buffer, and unmap() then returns false. Clearing
        // dati sends the code into the fallback below, which fills the buffer from memory.
        if (!buffer.unmap()) {
            qWarning() << "Nubilo: i punti nel buffer GL sono andati persi, li carico di nuovo";
            dati = nullptr;
        }
    }
    // Reached when mapping failed or the mapped data was lost. The sample is taken again from this
    // copy, so it does not rely on what was read from the lost mapping.
    if (!dati && punti > 0) {
        std::vector<VerticeGpu> copia(static_cast<std::size_t>(punti));
        verticigpu::riempi(blocco.vertices.constData(), punti, CloudData::floatsPerPoint, copia.data());
        if (passo > 1)
            scelti = verticigpu::campione(copia.data(), punti, passo);
        buffer.allocate(copia.data(), byte);
    }
    buffer.release();
    // Zero tells paintGL() that there is no subset and the block is to be drawn whole.
    if (scelti.empty())
        return 0;
    // The structures are uploaded as a flat run of floats starting at the first x; their total
    // size in bytes is turned into the float count that caricaBuffer() expects.
    caricaBuffer(ridotto, &scelti.front().x, int(scelti.size()) * verticigpu::passo / int(sizeof(float)));
    return int(scelti.size());
}

} // namespace

GLWidget::GLWidget(QWidget *parent)
    : QOpenGLWidget(parent)
    , axesBuffer(QOpenGLBuffer::VertexBuffer)
    , boxBuffer(QOpenGLBuffer::VertexBuffer)
    , budgetInMovimento(puntiInMovimento)
    , fermo(new QTimer(this))
{
    // The framebuffer keeps what the last frame drew: a still view is not drawn again.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    // A single shot restarted by each start() fires only after a full interval without another
    // start.
    fermo->setSingleShot(true);
    fermo->setInterval(attesaFermo);
    connect(fermo, &QTimer::timeout, this, &GLWidget::fineMovimento);
    std::copy(boxCostruzioneMin, boxCostruzioneMin + 3, bbMin);
    std::copy(boxCostruzioneMax, boxCostruzioneMax + 3, bbMax);
    // This form of connect looks the slot up by its text at run time, so the spelling must match
    // the parent's slot exactly; a mismatch gives a warning and no connection, not a compile
    // error.
    connect(this, SIGNAL(aggiornastatus(QString)), parent, SLOT(setTextStaus(QString)));
    blocks.append(new CloudData);
    // The order matters: createBoundingBox() sets centre, which createAxes() reads, and
    // viewFront() takes its distance from the same bounds.
    createBoundingBox();
    createAxes();
    viewFront();
}

GLWidget::~GLWidget()
{
    // GL names are freed first, while the context can still be made current. The lists are emptied
    // afterwards, since rilasciaGL() destroys the GL side of the buffers but keeps their C++
    // objects.
    rilasciaGL();
    qDeleteAll(pointBuffers);
    pointBuffers.clear();
    qDeleteAll(subsetBuffers);
    subsetBuffers.clear();
    for (CloudData *blocco : qAsConst(blocks))
        blocco->clear();
    qDeleteAll(blocks);
}

QSize GLWidget::sizeHint() const
{
    return sizeHintValue;
}

QSize GLWidget::minimumSizeHint() const
{
    return sizeHintValue;
}

void GLWidget::setMainWindow(MainWindow *finestra)
{
    mainWindow = finestra;
}

void GLWidget::cleanup()
{
    rilasciaGL();
}

// GL objects exist only once GL was initialised; their release needs the view's own
// context, which may not be current when the window closes or the context goes away.
void GLWidget::rilasciaGL()
{
    // Makes a second call harmless: when the context goes first, cleanup() has already cleared
    // glPronto and the destructor's call returns here.
    if (!glPronto || !context())
        return;
    makeCurrent();
    for (QOpenGLBuffer *buffer : qAsConst(pointBuffers))
        buffer->destroy();
    for (QOpenGLBuffer *buffer : qAsConst(subsetBuffers))
        buffer->destroy();
    axesBuffer.destroy();
    boxBuffer.destroy();
    delete axesProgram;
    delete boxProgram;
    delete pointProgram;
    axesProgram = boxProgram = pointProgram = nullptr;
    glPronto = false;
    doneCurrent();
}

// Can run again with a new context, so it rebuilds programs, locations and buffers from scratch.
// The points are still held in blocks, which is why they can be uploaded again without reading the
// files.
void GLWidget::initializeGL()
{
    // The context goes away before the widget when the window is torn down or re-parented.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &GLWidget::cleanup,
            Qt::UniqueConnection);
    initializeOpenGLFunctions();
    // A new context has a new framebuffer.
    fotogrammaPronto = false;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);

    axesProgram = creaProgramma("assi", vertexPiano, fragmentBlu, {{"vertex", attributoAssi}}, this);
    boxProgram = creaProgramma("ingombro", vertexPiano, fragmentBlu, {{"vertex", attributoBox}}, this);
    pointProgram = creaProgramma("punti", vertexColorato, fragmentColorato,
                                 {{"vertex", attributoVertice}, {"colAttr", attributoColore}}, this);
    projLocAxes = axesProgram->uniformLocation("projMatrix");
    mvLocAxes = axesProgram->uniformLocation("mvMatrix");
    projLocBox = boxProgram->uniformLocation("projMatrix");
    mvLocBox = boxProgram->uniformLocation("mvMatrix");
    mvpLocPoints = pointProgram->uniformLocation("mvpMatrix");
    // Must be set before createBuffers(), which returns at once while it is false.
    glPronto = true;
    createBuffers();
}

void GLWidget::createBuffers()
{
    if (!glPronto)
        return; // the GL initialisation builds them
    // From initializeGL() the context is already current and has to remain so for the caller; from
    // loadClouds() it usually is not. Only a context made current here is released at the end.
    const bool daFuori = QOpenGLContext::currentContext() != context();
    if (daFuori)
        makeCurrent();
    for (QList<QOpenGLBuffer *> *lista : {&pointBuffers, &subsetBuffers}) {
        for (QOpenGLBuffer *buffer : qAsConst(*lista)) {
            buffer->destroy();
            delete buffer;
        }
        lista->clear();
    }
    // subsetCounts, pointBuffers and subsetBuffers run parallel to blocks: index i means the same
    // block in all four. They are emptied and refilled together.
    subsetCounts.clear();
    // One step is derived from the total of all blocks, so that they are thinned alike; a step of
    // 1 means no subsets are built.
    passoCampione = verticigpu::passoCampione(pointCount(), budgetInMovimento);
    for (CloudData *blocco : qAsConst(blocks)) {
        auto *buffer = new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
        auto *ridotto = new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
        // Every block keeps its place, also when its buffer could not be made.
        subsetCounts.append(caricaPunti(*buffer, *ridotto, *blocco, passoCampione));
        pointBuffers.append(buffer);
        subsetBuffers.append(ridotto);
    }
    caricaBuffer(boxBuffer, boxVertices.constData(), boxFloatCount);
    caricaBuffer(axesBuffer, axesVertices.constData(), axesFloatCount);
    // Part of the frame state, so new buffers force a redraw even when the camera and options are
    // unchanged.
    ++generazioneBuffer;
    if (daFuori)
        doneCurrent();
}

// Sets centre and lists the box as 12 separate edges of two vertices each: 12 x 2 x 3 = 72 floats.
// For the starting box, dx is 10 and the centre is 0, so x runs from -5 to 5. The vertices reach
// GL only with the next createBuffers().
void GLWidget::createBoundingBox()
{
    centre = QVector3D((bbMin[0] + bbMax[0]) / 2, (bbMin[1] + bbMax[1]) / 2, (bbMin[2] + bbMax[2]) / 2);
    qDebug() << "centro" << centre;
    boxVertices.clear();
    boxVertices.reserve(72);
    boxFloatCount = 0;
    const float dx = bbMax[0] - bbMin[0], dy = bbMax[1] - bbMin[1], dz = bbMax[2] - bbMin[2];
    const float x0 = centre.x() - dx / 2, x1 = centre.x() + dx / 2;
    const float y0 = centre.y() - dy / 2, y1 = centre.y() + dy / 2;
    const float zA = centre.z() + dz / 2, zB = centre.z() - dz / 2;
    auto spigolo = [this](float ax, float ay, float az, float bx, float by, float bz) {
        boxVertices << ax << ay << az << bx << by << bz;
        boxFloatCount += 6;
    };
    // Each pass closes the rectangle at one y, giving eight edges; the four calls after the loop
    // join the two rectangles.
    for (float y : {y0, y1}) {
        spigolo(x0, y, zA, x1, y, zA);
        spigolo(x1, y, zA, x1, y, zB);
        spigolo(x1, y, zB, x0, y, zB);
        spigolo(x0, y, zB, x0, y, zA);
    }
    spigolo(x0, y0, zA, x0, y1, zA);
    spigolo(x1, y0, zA, x1, y1, zA);
    spigolo(x1, y0, zB, x1, y1, zB);
    spigolo(x0, y0, zB, x0, y1, zB);
}

// Three segments start at the centre, 18 floats in all; the y one runs towards negative y. The
// ends are plain half sizes, so they meet the box faces because the box is centred on the origin:
// the starting box gives x = 5, y = -10 and z = 2.5. Needs centre from createBoundingBox().
void GLWidget::createAxes()
{
    axesVertices.clear();
    axesVertices.reserve(18);
    const float dx = bbMax[0] - bbMin[0], dy = bbMax[1] - bbMin[1], dz = bbMax[2] - bbMin[2];
    const float cx = centre.x(), cy = centre.y(), cz = centre.z();
    axesVertices << cx << cy << cz << dx / 2 << cy << cz;
    axesVertices << cx << cy << cz << cx << -dy / 2 << cz;
    axesVertices << cx << cy << cz << cx << cy << dz / 2;
    axesFloatCount = axesVertices.size();
}

// Replaces what was shown and returns the names of the files that reported a read error. One such
// file does not stop the others from loading.
QStringList GLWidget::loadClouds(const QStringList &files, QProgressBar *progress, QLabel *label)
{
    QStringList illeggibili;
    cloudLoaded = false;
    for (CloudData *blocco : qAsConst(blocks))
        blocco->clear();
    qDeleteAll(blocks);
    blocks.clear();
    // Minimum and maximum start reversed, so the first block with points replaces both; if they
    // are still reversed after the loop, no block had any.
    std::fill(bbMin, bbMin + 3, std::numeric_limits<float>::max());
    std::fill(bbMax, bbMax + 3, -std::numeric_limits<float>::max());

    auto aggiungi = [&](const QString &nome) {
        auto *blocco = new CloudData;
        NuvolaPtr nuvola = blocco->loadCloud(nome, progress);
        if (mainWindow)
            mainWindow->setCloud(nuvola);
        if (!blocco->readError().isEmpty())
            illeggibili << nome;
        // Added even when nothing was read. A block with a count of 0 leaves the bounds alone and
        // is skipped when drawing.
        blocks.append(blocco);
        if (blocco->count > 0) {
            float mn[3], mx[3];
            blocco->getBoundingBox(mn, mx);
            for (int k = 0; k < 3; ++k) {
                bbMin[k] = std::min(bbMin[k], mn[k]);
                bbMax[k] = std::max(bbMax[k], mx[k]);
            }
        }
    };
    if (files.isEmpty()) {
        aggiungi(QString());
    } else {
        for (const QString &nome : files) {
            if (label)
                label->setText(nome);
            aggiungi(nome);
        }
    }
    if (bbMin[0] > bbMax[0]) {
        // No block got a vertex: keep a finite box to look at.
        std::copy(boxCostruzioneMin, boxCostruzioneMin + 3, bbMin);
        std::copy(boxCostruzioneMax, boxCostruzioneMax + 3, bbMax);
    }

    // The model is rotated and scaled about the origin, so the points are moved until the middle
    // of the joint box lies there. With x from 100 to 110, c[0] is 105 and the bounds become -5 to
    // 5. The same shift goes to every block, which keeps their relative positions, and it must
    // come before createBuffers() uploads them.
    const float c[3] = {(bbMin[0] + bbMax[0]) / 2, (bbMin[1] + bbMax[1]) / 2, (bbMin[2] + bbMax[2]) / 2};
    for (CloudData *blocco : qAsConst(blocks)) {
        float *v = blocco->vertices.data();
        // i walks over floats, one point per step; only the first three floats of a point are
        // changed.
        for (int i = 0; i < blocco->count; i += CloudData::floatsPerPoint) {
            v[i] -= c[0];
            v[i + 1] -= c[1];
            v[i + 2] -= c[2];
        }
    }
    for (int k = 0; k < 3; ++k) {
        bbMin[k] -= c[k];
        bbMax[k] -= c[k];
    }
    cloudLoaded = true;
    createBoundingBox();
    createAxes();
    QElapsedTimer tempo;
    tempo.start();
    createBuffers();
    qDebug() << "GPU buffers built in" << tempo.elapsed() << "ms";
    // Called after the bounds are final, because the eye distance and the projection are computed
    // from them.
    viewFront();
    firstFrame = true;
    update();
    return illeggibili;
}

// Adds up the points of all blocks; count holds floats, hence the division.
unsigned int GLWidget::pointCount() const
{
    unsigned int totale = 0;
    for (const CloudData *blocco : blocks)
        totale += unsigned(blocco->count / CloudData::floatsPerPoint);
    return totale;
}

void GLWidget::boundingBox(QVector3D &min, QVector3D &max) const
{
    min = QVector3D(bbMin[0], bbMin[1], bbMin[2]);
    max = QVector3D(bbMax[0], bbMax[1], bbMax[2]);
}

QMatrix4x4 GLWidget::matriceVista() const
{
    QMatrix4x4 vista;
    vista.lookAt(QVector3D(eye[0], eye[1], eye[2]), QVector3D(observed[0], observed[1], observed[2]),
                 QVector3D(up[0], up[1], up[2]));
    return vista;
}

// Angles are kept in sixteenths of a degree: 1440 is 90 degrees. Each call multiplies on the
// right, so a point is translated first, then scaled, then turned about z, y and x. The
// translation is therefore in model units and is scaled by zoom too.
QMatrix4x4 GLWidget::matriceModello() const
{
    QMatrix4x4 modello;
    modello.rotate(xRot / 16.0f, 1, 0, 0);
    modello.rotate(yRot / 16.0f, 0, 1, 0);
    modello.rotate(zRot / 16.0f, 0, 0, 1);
    modello.scale(zoom);
    modello.translate(trasX, trasY, trasZ);
    return modello;
}

QMatrix4x4 GLWidget::modelView() const
{
    return matriceVista() * matriceModello();
}

// Whatever can change the picture has to be compared here. A new drawing option left out would
// leave the old frame on screen after it changes.
bool GLWidget::StatoFotogramma::operator==(const StatoFotogramma &altro) const
{
    return proiezione == altro.proiezione && modelView == altro.modelView && sfondo == altro.sfondo &&
           dimensione == altro.dimensione && framebuffer == altro.framebuffer &&
           dimensionePunti == altro.dimensionePunti && generazioneBuffer == altro.generazioneBuffer &&
           assi == altro.assi && box == altro.box && ridotto == altro.ridotto;
}

void GLWidget::paintGL()
{
    viewMatrix = matriceVista();
    modelMatrix = matriceModello();
    const QMatrix4x4 mv = viewMatrix * modelMatrix;
    // The thinned points are used only when painting for the screen, during a movement, and when a
    // subset was built; a grabbed image gets all the points.
    const bool ridotto = perSchermo && inMovimento && passoCampione > 1;
    StatoFotogramma stato;
    stato.proiezione = projection;
    stato.modelView = mv;
    stato.sfondo = background;
    // Size in device pixels, so moving to a screen with another scale factor also counts as a
    // change.
    stato.dimensione = size() * devicePixelRatioF();
    stato.framebuffer = defaultFramebufferObject();
    stato.dimensionePunti = pointSize;
    stato.generazioneBuffer = generazioneBuffer;
    stato.assi = showAxes;
    stato.box = showBoundingBox;
    stato.ridotto = ridotto;
    const bool disegnabile = cloudLoaded && glPronto;
    // Returning without drawing keeps the previous picture, which relies on the PartialUpdate
    // behaviour set in the constructor.
    if (disegnabile && fotogrammaPronto && stato == ultimoFotogramma)
        return;
    // Stays false until the end of the drawing, so a frame left early is not taken for a finished
    // one.
    fotogrammaPronto = false;

    // Every frame drawn starts from the background, so the depth test never compares
    // against an older frame.
    glClearColor(float(background.redF()), float(background.greenF()), float(background.blueF()),
                 float(background.alphaF()));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    repaintBackground = false;
    if (!disegnabile)
        return;

    // Draws one line buffer with the shared matrices. floatUsati is turned into vertices: 72
    // floats are 24 vertices, or 12 lines. A program that did not link fails to bind, and only
    // this pass is dropped.
    auto bordi = [&](bool mostra, QOpenGLShaderProgram *programma, int proj, int mvLoc,
                     QOpenGLBuffer &buffer, int attributo, float spessore, int floatUsati) {
        if (!mostra || !programma || !programma->bind())
            return;
        programma->setUniformValue(proj, projection);
        programma->setUniformValue(mvLoc, mv);
        if (buffer.bind()) {
            glEnableVertexAttribArray(GLuint(attributo));
            glVertexAttribPointer(GLuint(attributo), floatBordo, GL_FLOAT, GL_FALSE,
                                  floatBordo * int(sizeof(float)), nullptr);
            glLineWidth(spessore);
            glDrawArrays(GL_LINES, 0, floatUsati / floatBordo);
            glDisableVertexAttribArray(GLuint(attributo));
            buffer.release();
        }
        programma->release();
    };
    bordi(showAxes, axesProgram, projLocAxes, mvLocAxes, axesBuffer, attributoAssi, 2.0f, axesFloatCount);
    bordi(showBoundingBox, boxProgram, projLocBox, mvLocBox, boxBuffer, attributoBox, 1.0f, boxFloatCount);

    using PointSizeFn = void(QOPENGLF_APIENTRYP)(GLfloat);
    static PointSizeFn impostaPointSize = nullptr;
    // QOpenGLFunctions covers the OpenGL ES 2 set, which has no glPointSize, so the function is
    // looked up by name once. If it is not found, the points keep GL's own size.
    if (!impostaPointSize)
        impostaPointSize = reinterpret_cast<PointSizeFn>(context()->getProcAddress("glPointSize"));
    if (pointProgram && pointProgram->bind()) {
        pointProgram->setUniformValue(mvpLocPoints, projection * mv);
        if (impostaPointSize)
            impostaPointSize(GLfloat(pointSize));
        for (int i = 0; i < pointBuffers.size() && i < blocks.size(); ++i) {
            // A subset GL could not store leaves its block drawn whole.
            const bool campione = ridotto && i < subsetCounts.size() && subsetCounts[i] > 0 &&
                                  subsetBuffers[i]->isCreated();
            // The buffer chosen here and the count passed to glDrawArrays() follow the same flag;
            // the full count with the subset buffer would read past its end.
            QOpenGLBuffer *buffer = campione ? subsetBuffers[i] : pointBuffers[i];
            if (blocks[i]->count <= 0 || !buffer->bind())
                continue;
            glEnableVertexAttribArray(attributoVertice);
            glEnableVertexAttribArray(attributoColore);
            // Position and colour alternate in one buffer: both use the same stride, with the
            // position at offset 0 and the colour at offsetColore. GL_FALSE on the colour keeps
            // the bytes at 0 to 255, as the vertex shader expects.
            glVertexAttribPointer(attributoVertice, 3, GL_FLOAT, GL_FALSE, verticigpu::passo, nullptr);
            glVertexAttribPointer(attributoColore, 4, GL_UNSIGNED_BYTE, GL_FALSE, verticigpu::passo,
                                  reinterpret_cast<const void *>(verticigpu::offsetColore));
            glDrawArrays(GL_POINTS, 0, campione ? subsetCounts[i] : blocks[i]->count / CloudData::floatsPerPoint);
            glDisableVertexAttribArray(attributoVertice);
            glDisableVertexAttribArray(attributoColore);
            buffer->release();
        }
        pointProgram->release();
    }
    firstFrame = false;
    ultimoFotogramma = stato;
    fotogrammaPronto = true;
}

// Only a frame painted for the screen may be a moving one: grabFramebuffer renders through
// paintGL alone.
void GLWidget::paintEvent(QPaintEvent *event)
{
    // Restores the previous value when the function is left, by any path, so a later paintGL()
    // outside a paint event does not take itself for a screen frame.
    const QScopedValueRollback<bool> schermo(perSchermo, true);
    QOpenGLWidget::paintEvent(event);
}

void GLWidget::resizeGL(int width, int height)
{
    // A new size comes with a new framebuffer: nothing of the last frame is in it.
    fotogrammaPronto = false;
    setupProjection(width, height);
}

void GLWidget::setupProjection(int width, int height)
{
    projection.setToIdentity();
    // A widget not laid out yet has no height: keep the aspect finite.
    const float aspetto = float(width) / float(std::max(height, 1));
    if (perspective) {
        projection.perspective(fieldOfView, aspetto, nearPlane, farPlane);
        return;
    }
    const float meta = fieldWidth * 0.5f;
    float hw = meta, hh = meta;
    if (width > height)
        hw = meta * aspetto;
    else
        hh = meta / aspetto;
    projection.ortho(-hw, hw, -hh, hh, nearPlane, farPlane);
    visibleWidth = 2 * hw;
    visibleHeight = 2 * hh;
}

// Puts angles, zoom, options and shifts back and measures the box again. The starting box has
// sides 10, 20 and 5, so extent is 20 and fieldWidth 21, leaving a small margin. The projection
// matrix is not touched; applicaVista() rebuilds it.
void GLWidget::reset()
{
    xRot = yRot = zRot = 0;
    showAxes = showBoundingBox = true;
    zoom = 1.0f;
    pointSize = 1;
    extent = bbMax[0] - bbMin[0];
    extent = std::max(extent, bbMax[1] - bbMin[1]);
    extent = std::max(extent, bbMax[2] - bbMin[2]);
    fieldWidth = extent + 1;
    setTrasX(0);
    setTrasZ(0);
    setTrasY(0);
}

// Common path of the preset views. reset() would also undo the user's axes, box and point size, so
// these are saved before it and put back after.
void GLWidget::applicaVista(int x, int y, int z, bool impostaAngoli)
{
    const bool assi = showAxes, box = showBoundingBox;
    const int dimensione = pointSize;
    reset();
    showAxes = assi;
    showBoundingBox = box;
    pointSize = dimensione;
    eye[0] = 0;
    eye[1] = 0;
    // Depends on the extent that reset() has just computed: 20 for the starting box puts the eye
    // at z = 30, looking at the origin.
    eye[2] = extent + distanzaPreset;
    std::fill(observed, observed + 3, 0.0f);
    // Must follow reset(), since the projection is built from the new fieldWidth.
    setupProjection(width(), height());
    // When false, the angles stay at the zeros written by reset().
    if (impostaAngoli) {
        setXRotation(x);
        setYRotation(y);
        setZRotation(z);
    }
    update();
}

// 4320 / 16 is 270 degrees about x, which turns the model's z axis onto the view's y axis and
// brings the low-y side of the cloud towards the eye.
void GLWidget::viewFront() { applicaVista(4320, 0, 0, true); }
// The turn about z acts on the points before the one about x: 1440 is 90 degrees and brings the
// low-x side to the front. In the two views below, 4320 (270 degrees) does so for high x and 2880
// (180 degrees) for high y.
void GLWidget::viewLeft() { applicaVista(4320, 0, 1440, true); }
void GLWidget::viewRight() { applicaVista(4320, 0, 4320, true); }
void GLWidget::viewBack() { applicaVista(4320, 0, 2880, true); }
// Without rotation the eye, placed on the positive z axis, looks straight down the model's z.
void GLWidget::viewTop() { applicaVista(0, 0, 0, false); }
// 4800 is 300 degrees about x, 30 more than the front view, and 256 is 16 degrees about z, so the
// cloud is seen tilted and slightly turned.
void GLWidget::viewOblique() { applicaVista(4800, 0, 256, true); }
