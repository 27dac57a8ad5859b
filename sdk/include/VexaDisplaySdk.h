/*
 * VexaDisplaySdk.h: the C interface of the display SDK library (VEXADISPLAYSDKWRRAPER).
 *
 * The library finds USB display chips and the displays of the indirect-display driver,
 * reports each display with its resolutions through callbacks and takes pictures for them.
 *
 * Conventions
 * - Every function that returns an int returns VEXA_OK (0) on success or one of the
 *   negative VEXA_ERROR_* codes below; a failed USB transfer gives the libusb error code
 *   minus 1000 (so a value below -1000). Each function lists the codes it can return.
 * - Output parameters are written only on success, except where a function says otherwise.
 * - An internal failure (memory exhausted) is reported as VEXA_ERROR_STATE; no exception
 *   ever leaves the library.
 * - Records are plain little-endian structures owned by the caller; the library reads or
 *   fills them only during the call.
 * - A display is named by a 32-bit id. Ids in the range VEXA_VIRTUAL_DISPLAY_ID_BASE + 0..5
 *   name displays of the indirect-display driver; every other id is looked up among the
 *   USB displays.
 * - Callbacks run on library threads (see Wrraper_VexaDisplayRegisterCallback); they must
 *   return promptly and must not wait for a thread that calls into the library.
 * - Start and Stop must not run concurrently with each other; every other function may be
 *   called from any thread.
 */
#ifndef VEXA_DISPLAY_SDK_H
#define VEXA_DISPLAY_SDK_H

#include <stdint.h>

#if defined(VEXA_SDK_BUILDING)
#define VEXA_SDK_API __attribute__((visibility("default")))
#else
#define VEXA_SDK_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes. */
enum VexaResult {
    VEXA_OK = 0,
    /* SetVideoParam: no output timing fits the size; WriteFlash: negative length. */
    VEXA_ERROR_NO_FIT = -1,
    /* The library is not running (Start: it is already running). */
    VEXA_ERROR_NOT_RUNNING = -2,
    /* Start was given no StartConfig. */
    VEXA_ERROR_NO_CONFIG = -3,
    /* The display is not in the state that the operation needs. */
    VEXA_ERROR_STATE = -4,
    /* SendPicture to a USB display: the frame slot due is busy; the picture is dropped. */
    VEXA_ERROR_BUSY = -5,
    /* No display with this id. */
    VEXA_ERROR_NO_DISPLAY = -6,
    /* The screen processor is off, or the driver is not open. */
    VEXA_ERROR_NOT_AVAILABLE = -7,
    /* A required pointer is null, or a picture size is 0 or above 65535. */
    VEXA_ERROR_INVALID_ARGUMENT = -8,
    /* SendPicture to a virtual display: the driver request failed. */
    VEXA_ERROR_DRIVER = -9,
    /* Added to a libusb error code: VEXA_USB_ERROR_BASE + code. */
    VEXA_USB_ERROR_BASE = -1000
};

#define VEXA_VIRTUAL_DISPLAY_ID_BASE 0x76785500u
#define VEXA_MAX_TIMING_ENTRIES 16
#define VEXA_MAX_DISPLAY_MODES 20

/* One extra output timing. Only the low 8 bits of code and flags and the low 16 bits of
 * each value are used. values: horizontal total, vertical total, width, height, pixel
 * clock (10 kHz), refresh (1/100 Hz), h sync + back porch, v sync + back porch,
 * h sync width, v sync width. */
typedef struct TimingEntry {
    int32_t code;
    int32_t flags;
    int32_t values[10];
} TimingEntry;

/* Read by Start. mode: 0 normal, 1 EDID replace (edid is used), 2 append (entries join
 * every USB display's resolution list). Only the first appendCount entries are read;
 * appendCount is clamped to 0..16. */
typedef struct StartConfig {
    int32_t mode;
    uint8_t edid[128];
    int32_t appendCount;
    TimingEntry entries[VEXA_MAX_TIMING_ENTRIES];
} StartConfig;

typedef struct DisplayMode {
    int32_t width;
    int32_t height;
    int32_t refreshHz;
} DisplayMode;

typedef struct DeviceListEntry {
    uint32_t id;
    int32_t state;
} DeviceListEntry;

/* Filled by GetDeviceInfo. Only state is written when state is 0 or lower; productId,
 * usbGeneration, serial and flags when state is above 0; modeCount and modes when state is
 * above 1; width, height and refreshHz when state is above 2. The rest is left as it was. */
typedef struct DeviceInfo {
    int32_t state;
    int32_t productId;
    int32_t usbGeneration;
    char serial[32];
    int32_t flags;
    int32_t modeCount;
    int32_t width;
    int32_t height;
    int32_t refreshHz;
    DisplayMode modes[VEXA_MAX_DISPLAY_MODES];
} DeviceInfo;

/* pixels: width x height 32-bit pixels, rows packed, bytes blue, green, red, alpha. */
typedef struct PictureDesc {
    int32_t width;
    int32_t height;
    const uint8_t* pixels;
} PictureDesc;

/* modes is valid only during the call; count is at most 20. */
typedef void (*DisplayAddedCallback)(uint32_t id, const DisplayMode* modes, int count);
typedef void (*DisplayRemovedCallback)(uint32_t id);

/* Starts the library. logLevel (first Start of the process only): 0 writes level-1 lines,
 * 1 levels 1-2, 2 levels 1-4, any other value every line.
 * Returns VEXA_OK, VEXA_ERROR_NOT_RUNNING (already running), VEXA_ERROR_NO_CONFIG. */
VEXA_SDK_API int Wrraper_VexaDisplayStart(int logLevel, const StartConfig* config);

/* Stops the library; every announced display is removed through the removed callback on
 * the calling thread. Returns VEXA_OK, VEXA_ERROR_NOT_RUNNING. */
VEXA_SDK_API int Wrraper_VexaDisplayStop(void);

/* Stores both callbacks (either may be null); works in every state. Added callbacks of USB
 * displays run on the display's own thread, removals on the device-manager thread; virtual
 * displays on the device-manager thread; removals by Stop on the thread calling Stop. */
VEXA_SDK_API void Wrraper_VexaDisplayRegisterCallback(DisplayAddedCallback added,
                                                      DisplayRemovedCallback removed);

/* Writes the library version (four parts) into version; works in every state. A null
 * version writes nothing. */
VEXA_SDK_API void Wrraper_VexaDisplayGetSDKVersion(int version[4]);

/* Lists the displays: USB displays first, then (screen processor on and driver open)
 * virtual displays. Writes the number found to count, and copies the first
 * min(capacity, number) entries to entries. A negative capacity counts as 0; entries may
 * be null when capacity is 0.
 * Returns VEXA_OK, VEXA_ERROR_NOT_RUNNING, VEXA_ERROR_INVALID_ARGUMENT (null count, or null
 * entries with a capacity above 0). */
VEXA_SDK_API int Wrraper_VexaDisplayGetDeviceList(DeviceListEntry* entries, int capacity,
                                                  int* count);

/* Returns VEXA_OK, VEXA_ERROR_NOT_RUNNING, VEXA_ERROR_NO_DISPLAY,
 * VEXA_ERROR_INVALID_ARGUMENT (null info). */
VEXA_SDK_API int Wrraper_VexaDisplayGetDeviceInfo(uint32_t id, DeviceInfo* info);

/* Names the picture size (width, height) that the host will send to a USB display and
 * starts streaming. Returns VEXA_OK, VEXA_ERROR_NO_FIT, VEXA_ERROR_NOT_RUNNING,
 * VEXA_ERROR_STATE, VEXA_ERROR_NO_DISPLAY, VEXA_ERROR_INVALID_ARGUMENT (null size). */
VEXA_SDK_API int Wrraper_VexaDisplaySetVideoParam(uint32_t id, const int size[2]);

/* Sends one picture; never waits for the device. Returns VEXA_OK, VEXA_ERROR_NOT_RUNNING,
 * VEXA_ERROR_STATE, VEXA_ERROR_BUSY, VEXA_ERROR_NO_DISPLAY, VEXA_ERROR_DRIVER,
 * VEXA_ERROR_INVALID_ARGUMENT (null picture or pixels; width or height 0, negative or above
 * 65535). */
VEXA_SDK_API int Wrraper_VexaDisplaySendPicture(uint32_t id, const PictureDesc* picture,
                                                uint8_t flag);

/* Memory reads of a USB display (the device must have passed initialisation).
 * Return VEXA_OK, VEXA_ERROR_NOT_RUNNING, VEXA_ERROR_STATE, VEXA_ERROR_NO_DISPLAY,
 * VEXA_ERROR_INVALID_ARGUMENT (null buffer with a length above 0), or a USB code. */
VEXA_SDK_API int Wrraper_VexaDisplayReadXdata(uint32_t id, int address, int length, uint8_t* buffer);
VEXA_SDK_API int Wrraper_VexaDisplayReadFlash(uint32_t id, int address, int length, uint8_t* buffer);
VEXA_SDK_API int Wrraper_VexaDisplayReadEEPROM(uint32_t id, int address, int length, uint8_t* buffer);

/* Memory writes of a USB display. Return VEXA_OK, VEXA_ERROR_NOT_RUNNING,
 * VEXA_ERROR_NO_DISPLAY, VEXA_ERROR_INVALID_ARGUMENT (null data with a length above 0), or a
 * USB code; WriteFlash also VEXA_ERROR_NO_FIT for a negative length. */
VEXA_SDK_API int Wrraper_VexaDisplayWriteXdata(uint32_t id, int address, int length, const uint8_t* data);
VEXA_SDK_API int Wrraper_VexaDisplayWriteFlash(uint32_t id, int address, int length, const uint8_t* data);
VEXA_SDK_API int Wrraper_VexaDisplayWriteEEPROM(uint32_t id, int address, int length, const uint8_t* data);

/* Erases one flash sector of a USB display. Returns VEXA_OK, VEXA_ERROR_NOT_RUNNING,
 * VEXA_ERROR_NO_DISPLAY, or a USB code. */
VEXA_SDK_API int Wrraper_VexaDisplayFlashErase(uint32_t id, int sector);

/* Sets up the flash GPIO of a USB display. Returns VEXA_OK, VEXA_ERROR_NOT_RUNNING,
 * VEXA_ERROR_NO_DISPLAY, or the device's (USB) code. */
VEXA_SDK_API int Wrraper_VexaDisplayInitFlashGpio(uint32_t id);

/* Copies the display's 32-byte serial field to serial when its serial has 1 to 30
 * characters. Returns the serial length (1..30), 0 (no serial; serial untouched),
 * VEXA_ERROR_NOT_RUNNING, VEXA_ERROR_STATE, VEXA_ERROR_NO_DISPLAY,
 * VEXA_ERROR_INVALID_ARGUMENT (null serial). */
VEXA_SDK_API int Wrraper_VexaDisplayReadSN(uint32_t id, char serial[32]);

/* Pause or resume every USB display's thread (at the top of its loop). Virtual displays are
 * not touched. Return VEXA_OK, VEXA_ERROR_NOT_RUNNING. */
VEXA_SDK_API int Wrraper_VexaDisplayPause(void);
VEXA_SDK_API int Wrraper_VexaDisplayResume(void);

/* Turns the use of the indirect-display driver on (nonzero) or off; the device manager
 * opens or closes the driver in its next round. Returns VEXA_OK, VEXA_ERROR_NOT_RUNNING. */
VEXA_SDK_API int Wrraper_VexaDisplayEnableSDKScreenProcessor(uint8_t enable);

/* Writes 0 to capable, then 1 for a virtual display in use. Returns VEXA_OK,
 * VEXA_ERROR_NOT_RUNNING, VEXA_ERROR_NO_DISPLAY, VEXA_ERROR_NOT_AVAILABLE (screen processor
 * off), VEXA_ERROR_INVALID_ARGUMENT (null capable; nothing written). */
VEXA_SDK_API int Wrraper_VexaDisplayCheckDeviceScreenCapability(uint32_t id, uint8_t* capable);

/* Writes the driver version (four 16-bit parts, lowest first). Returns VEXA_OK,
 * VEXA_ERROR_NOT_RUNNING, VEXA_ERROR_NOT_AVAILABLE (driver not open),
 * VEXA_ERROR_INVALID_ARGUMENT (null version). */
VEXA_SDK_API int Wrraper_VexaDisplayGetDriverVersion(uint32_t version[4]);

#ifdef __cplusplus
}
#endif

#endif /* VEXA_DISPLAY_SDK_H */
