// Small helpers of the editing commands that other parts of the program call: the
// folder of a file, the path of the link file beside the program, the point-cloud
// section switches and the display lines of a laid-out text.
#ifndef UTILITAEDITING_H
#define UTILITAEDITING_H

#include <QString>
#include <QStringList>

class MainWindow;
class QTextDocument;

// The absolute folder that holds `filePath` (a relative path counts from the current
// folder); the disk is not consulted.
QString getDirectoryFromFilePath(const QString& filePath);

// The link file beside the program ("linkUpdate.json"); it may not exist.
QString getConfigPath();

// Shows the point-cloud points above (`visS`) and/or below (`visD`) the section height of
// the current floor: stores both switches in the window and renders one 3D frame.
void showCloudPoints(MainWindow* win, bool visS, bool visD);

// The lines of `doc` as laid out, block by block, trailing spaces included; a block not
// laid out gives none, an empty laid-out paragraph one empty string; null gives none.
QStringList splitByLines(const QTextDocument* doc);

#endif // UTILITAEDITING_H
