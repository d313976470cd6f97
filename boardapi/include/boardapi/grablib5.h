/* The board SDK library as seen from an applet instance: it is loaded at run
 * time by file name and entered through the function pointers below, looked up
 * by their export names. There are no prototypes on purpose: the applets export
 * functions of the same names with another first argument. */
#ifndef BOARDAPI_GRABLIB5_H
#define BOARDAPI_GRABLIB5_H

#include "boardapi/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The inner handle: opaque to the applet. */
typedef struct Grablib5Handle Grablib5Handle;

#ifdef _WIN32
#define GRABLIB5_FILE_NAME "grablib5.dll"
#else
#define GRABLIB5_FILE_NAME "grablib5.so"
#endif

typedef Grablib5Handle*(BOARDAPI_CALL* Fg_InitHandleSlaveAware_t)(const char* hapName,
                                                                  uint32_t board, uint32_t hap,
                                                                  uint32_t flags);
typedef Grablib5Handle*(BOARDAPI_CALL* Fg_InitHandle_t)(const char* hapName, uint32_t board,
                                                        uint32_t hap);
typedef int32_t(BOARDAPI_CALL* Fg_getLastErrorNumber_t)(Grablib5Handle* h);
typedef int32_t(BOARDAPI_CALL* Fg_getParameterIdByName_t)(Grablib5Handle* h, const char* name);
typedef int32_t(BOARDAPI_CALL* Fg_setParameterWithType_t)(Grablib5Handle* h, int32_t id,
                                                          const void* value, uint32_t dma,
                                                          int32_t type);
typedef int32_t(BOARDAPI_CALL* Fg_getParameterWithType_t)(Grablib5Handle* h, int32_t id,
                                                          void* value, uint32_t dma, int32_t type);
typedef int32_t(BOARDAPI_CALL* Fg_freeParameterStringWithType_t)(Grablib5Handle* h, int32_t id,
                                                                 char* text, uint32_t dma,
                                                                 int32_t type);
typedef const ParameterInfoNode*(BOARDAPI_CALL* Fg_getParameterInfo_t)(Grablib5Handle* h,
                                                                       int32_t port);
typedef int32_t(BOARDAPI_CALL* Fg_saveConfig_t)(Grablib5Handle* h, const char* path);
typedef int32_t(BOARDAPI_CALL* Fg_FreeGrabber_t)(Grablib5Handle* h);
typedef int32_t(BOARDAPI_CALL* Fg_getAppletId_t)(Grablib5Handle* h, int32_t a);
typedef int32_t(BOARDAPI_CALL* Fg_AcquireEx_t)(Grablib5Handle* h, int32_t dma, int32_t count,
                                               int32_t flags, int32_t mem);
typedef int32_t(BOARDAPI_CALL* Fg_stopAcquireEx_t)(Grablib5Handle* h, int32_t dma, int32_t mem,
                                                   int32_t flags);
typedef int32_t(BOARDAPI_CALL* Fg_getLastPicNumberEx_t)(Grablib5Handle* h, int32_t dma,
                                                        int32_t mem);
typedef int32_t(BOARDAPI_CALL* Fg_getLastPicNumberBlockingEx_t)(Grablib5Handle* h, int32_t pic,
                                                                int32_t dma, int32_t timeout,
                                                                int32_t mem);
typedef int32_t(BOARDAPI_CALL* Fg_getStatusEx_t)(Grablib5Handle* h, int32_t what, int32_t data,
                                                 int32_t dma, int32_t mem);
/* Entries that are looked up but never called by the applets. */
typedef int32_t(BOARDAPI_CALL* Grablib5Unused_t)(void);

/* SDK-level parameter ids that the SDK library answers itself. */
enum {
    PX5_FG_TIMEOUT = 600,
    PX5_FG_APC_STOP_TIMEOUT = 601,
    PX5_FG_CAMSTATUS_EXTENDED = 2050,
    PX5_FG_NR_OF_DMAS = 3050,
    PX5_FG_NR_OF_CAMS = 3060,
    PX5_FG_NR_OF_PROCESSES = 3070,
    PX5_FG_DMA_PORT = 3080,
    PX5_FG_CAM_PORT = 3090,
    PX5_FG_TRANSFER_LEN = 5210,
    PX5_FG_DMASTATUS = 24092
};

#ifdef __cplusplus
}
#endif

#endif
