#!/usr/bin/python3
# Reads a DXF file with ezdxf and prints what the tests check as one JSON object:
# version, audit result, layers, line types, the header variables named after the
# file, the summary comments and every model-space entity with its geometry.
import json
import sys

import ezdxf
from ezdxf import comments as dxfcomments


def vec(v):
    return [float(c) for c in v]


def commenti(doc, path):
    # R2000 keeps them in the DWGPROPS xrecord; R12 only in the comment lines.
    try:
        props = doc.rootdict.get("DWGPROPS")
        if props is not None and props.dxftype() == "XRECORD":
            for code, value in props.tags:
                if code == 6:
                    return value
    except Exception:
        pass
    # The comment lines come as tags: their values are the text.
    righe = [c.value if hasattr(c, "value") else str(c) for c in dxfcomments.from_file(path)]
    return "\n".join(righe)


def geometria(e):
    t = e.dxftype()
    g = {}
    if t == "LINE":
        g = {"start": vec(e.dxf.start), "end": vec(e.dxf.end)}
    elif t == "POINT":
        g = {"location": vec(e.dxf.location)}
    elif t == "CIRCLE":
        g = {"center": vec(e.dxf.center), "radius": e.dxf.radius}
    elif t == "ARC":
        g = {"center": vec(e.dxf.center), "radius": e.dxf.radius,
             "start_angle": e.dxf.start_angle, "end_angle": e.dxf.end_angle}
    elif t == "LWPOLYLINE":
        g = {"points": [list(p) for p in e.get_points("xyseb")], "closed": e.closed,
             "elevation": e.dxf.elevation}
    elif t == "POLYLINE":
        g = {"mode": e.get_mode(), "closed": e.is_closed,
             "vertices": [vec(v.dxf.location) for v in e.vertices if not v.is_face_record]}
        if e.is_poly_face_mesh:
            g["faces"] = [[v.dxf.get(k, 0) for k in ("vtx0", "vtx1", "vtx2", "vtx3")]
                          for v in e.vertices if v.is_face_record]
        if e.is_polygon_mesh:
            g["m_count"] = e.dxf.m_count
            g["n_count"] = e.dxf.n_count
    elif t in ("3DFACE", "SOLID", "TRACE"):
        g = {"vertices": [vec(e.dxf.get(k)) for k in ("vtx0", "vtx1", "vtx2", "vtx3")]}
        if t == "3DFACE":
            g["invisible_edges"] = e.dxf.get("invisible", 0)
    elif t == "TEXT":
        g = {"text": e.dxf.text, "insert": vec(e.dxf.insert), "height": e.dxf.height,
             "rotation": e.dxf.rotation, "style": e.dxf.style,
             "halign": e.dxf.halign, "valign": e.dxf.valign, "align_point": vec(e.dxf.get("align_point", (0, 0, 0)))}
    elif t == "MTEXT":
        g = {"text": e.text, "plain_text": e.plain_text(), "insert": vec(e.dxf.insert),
             "char_height": e.dxf.char_height, "rotation": e.get_rotation(),
             "attachment_point": e.dxf.attachment_point, "style": e.dxf.style,
             "width": e.dxf.get("width", 0.0)}
    elif t == "HATCH":
        percorsi = []
        for p in e.paths:
            if p.type == ezdxf.entities.BoundaryPathType.POLYLINE:
                percorsi.append({"flags": p.path_type_flags, "closed": p.is_closed,
                                 "vertices": [list(v) for v in p.vertices]})
            else:
                percorsi.append({"flags": p.path_type_flags, "edges": len(p.edges)})
        g = {"pattern_name": e.dxf.pattern_name, "solid_fill": e.dxf.solid_fill,
             "hatch_style": e.dxf.hatch_style, "paths": percorsi}
    elif t == "IMAGE":
        g = {"insert": vec(e.dxf.insert), "u_pixel": vec(e.dxf.u_pixel), "v_pixel": vec(e.dxf.v_pixel),
             "image_size": vec(e.dxf.image_size)}
        definizione = e.image_def
        if definizione is not None:
            g["filename"] = definizione.dxf.filename
            g["def_size"] = vec(definizione.dxf.image_size)
            # The image's reactor object, and whether the definition lists it.
            reattore = e.doc.entitydb.get(e.dxf.get("image_def_reactor_handle", ""))
            g["reactors"] = 1 if reattore is not None and reattore.dxf.handle in definizione.get_reactors() else 0
    elif t == "INSERT":
        g = {"name": e.dxf.name, "insert": vec(e.dxf.insert)}
    return g


def tipolinea(lt):
    tags = lt.pattern_tags.tags
    lunghezza = tags.get_first_value(40, 0.0) if tags.has_tag(40) else 0.0
    return {"name": lt.dxf.name, "description": lt.dxf.get("description", ""),
            "length": float(lunghezza), "pattern": [float(t.value) for t in tags if t.code == 49]}


def valore(v):
    if isinstance(v, (int, float, str, bool)) or v is None:
        return v
    try:
        return vec(v)
    except Exception:
        return str(v)


def main():
    path = sys.argv[1]
    variabili = sys.argv[2:]
    out = {}
    try:
        doc = ezdxf.readfile(path)
    except Exception as err:
        print(json.dumps({"read_error": "%s: %s" % (type(err).__name__, err)}))
        return
    auditor = doc.audit()
    out["dxfversion"] = doc.dxfversion
    out["audit_errors"] = len(auditor.errors)
    out["audit_messages"] = [str(m.message) for m in auditor.errors]
    out["audit_fixes"] = len(auditor.fixes)
    out["fix_messages"] = [str(m.message) for m in auditor.fixes]
    out["layers"] = [{"name": l.dxf.name, "color": abs(l.dxf.color), "linetype": l.dxf.linetype,
                      "off": l.is_off()} for l in doc.layers]
    out["linetypes"] = [tipolinea(lt) for lt in doc.linetypes]
    out["header"] = {n: valore(doc.header.get(n)) for n in variabili}
    out["comments"] = commenti(doc, path)
    entita = []
    for e in doc.modelspace():
        d = {"dxftype": e.dxftype(), "handle": e.dxf.get("handle", ""), "layer": e.dxf.get("layer", "0"),
             "color": e.dxf.get("color", 256), "true_color": e.dxf.get("true_color", -1),
             "lineweight": e.dxf.get("lineweight", -1), "linetype": e.dxf.get("linetype", "BYLAYER")}
        try:
            d.update(geometria(e))
        except Exception as err:
            d["geometry_error"] = "%s: %s" % (type(err).__name__, err)
        entita.append(d)
    out["entities"] = entita
    print(json.dumps(out))


main()
