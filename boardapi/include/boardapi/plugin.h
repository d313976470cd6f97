/* The 32 functions that every applet plug-in exports to the board SDK library.
 * All per-instance exports take the SDK library's per-board record first; only
 * its first word belongs to the applet (it holds the instance). */
#ifndef BOARDAPI_PLUGIN_H
#define BOARDAPI_PLUGIN_H

#include "boardapi/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The SDK library passes its per-board record as the first argument of every per-instance export.
   The applet reads only this first word to find its instance, so instance has to stay the first
   member. */
typedef struct AppletBoardRecord {
    void* instance; /* written by the SDK library after Std_entry, cleared by Fg_FreeGrabber */
} AppletBoardRecord;

/* Opaque to the caller: a PlFg_AllocShading_t export returns it, and the shading setters and
   PlFg_FreeShading_t take it back. */
typedef void* ShadingHandle;

/* Creates an applet instance for board and returns it as a pointer, with a status through the
   error out-parameter. The SDK library then stores the result in AppletBoardRecord::instance. */
typedef void*(BOARDAPI_CALL* Std_entry_t)(uint32_t board, int32_t* error, uint32_t flags);
/* Takes no board record, so it does not depend on an instance. It answers through the value and
   text out-parameters. */
typedef int32_t(BOARDAPI_CALL* Info_t)(int32_t type, uint32_t index, int32_t arg, int32_t* value,
                                       const char** text);

/* Same shape as grablib5.h's Fg_setParameterWithType_t except for the first argument, which is why
   grablib5.h declares pointer types instead of prototypes. type is one of the PX5_TYPE_ codes from
   types.h. */
typedef int32_t(BOARDAPI_CALL* PlFg_setParameterWithType_t)(AppletBoardRecord* r, int32_t id,
                                                            const void* value, uint32_t dma,
                                                            int32_t type);
typedef int32_t(BOARDAPI_CALL* PlFg_getParameterWithType_t)(AppletBoardRecord* r, int32_t id,
                                                            void* value, uint32_t dma,
                                                            int32_t type);
/* The release for type code 22: text is a pointer that a typed get with PX5_TYPE_CHAR_PTR_PTR
   handed out. */
typedef int32_t(BOARDAPI_CALL* PlFg_freeParameterStringWithType_t)(AppletBoardRecord* r, int32_t id,
                                                                   char* text, uint32_t dma,
                                                                   int32_t type);
typedef int32_t(BOARDAPI_CALL* PlFg_getNrOfParameter_t)(AppletBoardRecord* r);
typedef const char*(BOARDAPI_CALL* PlFg_getParameterName_t)(AppletBoardRecord* r, int32_t index);
/* Maps an index to the id taken by the typed set and get. The next type maps a name to that same
   id. */
typedef int32_t(BOARDAPI_CALL* PlFg_getParameterId_t)(AppletBoardRecord* r, int32_t index);
typedef int32_t(BOARDAPI_CALL* PlFg_getParameterIdByName_t)(AppletBoardRecord* r, const char* name);
typedef int32_t(BOARDAPI_CALL* PlFg_saveConfig_t)(AppletBoardRecord* r, const char* path);
typedef int32_t(BOARDAPI_CALL* PlFg_loadConfig_t)(AppletBoardRecord* r, const char* path);
typedef int32_t(BOARDAPI_CALL* PlFg_getParameterInfoXML_t)(AppletBoardRecord* r, int32_t port,
                                                           char* buffer, uint32_t* length);
/* Pairs with the next type: a name maps to a 64-bit event mask, and a mask maps back to a name. */
typedef uint64_t(BOARDAPI_CALL* PlFg_getEventMask_t)(AppletBoardRecord* r, const char* name);
typedef const char*(BOARDAPI_CALL* PlFg_getEventName_t)(AppletBoardRecord* r, uint64_t mask);

typedef ShadingHandle(BOARDAPI_CALL* PlFg_AllocShading_t)(AppletBoardRecord* r, int32_t a,
                                                          int32_t b);
typedef int32_t(BOARDAPI_CALL* PlFg_FreeShading_t)(AppletBoardRecord* r, ShadingHandle s);
typedef int32_t(BOARDAPI_CALL* PlShad_SetValueLine_t)(AppletBoardRecord* r, ShadingHandle s,
                                                      int32_t a, int32_t b, float v);
typedef int32_t(BOARDAPI_CALL* PlShad_SetFixedPatternNoiseLine_t)(AppletBoardRecord* r,
                                                                  ShadingHandle s, int32_t a,
                                                                  int32_t b, int32_t c);
typedef int32_t(BOARDAPI_CALL* PlShad_Handle_t)(AppletBoardRecord* r, ShadingHandle s);
typedef int32_t(BOARDAPI_CALL* PlShad_WriteActLine_t)(AppletBoardRecord* r, ShadingHandle s,
                                                      int32_t a);

/* From here to PlFg_getStatusEx_t, each type takes the same number of integer arguments after the
   record as its grablib5.h counterpart takes after the handle. */
typedef int32_t(BOARDAPI_CALL* PlFg_getAppletId_t)(AppletBoardRecord* r, int32_t a);
typedef int32_t(BOARDAPI_CALL* PlFg_AcquireEx_t)(AppletBoardRecord* r, int32_t a, int32_t b,
                                                 int32_t c, int32_t d);
typedef int32_t(BOARDAPI_CALL* PlFg_stopAcquireEx_t)(AppletBoardRecord* r, int32_t a, int32_t b,
                                                     int32_t c);
typedef int32_t(BOARDAPI_CALL* PlFg_getLastPicNumberEx_t)(AppletBoardRecord* r, int32_t a,
                                                          int32_t b);
typedef int32_t(BOARDAPI_CALL* PlFg_getLastPicNumberBlockingEx_t)(AppletBoardRecord* r, int32_t a,
                                                                  int32_t b, int32_t c, int32_t d);
typedef int32_t(BOARDAPI_CALL* PlFg_getStatusEx_t)(AppletBoardRecord* r, int32_t a, int32_t b,
                                                   int32_t c, int32_t d);

/* Per the record's comment, this call clears instance, so afterwards the record no longer holds
   this instance. */
typedef int32_t(BOARDAPI_CALL* PlFg_FreeGrabber_t)(AppletBoardRecord* r);
typedef int32_t(BOARDAPI_CALL* PlFg_getLastErrorNumber_t)(AppletBoardRecord* r);
/* Returns the root record of port's description tree. Per types.h, the tree that made the records
   owns them and their texts. */
typedef const ParameterInfoNode*(BOARDAPI_CALL* PlFg_getParameterInfo_t)(AppletBoardRecord* r,
                                                                         int32_t port);

/* X-macro of the export names, for loaders and checks. */
/* clang-format off */
#define PX5_PLUGIN_EXPORTS(X)                                                                   \
    X(Std_entry) X(Info) X(Fg_setParameterWithType) X(Fg_getParameterWithType)                \
    X(Fg_freeParameterStringWithType) X(Fg_getNrOfParameter) X(Fg_getParameterName)          \
    X(Fg_getParameterId) X(Fg_getParameterIdByName) X(Fg_saveConfig) X(Fg_loadConfig)         \
    X(Fg_getParameterInfoXML) X(Fg_getEventMask) X(Fg_getEventName) X(Fg_AllocShading)       \
    X(Fg_FreeShading) X(Shad_SetSubValueLine) X(Shad_SetMultValueLine)                        \
    X(Shad_SetFixedPatternNoiseLine) X(Shad_GetMaxLine) X(Shad_GetAccess) X(Shad_FreeAccess) \
    X(Shad_WriteActLine) X(Fg_getAppletId) X(Fg_AcquireEx) X(Fg_stopAcquireEx)               \
    X(Fg_getLastPicNumberEx) X(Fg_getLastPicNumberBlockingEx) X(Fg_getStatusEx)              \
    X(Fg_FreeGrabber) X(Fg_getLastErrorNumber) X(Fg_getParameterInfo)
/* clang-format on */

#ifdef __cplusplus
}
#endif

#endif
