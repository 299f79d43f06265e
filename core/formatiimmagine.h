// The picture file choosers' pattern list: "*.bmp *.gif ... " for every format the image
// reader knows, each followed by a space, for the filters the choosers build around it.
#ifndef FORMATIIMMAGINE_H
#define FORMATIIMMAGINE_H

#include <QString>

namespace formatiImmagine {

QString modelliLeggibili();

}

#endif // FORMATIIMMAGINE_H
