/* The optional logging dispatcher, found as <installation>/bin/logvantir and
 * entered through its exported data symbol `logging_dispatcher_descriptor`. */
#ifndef BOARDAPI_LOGVANTIR_H
#define BOARDAPI_LOGVANTIR_H

#include "boardapi/types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LOGVANTIR_DESCRIPTOR_SYMBOL "logging_dispatcher_descriptor"
#define LOGVANTIR_LIBRARY_STEM "logvantir"

/* Filled by the dispatcher: the logger id and initial threshold of a name. */
typedef void(BOARDAPI_CALL* LvGetLogger)(const char* name, uint32_t* id, uint32_t* level);
/* Filled by the dispatcher: one message; the text is valid during the call only. */
typedef void(BOARDAPI_CALL* LvLog)(uint32_t id, uint32_t level, const char* text, int32_t a,
                                   int32_t b);
/* Given by the client: the dispatcher is going away. */
typedef void(BOARDAPI_CALL* LvGoneCallback)(void);
/* Given by the client: the threshold of logger `id` changed. */
typedef void(BOARDAPI_CALL* LvLevelChangedCallback)(uint32_t id, uint32_t level);

typedef struct LoggingDispatcherDescriptor {
    int32_t(BOARDAPI_CALL* registerClient)(void* client, LvGoneCallback gone,
                                           LvLevelChangedCallback levelChanged,
                                           LvGetLogger* getLoggerCell, LvLog* logCell);
    int32_t(BOARDAPI_CALL* unregisterClient)(void* client);
} LoggingDispatcherDescriptor;

#ifdef __cplusplus
}
#endif

#endif
