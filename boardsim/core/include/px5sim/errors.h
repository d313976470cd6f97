// Error codes of the simulated board's libraries. They lie in a range that the
// applets never use themselves, so a code passed on from the board's libraries
// is always told apart from an applet's own.
#pragma once

#include <cstdint>

namespace px5sim::err {

enum : int32_t {
    StaleHandle = -9101,        // invalid or stale inner handle
    UnknownId = -9102,          // unknown parameter id or status selector
    BadType = -9103,            // value or element type not accepted
    NoAccess = -9104,           // not writable / not readable
    BadDma = -9105,             // DMA index out of range
    NullValue = -9106,          // null value pointer
    OutOfRange = -9107,         // value out of range, or text too long
    IndexOutOfBounds = -9108,   // array index or run out of bounds
    NotOurString = -9109,       // text not handed out by this handle, or type not 22
    AcquisitionState = -9110,   // acquisition running / not running
    PictureNotReached = -9111,  // picture number not reached
    FileNotWritable = -9112,    // configuration file cannot be written
    BadHap = -9120,             // init: HAP handle not open
    HapNameMismatch = -9121,    // init: HAP name is not the design's name + ".hap"
    NoSuchBoard = -9122,        // init: no such board
    BoardInUse = -9123,         // init: the board already runs an inner handle
    NoDesign = -9130,           // register access: no design on the board
    UnknownRegister = -9131,    // register access: unknown register id
    ReadOnlyRegister = -9132,   // register access: register is read-only
    NullPointer = -9133,        // register access: null pointer
    NotSimulated = -9199        // entry not simulated
};

}  // namespace px5sim::err
