/* The board-register library, linked by the applets (by ordinal on Windows,
 * see windows/orva_hw.def). */
#ifndef BOARDAPI_ORVA_HW_H
#define BOARDAPI_ORVA_HW_H

#include "boardapi/types.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32) && defined(ORVA_HW_BUILDING)
#define ORVA_HW_API /* exported by ordinal through windows/orva_hw.def */
#elif defined(_WIN32)
#define ORVA_HW_API __declspec(dllimport)
#elif defined(ORVA_HW_BUILDING)
#define ORVA_HW_API __attribute__((visibility("default")))
#else
#define ORVA_HW_API
#endif

/* 13: reads one register, zero-extended into *value. 0 or an error code. */
ORVA_HW_API int32_t BOARDAPI_CALL orva_hw_read_register(uint32_t board, uint32_t regId,
                                                        uint64_t* value);
/* 12: writes (high << 32 | low) into one register. 0 or an error code. */
ORVA_HW_API int32_t BOARDAPI_CALL orva_hw_write_register(uint32_t board, uint32_t regId,
                                                         uint32_t low, uint32_t high);

#ifdef __cplusplus
}
#endif

#endif
