/* The hardware-applet runtime, linked by the applets (by ordinal on Windows,
 * see windows/cfgrun.def). */
#ifndef BOARDAPI_CFGRUN_H
#define BOARDAPI_CFGRUN_H

#include "boardapi/types.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32) && defined(CFGRUN_BUILDING)
#define CFGRUN_API /* exported by ordinal through windows/cfgrun.def */
#elif defined(_WIN32)
#define CFGRUN_API __declspec(dllimport)
#elif defined(CFGRUN_BUILDING)
#define CFGRUN_API __attribute__((visibility("default")))
#else
#define CFGRUN_API
#endif

/* 143: opens an image held in memory; mode must be 1. 0 on failure. */
CFGRUN_API uint32_t BOARDAPI_CALL cfgrun_open_memory(const void* image, uint32_t size,
                                                     int32_t mode);
/* 37: opens a HAP file by bare name; magic 30097, mode 1. 0 on failure. */
CFGRUN_API uint32_t BOARDAPI_CALL cfgrun_open_file(const char* hapName, int32_t magic,
                                                   int32_t mode);
/* 38 */
CFGRUN_API int32_t BOARDAPI_CALL cfgrun_close(uint32_t hap);
/* 42: registers are numbered 1..n */
CFGRUN_API int32_t BOARDAPI_CALL cfgrun_register_count(uint32_t hap);
/* 43: the text is valid until the next call; copy it at once */
CFGRUN_API const char* BOARDAPI_CALL cfgrun_register_name(uint32_t hap, int32_t number);
/* 45 */
CFGRUN_API uint32_t BOARDAPI_CALL cfgrun_register_id(uint32_t hap, const char* name);
/* 46: width in bits */
CFGRUN_API int32_t BOARDAPI_CALL cfgrun_register_width(uint32_t hap, uint32_t id);
/* 49: nonzero when writable */
CFGRUN_API int32_t BOARDAPI_CALL cfgrun_register_access(uint32_t hap, uint32_t id);
/* 150: null when the design has no event of that index; valid until the next call */
CFGRUN_API const HapEventDescriptor* BOARDAPI_CALL cfgrun_event_descriptor(uint32_t hap,
                                                                           int32_t index);

#define CFGRUN_FILE_MAGIC 30097
#define CFGRUN_MODE 1

#ifdef __cplusplus
}
#endif

#endif
