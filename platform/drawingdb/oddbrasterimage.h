// Raster images: the image definition object (the file and its size in pixels) and
// the image entity that places it by an origin (lower-left corner) and the vectors of
// its bottom and left edges. A wipeout is an image entity without a definition.
#ifndef ODDBRASTERIMAGE_H
#define ODDBRASTERIMAGE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

class OdDbRasterImageDef : public OdDbObject
{
    ODDB_DB_CLASS(OdDbRasterImageDef)
public:
    OdDbRasterImageDef() = default;

    // The dictionary "ACAD_IMAGE_DICT" of the named objects dictionary, where image
    // definitions live; made when missing. imageDictionary gives null when it is.
    static OdDbObjectId createImageDictionary(OdDbDatabase* database);
    static OdDbObjectId imageDictionary(OdDbDatabase* database);

    // The file name as the drawing stores it (relative or absolute, any separator).
    OdString sourceFileName() const { return m_sourceFileName; }
    void setSourceFileName(const OdString& name) { m_sourceFileName = name; }
    OdString activeFileName() const { return m_sourceFileName; }
    // Width and height in pixels.
    OdGeVector2d size() const { return m_size; }
    void setSize(const OdGeVector2d& size) { m_size = size; }

private:
    OdDbRasterImageDef(const OdDbRasterImageDef& other) = default;

    OdString m_sourceFileName;
    OdGeVector2d m_size;
};
using OdDbRasterImageDefPtr = OdSmartPtr<OdDbRasterImageDef>;

class OdDbRasterImage : public OdDbEntity
{
    ODDB_DB_CLASS(OdDbRasterImage)
public:
    OdDbRasterImage() = default;

    // The image definition; null when the image has none.
    OdDbObjectId imageDefId() const { return m_imageDef; }
    void setImageDefId(const OdDbObjectId& definition) { m_imageDef = definition; }
    // Origin and the full bottom (u) and left (v) edges, world coordinates.
    void getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const;
    void setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v);
    // Width and height in pixels as the entity records them.
    OdGeVector2d imageSize() const { return m_imageSize; }
    void setImageSize(const OdGeVector2d& size) { m_imageSize = size; }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

protected:
    OdDbRasterImage(const OdDbRasterImage& other) = default;

private:
    OdDbObjectId m_imageDef;
    OdGePoint3d m_origin;
    OdGeVector3d m_u = OdGeVector3d::kXAxis;
    OdGeVector3d m_v = OdGeVector3d::kYAxis;
    OdGeVector2d m_imageSize;
};
using OdDbRasterImagePtr = OdSmartPtr<OdDbRasterImage>;

class OdDbWipeout : public OdDbRasterImage
{
    ODDB_DB_CLASS(OdDbWipeout)
public:
    OdDbWipeout() = default;

private:
    OdDbWipeout(const OdDbWipeout& other) = default;
};
using OdDbWipeoutPtr = OdSmartPtr<OdDbWipeout>;

#endif // ODDBRASTERIMAGE_H
