// The program's file-open dialog: Qt's own file dialog with a preview column beside the
// file list. Documents, floor files and library objects show the preview stored at their
// head, a PDF its first page, any other file itself when it is a picture. A button hands
// the choice over to the platform's own open dialog.
#ifndef PREVIEWFILEDIALOG_H
#define PREVIEWFILEDIALOG_H

#include <QFileDialog>

class QLabel;
class QPushButton;
class QSplitter;

class PreviewFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    PreviewFileDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                      int panelWidth = 150);

    // The width of the side bar and file list, which the caller keeps for the next dialog.
    int getSizePanel() const;
    // What the preview column shows now: a picture, or a message when it has none.
    QLabel* anteprima() const { return labelPreview; }

public Q_SLOTS:
    void OnCurrentChanged(const QString& path);
    // Opens the platform's dialog and selects its choice here; this dialog stays open.
    void systemPressed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSplitter* divisore() const;
    void dimensionaPannello();
    void mostra(const QImage& immagine, const QString& seNulla);

    QString m_caption;
    QString m_directory;
    QString m_filter;
    QLabel* labelPreview = nullptr;
    QPushButton* m_sistema = nullptr;
    int m_larghezzaPannello = 0;
    bool m_mostrato = false;
};

#endif // PREVIEWFILEDIALOG_H
