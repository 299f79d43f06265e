#pragma once
// The renderer interface the photorealistic render speaks: objects made by type name,
// typed parameters, commit, reference counts, shared and owned data arrays, progressive
// frames into an accumulating frame buffer. Served by our own path tracer on Embree 3.
//
// Every object is reference counted: a ospNew* call returns one reference owned by the
// caller; an object set as a parameter or held in an object data array is retained by its
// holder. Parameters take effect at the next ospCommit of the object. All calls are
// thread-safe as long as one object is not changed from two threads at once; only one
// device exists per process (ospInit makes it current, ospShutdown ends it).

#include <cstdint>

extern "C" {

enum OSPDataType : uint32_t {
    OSP_UNKNOWN = 0,
    // objects (held by reference)
    OSP_OBJECT = 100,
    OSP_CAMERA,
    OSP_DATA,
    OSP_FRAME_BUFFER,
    OSP_FUTURE,
    OSP_GEOMETRIC_MODEL,
    OSP_GEOMETRY,
    OSP_GROUP,
    OSP_IMAGE_OPERATION,
    OSP_INSTANCE,
    OSP_LIGHT,
    OSP_MATERIAL,
    OSP_RENDERER,
    OSP_TEXTURE,
    OSP_WORLD,
    OSP_DEVICE,
    // text (a null-terminated string, copied)
    OSP_STRING = 200,
    // values (copied)
    OSP_BOOL = 300,
    OSP_CHAR,
    OSP_UCHAR,
    OSP_VEC4UC,
    OSP_INT,
    OSP_UINT,
    OSP_VEC3UI,
    OSP_LONG,
    OSP_ULONG,
    OSP_FLOAT,
    OSP_VEC2F,
    OSP_VEC3F,
    OSP_VEC4F,
    OSP_DOUBLE,
    // an affine transform: the columns of its linear part, then the translation (12 floats)
    OSP_AFFINE3F,
};

enum OSPError : int32_t {
    OSP_NO_ERROR = 0,
    OSP_UNKNOWN_ERROR,
    OSP_INVALID_ARGUMENT,
    OSP_INVALID_OPERATION,
    OSP_OUT_OF_MEMORY,
    OSP_UNSUPPORTED_CPU,
    OSP_VERSION_MISMATCH,
};

enum OSPFrameBufferFormat : uint32_t {
    OSP_FB_NONE = 0,
    OSP_FB_RGBA8,   // 8 bits per channel, linear
    OSP_FB_SRGBA,   // 8 bits per channel, sRGB-encoded colour, linear alpha
    OSP_FB_RGBA32F, // 32-bit float per channel
};

// Frame-buffer channels, combined as bits.
enum OSPFrameBufferChannel : uint32_t {
    OSP_FB_COLOR = 1 << 0,
    OSP_FB_DEPTH = 1 << 1,
    OSP_FB_ACCUM = 1 << 2,
    OSP_FB_VARIANCE = 1 << 3,
    OSP_FB_NORMAL = 1 << 4,
    OSP_FB_ALBEDO = 1 << 5,
};

enum OSPSyncEvent : uint32_t {
    OSP_NONE_FINISHED = 0,
    OSP_WORLD_RENDERED,
    OSP_WORLD_COMMITTED,
    OSP_FRAME_FINISHED,
    OSP_TASK_FINISHED,
};

enum OSPDeviceProperty : uint32_t {
    OSP_DEVICE_VERSION = 0,
    OSP_DEVICE_VERSION_MAJOR,
    OSP_DEVICE_VERSION_MINOR,
    OSP_DEVICE_VERSION_PATCH,
    OSP_DEVICE_SO_VERSION,
};

enum OSPTextureFormat : uint32_t {
    OSP_TEXTURE_RGBA8 = 0, // 8-bit RGBA texels, linear
    OSP_TEXTURE_SRGBA,     // 8-bit RGBA texels, sRGB-encoded colour, linear alpha
    OSP_TEXTURE_RGBA32F,
    OSP_TEXTURE_RGB8,
    OSP_TEXTURE_SRGB,
    OSP_TEXTURE_RGB32F,
    OSP_TEXTURE_R8,
    OSP_TEXTURE_R32F,
};

enum OSPTextureFilter : uint32_t {
    OSP_TEXTURE_FILTER_BILINEAR = 0,
    OSP_TEXTURE_FILTER_NEAREST = 1,
};

// The light's "intensityQuantity": how "intensity" is meant.
enum OSPIntensityQuantity : uint32_t {
    OSP_INTENSITY_QUANTITY_RADIANCE = 0,
    OSP_INTENSITY_QUANTITY_IRRADIANCE = 1,
    OSP_INTENSITY_QUANTITY_INTENSITY = 2,
    OSP_INTENSITY_QUANTITY_POWER = 3,
    OSP_INTENSITY_QUANTITY_SCALE = 4,
};

struct OspOggetto; // opaque; defined by the implementation
typedef OspOggetto *OSPObject;
typedef OSPObject OSPDevice, OSPCamera, OSPData, OSPFrameBuffer, OSPFuture,
    OSPGeometricModel, OSPGeometry, OSPGroup, OSPImageOperation, OSPInstance, OSPLight,
    OSPMaterial, OSPRenderer, OSPTexture, OSPWorld;

typedef void (*OSPErrorCallback)(void *userData, OSPError error, const char *message);

// --- device ---------------------------------------------------------------------------
// Makes the device current. Arguments as on a command line: "--osp:load-modules=denoiser"
// is accepted (the noise filter is built in); unknown "--osp:" options are an error.
// Returns OSP_INVALID_OPERATION when a device is already current.
OSPError ospInit(int *argc, const char **argv);
OSPDevice ospGetCurrentDevice(); // null before ospInit / after ospShutdown
int64_t ospDeviceGetProperty(OSPDevice, OSPDeviceProperty);
void ospDeviceCommit(OSPDevice);
void ospDeviceRelease(OSPDevice);
void ospDeviceSetErrorCallback(OSPDevice, OSPErrorCallback, void *userData);
OSPError ospDeviceGetLastErrorCode(OSPDevice);
const char *ospDeviceGetLastErrorMsg(OSPDevice);
// Ends the device: waits for running frames. Objects still referenced stay valid until
// released, but no new object can be made until the next ospInit.
void ospShutdown();

// --- data arrays ----------------------------------------------------------------------
// Shared data wraps the caller's memory (not copied, must outlive the array); strides in
// bytes, 0 = packed. Owned data is allocated by the layer and filled with ospCopyData.
OSPData ospNewSharedData(const void *sharedData, OSPDataType, uint64_t numItems1,
                         int64_t byteStride1 = 0, uint64_t numItems2 = 1,
                         int64_t byteStride2 = 0, uint64_t numItems3 = 1,
                         int64_t byteStride3 = 0);
OSPData ospNewData(OSPDataType, uint64_t numItems1, uint64_t numItems2 = 1,
                   uint64_t numItems3 = 1);
void ospCopyData(OSPData source, OSPData destination, uint64_t destinationIndex1 = 0,
                 uint64_t destinationIndex2 = 0, uint64_t destinationIndex3 = 0);

// --- objects --------------------------------------------------------------------------
// Types: cameras "perspective", "orthographic"; geometry "mesh"; materials "obj",
// "metal", "glass", "thinGlass", "luminous" (others are an error: null returned);
// texture "texture2d"; lights "sphere", "distant", "spot", "ambient", "quad";
// renderers "pathtracer", "scivis", "ao"; image operations "tonemapper", "denoiser".
// An unknown type name reports OSP_INVALID_ARGUMENT and returns null.
OSPCamera ospNewCamera(const char *type);
OSPGeometry ospNewGeometry(const char *type);
OSPGeometricModel ospNewGeometricModel(OSPGeometry geometry = nullptr);
OSPMaterial ospNewMaterial(const char *materialType);
OSPTexture ospNewTexture(const char *type);
OSPLight ospNewLight(const char *type);
OSPGroup ospNewGroup();
OSPInstance ospNewInstance(OSPGroup group = nullptr);
OSPWorld ospNewWorld();
OSPRenderer ospNewRenderer(const char *type);
OSPImageOperation ospNewImageOperation(const char *type);
OSPFrameBuffer ospNewFrameBuffer(int sizeX, int sizeY,
                                 OSPFrameBufferFormat format = OSP_FB_SRGBA,
                                 uint32_t channels = OSP_FB_COLOR);

// `value` points to one item of `type` (for OSP_STRING: a const char*; for an object
// type: the handle). A type other than the one the object expects for that name is
// reported as an error and the parameter is ignored at commit.
void ospSetParam(OSPObject, const char *name, OSPDataType type, const void *value);
void ospRemoveParam(OSPObject, const char *name);
void ospCommit(OSPObject);
void ospRetain(OSPObject);
void ospRelease(OSPObject);

// --- frames ---------------------------------------------------------------------------
void ospResetAccumulation(OSPFrameBuffer);
// Starts one frame asynchronously; the future holds a reference to all four objects.
OSPFuture ospRenderFrame(OSPFrameBuffer, OSPRenderer, OSPCamera, OSPWorld);
int ospIsReady(OSPFuture, OSPSyncEvent = OSP_TASK_FINISHED);
void ospWait(OSPFuture, OSPSyncEvent = OSP_TASK_FINISHED);
void ospCancel(OSPFuture);
float ospGetProgress(OSPFuture);    // 0..1
float ospGetTaskDuration(OSPFuture); // seconds
// Maps one channel for reading: colour as the frame buffer's format (after the image
// operations), depth as float, normal/albedo as 3 floats. Null for a missing channel.
const void *ospMapFrameBuffer(OSPFrameBuffer, OSPFrameBufferChannel = OSP_FB_COLOR);
void ospUnmapFrameBuffer(const void *mapped, OSPFrameBuffer);
// Estimated relative error of the accumulated picture; infinity before two frames.
float ospGetVariance(OSPFrameBuffer);

} // extern "C"
