// The PNG of a file's preview, written for speed: no row filters, zlib's fastest level.
#ifndef ANTEPRIMAPNG_H
#define ANTEPRIMAPNG_H

class QImage;
class QIODevice;

namespace anteprimaPng {

// Writes `immagine` to `dove` as a PNG file (RGB, or RGBA when it has an alpha channel).
// False when the image cannot be converted or the device refuses a write.
//
// Qt's writer tries every row filter on every row and keeps the best: on a plan's
// preview that took a third of a small document's save, for a file no smaller.
bool scrivi(QIODevice& dove, const QImage& immagine);

} // namespace anteprimaPng

#endif // ANTEPRIMAPNG_H
