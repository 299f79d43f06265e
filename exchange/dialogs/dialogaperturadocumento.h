// The one-line wait box shown while a document opens or a walk-through video is made;
// the code doing the work writes its steps into it and keeps it painted.
#ifndef DIALOGAPERTURADOCUMENTO_H
#define DIALOGAPERTURADOCUMENTO_H

#include <QDialog>

class QLabel;

class DialogAperturaDocumento : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAperturaDocumento(QWidget* parent = nullptr);

    void setLabel(const QString& text);
    QString label() const;

private:
    QLabel* m_label;
};

#endif // DIALOGAPERTURADOCUMENTO_H
