// A large R2000 DXF drawing written in memory for the benchmarks: `count` entities,
// lines, arcs, circles, lightweight polylines and texts in turn (hatches too, and
// `references` references to a small block, when asked), over several layers with
// their own colours and line types.
#ifndef DXFGENERATO_H
#define DXFGENERATO_H

#include <QByteArray>

// The references are part of `count`, not added to it: they take the first places and the other
// kinds fill the rest. `layers` must be at least 1, because the entities are spread over the
// layers with a remainder.
inline QByteArray dxfGenerato(int count, int layers = 8, bool hatches = false, int references = 0)
{
    QByteArray dxf;
    dxf.reserve(count * 120 + 4096);
    // DXF is a sequence of pairs, the group code on one line and its value on the next; everything
    // below is written through this.
    auto pair = [&](int code, const QByteArray& value) {
        dxf += QByteArray::number(code);
        dxf += '\n';
        dxf += value;
        dxf += '\n';
    };
    auto real = [&](int code, double value) { pair(code, QByteArray::number(value, 'f', 3)); };
    pair(0, "SECTION");
    pair(2, "HEADER");
    pair(9, "$ACADVER");
    pair(1, "AC1015");
    pair(0, "ENDSEC");
    pair(0, "SECTION");
    pair(2, "TABLES");
    pair(0, "TABLE");
    pair(2, "LTYPE");
    for (const char* name : {"CONTINUOUS", "DASHED"}) {
        pair(0, "LTYPE");
        pair(2, name);
        pair(70, "0");
    }
    pair(0, "ENDTAB");
    pair(0, "TABLE");
    pair(2, "LAYER");
    for (int i = 0; i < layers; ++i) {
        pair(0, "LAYER");
        pair(2, "Livello" + QByteArray::number(i));
        pair(70, "0");
        // Colours run from 1 to 7 and then repeat, so the eighth layer has the colour of the
        // first. The line types named next must be among those in the table above.
        pair(62, QByteArray::number(1 + i % 7));
        pair(6, i % 2 ? "DASHED" : "CONTINUOUS");
        // Line weights are in hundredths of a millimetre: 0.50 for the first layer and every third
        // one after it, 0.25 for the others.
        pair(370, i % 3 ? "25" : "50");
    }
    pair(0, "ENDTAB");
    pair(0, "ENDSEC");
    if (references > 0) {
        // A piece of furniture: a square with a circle inside.
        pair(0, "SECTION");
        pair(2, "BLOCKS");
        pair(0, "BLOCK");
        pair(8, "0");
        pair(2, "Arredo");
        pair(70, "0");
        real(10, 0);
        real(20, 0);
        // Each pass draws one side, ending where the next begins: (0,0) to (6,0), to (6,6), to
        // (0,6) and back to (0,0).
        for (int k = 0; k < 4; ++k) {
            pair(0, "LINE");
            pair(8, "0");
            real(10, k == 1 || k == 2 ? 6 : 0);
            real(20, k >= 2 ? 6 : 0);
            real(11, k == 0 || k == 1 ? 6 : 0);
            real(21, k == 1 || k == 2 ? 6 : 0);
        }
        pair(0, "CIRCLE");
        pair(8, "0");
        real(10, 3);
        real(20, 3);
        real(40, 2);
        pair(0, "ENDBLK");
        pair(8, "0");
        pair(0, "ENDSEC");
    }
    pair(0, "SECTION");
    pair(2, "ENTITIES");
    // Texts are the default case, reached by remainder 4; remainder 5, the hatch, exists only when
    // there are six kinds.
    const int kinds = hatches ? 6 : 5;
    for (int i = 0; i < count; ++i) {
        // Rows of 1,000 entities at a pitch of 10: entity 2345 starts at x 3450, y 20. The widest
        // line spans 8, so it ends before its neighbour starts.
        const double x = (i % 1000) * 10.0;
        const double y = (i / 1000) * 10.0;
        const QByteArray layer = "Livello" + QByteArray::number(i % layers);
        if (i < references) {
            pair(0, "INSERT");
            pair(8, layer);
            pair(2, "Arredo");
            real(10, x);
            real(20, y);
            // The angle goes through 0, 90, 180 and 270 degrees, so the references are not all
            // placed alike.
            real(50, (i % 4) * 90.0);
            continue;
        }
        switch (i % kinds) {
        case 0:
            pair(0, "LINE");
            pair(8, layer);
            real(10, x);
            real(20, y);
            real(11, x + 8);
            real(21, y + 5);
            break;
        case 1:
            pair(0, "ARC");
            pair(8, layer);
            // A colour of its own, which prevails over the one of the layer; the other kinds take
            // theirs from the layer.
            pair(62, "3");
            real(10, x);
            real(20, y);
            real(40, 4);
            real(50, 10);
            real(51, 170);
            break;
        case 2:
            pair(0, "CIRCLE");
            pair(8, layer);
            real(10, x);
            real(20, y);
            real(40, 3);
            break;
        case 3:
            pair(0, "LWPOLYLINE");
            pair(8, layer);
            // The declared number of vertices has to match the passes of the loop below. The flag
            // that follows closes the outline, so the first vertex is not repeated.
            pair(90, "4");
            pair(70, "1");
            for (int k = 0; k < 4; ++k) {
                real(10, x + (k == 1 || k == 2 ? 6 : 0));
                real(20, y + (k >= 2 ? 6 : 0));
            }
            break;
        case 5:
            pair(0, "HATCH");
            pair(8, layer);
            pair(2, "SOLID");
            pair(70, "1");
            pair(71, "0");
            pair(91, "1");
            // The boundary is one polyline path, without bulges and closed, whose four vertices
            // follow their count. The order of these pairs matters, since a reader uses the counts
            // to know how many values come next.
            pair(92, "2");
            pair(72, "0");
            pair(73, "1");
            pair(93, "4");
            for (int k = 0; k < 4; ++k) {
                real(10, x + (k == 1 || k == 2 ? 5 : 0));
                real(20, y + (k >= 2 ? 5 : 0));
            }
            pair(97, "0");
            pair(75, "0");
            pair(76, "1");
            pair(98, "0");
            break;
        default:
            pair(0, "TEXT");
            pair(8, layer);
            real(10, x);
            real(20, y);
            real(40, 2.5);
            pair(1, "Testo " + QByteArray::number(i));
            break;
        }
    }
    pair(0, "ENDSEC");
    pair(0, "EOF");
    return dxf;
}

#endif // DXFGENERATO_H
