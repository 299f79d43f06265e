/*
 * Sorts DXF group codes into kinds of value and manages chains of reference-counted buffers. Each
 * buffer holds the next one through its link, so dropping the last reference to the head frees the
 * chain up to the first buffer that someone else still holds. Nothing here checks a buffer's value
 * against its group code.
 */
#include "platform/drawingdb/odresbuf.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbdatabase.h"

OdDxfCode::Type OdDxfCode::_getType(int code)
{
    if (code < 0)
        return Unknown;
    // The first match wins, so single codes are tested before the ranges that contain them: 1005
    // answers Handle further down, although the later String range 1000 to 1009 covers it too.
    if (code == 2 || code == 3 || (code >= 1001 && code <= 1003 && code != 1002))
        return Name;
    if (code == 8)
        return LayerName;
    if (code == 5 || code == 105 || code == 1005)
        return Handle;
    if (code <= 9 || code == 100 || code == 102 || code == 999 || (code >= 300 && code <= 309)
        || (code >= 410 && code <= 419) || (code >= 430 && code <= 439) || (code >= 470 && code <= 479)
        || (code >= 1000 && code <= 1009))
        return String;
    if ((code >= 10 && code <= 18) || (code >= 110 && code <= 112) || (code >= 1010 && code <= 1013))
        return Point;
    if ((code >= 50 && code <= 58) || code == 1052)
        return Angle;
    if ((code >= 19 && code <= 49) || (code >= 59 && code <= 59) || (code >= 140 && code <= 149)
        || (code >= 210 && code <= 239) || (code >= 460 && code <= 469) || (code >= 1014 && code <= 1059))
        return Double;
    if (code >= 290 && code <= 299)
        return Bool;
    if (code >= 280 && code <= 289)
        return Integer8;
    if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 279)
        || (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || code == 1060 || code == 1070)
        return Integer16;
    if ((code >= 90 && code <= 99) || (code >= 420 && code <= 429) || (code >= 440 && code <= 459)
        || code == 1071)
        return Integer32;
    if (code >= 160 && code <= 169)
        return Integer64;
    if (code == 310 || code == 1004)
        return BinaryChunk;
    if (code >= 320 && code <= 329)
        return Handle;
    if (code >= 330 && code <= 339)
        return SoftPointerId;
    if ((code >= 340 && code <= 349) || (code >= 390 && code <= 399))
        return HardPointerId;
    if (code >= 350 && code <= 359)
        return SoftOwnershipId;
    if (code >= 360 && code <= 369)
        return HardOwnershipId;
    return Unknown;
}

OdResBufPtr OdResBuf::newRb(int restype)
{
    OdResBufPtr buffer(new OdResBuf());
    buffer->m_restype = restype;
    return buffer;
}

void OdResBuf::release()
{
    if (--m_refs > 0)
        return;
    // A chain may be long: free it one buffer at a time instead of recursing along it.
    OdResBuf* next = m_next.detach();
    delete this;
    // The detached link still carries the chain's reference, which is dropped here by hand. With
    // A, B and C linked and C also held elsewhere, A and B are deleted while C goes from 2 to 1
    // and stays with its tail.
    while (next && --next->m_refs <= 0) {
        OdResBuf* following = next->m_next.detach();
        delete next;
        next = following;
    }
}

OdResBufPtr OdResBuf::setNext(OdResBuf* next)
{
    // Takes its own reference first, or the assignment could free the old tail before it is
    // returned.
    OdResBufPtr previous = m_next;
    m_next = next;
    return previous;
}

OdResBuf* OdResBuf::last()
{
    OdResBuf* buffer = this;
    // Needs a chain that ends in null; a loop would never finish.
    while (buffer->m_next)
        buffer = buffer->m_next.get();
    return buffer;
}

OdResBufPtr OdResBuf::copyOne() const
{
    OdResBufPtr copy = newRb(m_restype);
    copy->m_string = m_string;
    copy->m_integer = m_integer;
    copy->m_double = m_double;
    copy->m_point = m_point;
    copy->m_handle = m_handle;
    copy->m_binary = m_binary;
    return copy;
}

OdDbObjectId OdResBuf::getObjectId(OdDbDatabase* database) const
{
    return database && !m_handle.isNull() ? database->getOdDbObjectId(m_handle) : OdDbObjectId();
}
