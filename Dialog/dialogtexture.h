// The texture library: the picture files of the "textures" folder in the user's
// settings folder, shown as thumbnails. The user adds pictures (chooser or drop),
// deletes one, and picks one, or none, for a material. The folder is the library:
// there is no index of its own.
#ifndef DIALOGTEXTURE_H
#define DIALOGTEXTURE_H

#include <QDialog>
#include <QStringList>

class QAbstractButton;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QImage;
class MainWindow;

namespace Ui {
class DialogTexture;
}

class DialogTexture : public QDialog
{
    Q_OBJECT

public:
    // `parent` is the main window, whose side-bar folders the import chooser extends.
    explicit DialogTexture(QWidget* parent);
    ~DialogTexture() override;

    // After acceptance: the chosen file's full path, empty when no texture was chosen.
    QString imagePath() const;

    // The library folder in the user's settings folder.
    static QString cartellaLibreria();

    // Refills the list from the folder, newest first; the name label keeps its text.
    void aggiorna();

public Q_SLOTS:
    void on_listWidget_currentRowChanged(int currentRow);
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_importaButton_clicked();
    void on_cancellaButton_clicked();
    void on_pushButton_clicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The folder's picture files, newest first.
    QStringList fileLibreria() const;
    // Fills the list with a thumbnail `larghezza` pixels wide per readable file; an
    // unreadable one is skipped with a box titled `titoloErrore`.
    void riempi(int larghezza, const QString& titoloErrore);
    // Writes `immagine` into the library under the bare name of `nome` (never outside
    // the folder), in the format its suffix names; false, with a message, when it
    // could not be written.
    bool salvaNellaLibreria(const QImage& immagine, const QString& nome);

    Ui::DialogTexture* ui;
    QString imagesPath;
    QStringList m_filters;
    MainWindow* win;
};

#endif // DIALOGTEXTURE_H
