#include "document/anteprimapng.h"

#include <QIODevice>
#include <QImage>

#include <png.h>

#include <csetjmp>

namespace anteprimaPng {
namespace {

constexpr int kLivelloZlib = 1;

struct Uscita {
    QIODevice* dove = nullptr;
    bool rifiutata = false;
};

void scriviDati(png_structp png, png_bytep dati, png_size_t quanti)
{
    auto* uscita = static_cast<Uscita*>(png_get_io_ptr(png));
    if (uscita->dove->write(reinterpret_cast<const char*>(dati), qint64(quanti)) != qint64(quanti)) {
        uscita->rifiutata = true;
        png_error(png, "write refused");
    }
}

void nessunoSvuotamento(png_structp) {}

// The library's own handlers print to the terminal; a failure is the caller's to report.
void errore(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void avviso(png_structp, png_const_charp) {}

// Between setjmp and a failure's longjmp only plain data lives: the rows are made before.
bool scriviRighe(png_structp png, png_infop info, const QImage& righe, int tipoColore)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, png_uint_32(righe.width()), png_uint_32(righe.height()), 8, tipoColore,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, kLivelloZlib);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < righe.height(); ++y)
        png_write_row(png, righe.constScanLine(y));
    png_write_end(png, info);
    return true;
}

} // namespace

bool scrivi(QIODevice& dove, const QImage& immagine)
{
    const bool alfa = immagine.hasAlphaChannel();
    // The byte orders PNG stores: R, G, B (and A, not premultiplied).
    const QImage righe = immagine.convertToFormat(alfa ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (righe.isNull())
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, errore, avviso);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    Uscita uscita{&dove, false};
    bool scritto = false;
    if (info) {
        png_set_write_fn(png, &uscita, scriviDati, nessunoSvuotamento);
        scritto = scriviRighe(png, info, righe, alfa ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return scritto && !uscita.rifiutata;
}

} // namespace anteprimaPng
