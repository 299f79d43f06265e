#pragma once
#include "nuvola.h"

#include <QColor>
#include <QList>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPoint>
#include <QStringList>
#include <QVector3D>
#include <QVector>

class CloudData;
class MainWindow;
class QLabel;
class QOpenGLShaderProgram;
class QProgressBar;
class QTimer;

// The OpenGL point view: the loaded blocks in static vertex buffers, drawn as coloured
// points with the blue box of the cloud and three axis segments. Everything it keeps or
// shows is relative to the centre of the loaded cloud's box.
//
// While the user turns, pans or zooms, the frames painted for the screen draw an even
// subset of at most motionPointBudget() points, so that they keep up on a software
// renderer; the whole cloud comes back as soon as the motion stops. Frames rendered for
// reading back (grabFramebuffer: snapshots, checks) always hold every point.
class GLWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    // Angles are kept in sixteenths of a degree.
    static constexpr int giroCompleto = 5760;

    explicit GLWidget(QWidget *parent);
    ~GLWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setMainWindow(MainWindow *finestra);
    // An empty list reads the shared memory, else the PCD files in list order; replaces
    // every block shown so far. Returns the files that could not be read.
    QStringList loadClouds(const QStringList &files, QProgressBar *progress, QLabel *label);
    void reset();

    void viewFront();
    void viewLeft();
    void viewRight();
    void viewBack();
    void viewTop();
    void viewOblique();
    void setupProjection(int width, int height);

    void stepForward();
    void stepBackward();
    void stepLeft();
    void stepRight();

    void setShowAxes(bool mostra) { showAxes = mostra; }
    void setShowBoundingBox(bool mostra) { showBoundingBox = mostra; }
    void setPointSize(int dimensione) { pointSize = dimensione; }
    void setPerspective(bool prospettiva) { perspective = prospettiva; }
    void setBackgroundColor(const QColor &colore) { background = colore; }
    void setRepaintBackground(bool ridipingi) { repaintBackground = ridipingi; }
    // Takes effect with the next load; 0 draws every point while moving too.
    void setMotionPointBudget(int punti) { budgetInMovimento = punti; }
    int motionPointBudget() const { return budgetInMovimento; }
    // The next frame draws every point again even where nothing it shows has changed
    // (the benchmark times such frames).
    void dimenticaFotogramma() { fotogrammaPronto = false; }

    unsigned int pointCount() const;
    void boundingBox(QVector3D &min, QVector3D &max) const;
    QColor backgroundColor() const { return background; }
    bool isPerspective() const { return perspective; }
    float getVisibleWidth() const { return visibleWidth; }
    float getVisibleHeight() const { return visibleHeight; }
    float getFieldWidth() const { return fieldWidth; }
    float getFieldOfView() const { return fieldOfView; }
    float getZoom() const { return zoom; }

    // Read-only views of the state, for the main window's texts and for checks.
    int xRotation() const { return xRot; }
    int yRotation() const { return yRot; }
    int zRotation() const { return zRot; }
    QVector3D translation() const { return QVector3D(trasX, trasY, trasZ); }
    float getExtent() const { return extent; }
    int getPointSize() const { return pointSize; }
    bool axesShown() const { return showAxes; }
    bool boundingBoxShown() const { return showBoundingBox; }
    const QMatrix4x4 &projectionMatrix() const { return projection; }
    // The model-view matrix of the next frame.
    QMatrix4x4 modelView() const;
    const QList<CloudData *> &cloudBlocks() const { return blocks; }
    const QVector<float> &boxEdges() const { return boxVertices; }
    const QVector<float> &axisSegments() const { return axesVertices; }

    // The camera: the main window's section and camera dialog write these directly.
    float eye[3] = {0, 0, 0};
    float observed[3] = {0, 0, 0};
    float up[3] = {0, 1, 0};
    float nearPlane = 0.01f;
    float farPlane = 20000.0f;
    float fieldWidth = 0;
    float fieldOfView = 60;

public slots:
    // Releases every GL object; runs with the view's context current.
    void cleanup();
    void setXRotation(int angle);
    void setYRotation(int angle);
    void setZRotation(int angle);
    void setTrasX(int valore);
    void setTrasY(int valore);
    void setTrasZ(int valore);

signals:
    void xRotationChanged(int angle);
    void yRotationChanged(int angle);
    void zRotationChanged(int angle);
    void xtrasChanged(int valore);
    void ytrasChanged(int valore);
    void ztrasChanged(int valore);
    void aggiornastatus(QString message);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void createBuffers();
    void createBoundingBox();
    void createAxes();
    void applicaVista(int x, int y, int z, bool impostaAngoli);
    // Moves eye and observed point together by a hundredth of the direction's length.
    void sposta(const QVector3D &direzione, float verso);
    void ruotaAttorno(float gradi);
    void impostaRotazione(int &angolo, int valore, void (GLWidget::*segnale)(int));
    void impostaTraslazione(float &valore, int nuovo, void (GLWidget::*segnale)(int));
    void rilasciaGL();
    // The view is moving: screen frames draw the subset until the motion stops.
    void inizioMovimento();
    void fineMovimento();
    QMatrix4x4 matriceVista() const;
    QMatrix4x4 matriceModello() const;

    // Everything a frame is drawn from. The framebuffer keeps its pixels between frames,
    // so a frame whose inputs equal the last one's is already there: a still view repainted
    // (an expose, a snapshot, a dialog closed over it) costs no point drawn again.
    struct StatoFotogramma
    {
        QMatrix4x4 proiezione;
        QMatrix4x4 modelView;
        QColor sfondo;
        QSize dimensione;
        unsigned framebuffer = 0;
        int dimensionePunti = 0;
        int generazioneBuffer = 0;
        bool assi = false;
        bool box = false;
        bool ridotto = false;
        bool operator==(const StatoFotogramma &altro) const;
    };
    StatoFotogramma ultimoFotogramma;
    bool fotogrammaPronto = false;
    // Grows whenever the GL buffers are filled again.
    int generazioneBuffer = 0;

    int xRot = 0;
    int yRot = 0;
    int zRot = 0;
    QPoint lastPos;
    QSize sizeHintValue;
    bool perspective = false;
    bool cloudLoaded = true;
    QOpenGLBuffer axesBuffer;
    QOpenGLBuffer boxBuffer;
    QList<QOpenGLBuffer *> pointBuffers;
    // Per block, every passoCampione-th point of its buffer, and how many that is.
    QList<QOpenGLBuffer *> subsetBuffers;
    QVector<int> subsetCounts;
    int passoCampione = 1;
    int budgetInMovimento;
    bool inMovimento = false;
    bool perSchermo = false;
    QTimer *fermo = nullptr;
    QList<CloudData *> blocks;
    QOpenGLShaderProgram *axesProgram = nullptr;
    QOpenGLShaderProgram *boxProgram = nullptr;
    QOpenGLShaderProgram *pointProgram = nullptr;
    int projLocAxes = -1;
    int mvLocAxes = -1;
    int projLocBox = -1;
    int mvLocBox = -1;
    int mvpLocPoints = -1;
    QVector<float> boxVertices;
    int boxFloatCount = 0;
    QVector<float> axesVertices;
    int axesFloatCount = 0;
    float visibleWidth = 0;
    float visibleHeight = 0;
    QMatrix4x4 projection;
    QMatrix4x4 viewMatrix;
    QMatrix4x4 modelMatrix;
    bool showAxes = true;
    bool showBoundingBox = true;
    int pointSize = 1;
    float bbMin[3];
    float bbMax[3];
    QVector3D centre;
    bool firstFrame = true;
    bool repaintBackground = true;
    QColor background = Qt::gray;
    float zoom = 1.0f;
    float trasX = 0;
    float trasY = 0;
    float trasZ = 0;
    float extent = 0;
    MainWindow *mainWindow = nullptr;
    bool glPronto = false;
};
