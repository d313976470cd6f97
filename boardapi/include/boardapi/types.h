/* Records and value codes shared by the applets, the board SDK library and
 * the hardware-applet runtime. Plain C with fixed-width integers: the layout of
 * every record here is part of the binary interface between these libraries. */
#ifndef BOARDAPI_TYPES_H
#define BOARDAPI_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#define BOARDAPI_CALL __cdecl
#else
#define BOARDAPI_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Value type codes of typed set and get, passed to the SDK library unchanged. */
enum {
    PX5_TYPE_INT = 1,               /* signed 32-bit integer */
    PX5_TYPE_UINT = 2,              /* unsigned 32-bit integer */
    PX5_TYPE_INT64 = 3,             /* signed 64-bit integer */
    PX5_TYPE_UINT64 = 4,            /* unsigned 64-bit integer */
    PX5_TYPE_DOUBLE = 5,            /* IEEE double */
    PX5_TYPE_CHAR_PTR = 6,          /* text into the caller's buffer */
    PX5_TYPE_CHAR_PTR_PTR = 22,     /* text allocated by the callee, given back by a release */
    PX5_TYPE_ARRAY_RUN = 0x1000,    /* ParameterArrayAccess */
    PX5_TYPE_ARRAY_ELEMENT = 0x1002 /* ParameterArrayElement */
};

/* A run of consecutive array entries (type code 0x1000). */
typedef struct ParameterArrayAccess {
    int32_t elementType; /* 1, 2: signed, unsigned 32-bit entries; 3, 4: 64-bit; 5: double */
    uint32_t start;
    uint32_t count;
    void* values;
} ParameterArrayAccess;

/* One array entry (type code 0x1002). */
typedef struct ParameterArrayElement {
    uint32_t value;
    uint32_t index;
} ParameterArrayElement;

/* Kind codes of a description record. */
enum {
    PX5_KIND_CATEGORY = 0,
    PX5_KIND_INTEGER = 1,
    PX5_KIND_ENUMERATION = 3,
    PX5_KIND_STRING = 5,
    PX5_KIND_DOUBLE = 6,
    PX5_KIND_INTEGER_ARRAY = 7,
    PX5_KIND_DOUBLE_ARRAY = 8,
    PX5_KIND_INTEGER64 = 9,
    PX5_KIND_SIGNED_INTEGER = 11,
    PX5_KIND_INTEGER64_MIRRORED = 12,
    PX5_KIND_INTEGER_ARRAY_2 = 13
};

struct ParameterInfoNode;

typedef struct ParameterInfoCategoryArea {
    int32_t childCount;
    struct ParameterInfoNode** children;
    int32_t nextChildIndex;
} ParameterInfoCategoryArea;

typedef struct ParameterInfoIntegerArea { /* kinds 1 and 11 */
    int32_t min;
    int32_t max;
    int32_t inc;
} ParameterInfoIntegerArea;

typedef struct ParameterInfoEnumerationArea {
    int32_t entryCount;
    char** entryLabels;
    int32_t* entryValues;
    int32_t reserved[2];
    char** entrySymbolicNames; /* an element is null where an entry has no symbolic name */
} ParameterInfoEnumerationArea;

typedef struct ParameterInfoStringArea {
    int32_t zero;
    char* fileFilter;
} ParameterInfoStringArea;

typedef struct ParameterInfoDoubleArea {
    double min;
    double max;
    double inc;
} ParameterInfoDoubleArea;

typedef struct ParameterInfoIntegerArrayArea { /* kinds 7 and 13 */
    int32_t min;
    int32_t max;
    uint64_t elementCount;
    int32_t value; /* set to min when the record is made */
} ParameterInfoIntegerArrayArea;

typedef struct ParameterInfoDoubleArrayArea {
    double min;
    double max;
    uint64_t elementCount;
    double value; /* set to min when the record is made */
} ParameterInfoDoubleArrayArea;

typedef struct ParameterInfoInteger64Area { /* kinds 9 and 12 */
    int64_t min;
    int64_t max;
    int64_t inc;
} ParameterInfoInteger64Area;

/* One record of a port's parameter-description tree. Texts are NUL-terminated
 * 8-bit strings owned by the tree that made the record. */
typedef struct ParameterInfoNode {
    int32_t kind;
    int32_t indexInParent;
    char* label;
    char* name;
    int32_t access; /* bit 0 readable, bit 1 writable */
    int32_t flags;
    int32_t exported;
    int32_t sdkId;
    union {
        ParameterInfoCategoryArea category;
        ParameterInfoIntegerArea integer;
        ParameterInfoEnumerationArea enumeration;
        ParameterInfoStringArea string;
        ParameterInfoDoubleArea real;
        ParameterInfoIntegerArrayArea integerArray;
        ParameterInfoDoubleArrayArea doubleArray;
        ParameterInfoInteger64Area integer64;
    } u;
    struct ParameterInfoNode* next;
    struct ParameterInfoNode* prev;
    int32_t depth;
    char* parentName;
    char* unit;
    int32_t port;
} ParameterInfoNode;

/* What the hardware-applet runtime reports for design event `index`. The name
 * is the descriptor's second word and the kind its fourth. */
typedef struct HapEventDescriptor {
    uint32_t index;
    const char* name;
    uint32_t process;
    int32_t kind; /* 1: offered under its own name */
} HapEventDescriptor;

#if INTPTR_MAX == INT32_MAX
/* The 32-bit build reproduces the board SDK's byte layout exactly. */
#ifdef __cplusplus
#define BOARDAPI_STATIC_ASSERT static_assert
#else
#define BOARDAPI_STATIC_ASSERT _Static_assert
#endif
BOARDAPI_STATIC_ASSERT(sizeof(ParameterInfoNode) == 88, "node size");
BOARDAPI_STATIC_ASSERT(offsetof(ParameterInfoNode, sdkId) == 28, "sdkId");
BOARDAPI_STATIC_ASSERT(offsetof(ParameterInfoNode, u) == 32, "kind area");
BOARDAPI_STATIC_ASSERT(offsetof(ParameterInfoNode, u.enumeration.entrySymbolicNames) == 52,
                       "symbolic names");
BOARDAPI_STATIC_ASSERT(offsetof(ParameterInfoNode, u.integerArray.value) == 48, "array value");
BOARDAPI_STATIC_ASSERT(offsetof(ParameterInfoNode, next) == 64, "next");
BOARDAPI_STATIC_ASSERT(offsetof(ParameterInfoNode, port) == 84, "port");
BOARDAPI_STATIC_ASSERT(sizeof(ParameterArrayAccess) == 16, "array run");
BOARDAPI_STATIC_ASSERT(sizeof(ParameterArrayElement) == 8, "array element");
BOARDAPI_STATIC_ASSERT(offsetof(HapEventDescriptor, name) == 4, "event name");
BOARDAPI_STATIC_ASSERT(offsetof(HapEventDescriptor, kind) == 12, "event kind");
#undef BOARDAPI_STATIC_ASSERT
#endif

#ifdef __cplusplus
}
#endif

#endif
