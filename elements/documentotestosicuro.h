// The text document behind every text of the plan. Texts arrive as HTML from documents,
// library objects and the clipboard, so the HTML must never make the program read a
// file or reach the network: images and style sheets it names are not fetched.
#ifndef DOCUMENTOTESTOSICURO_H
#define DOCUMENTOTESTOSICURO_H

#include <QSet>
#include <QTextDocument>
#include <QUrl>

#include "core/globaliunit.h"

class DocumentoTestoSicuro : public QTextDocument
{
    Q_OBJECT

public:
    explicit DocumentoTestoSicuro(QObject* parent = nullptr);

protected:
    // Resources the document already holds (addResource) are served before this is
    // asked; anything else is refused. An image gets an empty stand-in, because the text
    // layout falls back to loading the image's name as a file path when it gets nothing.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QSet<QUrl> m_rifiutate;
};

#endif // DOCUMENTOTESTOSICURO_H
