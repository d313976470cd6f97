#include "ErrorNames.h"

#include "ErrorCodes.h"
#include "px5sim/errors.h"

namespace px5ctl {

namespace {

namespace sim = px5sim::err;

// The simulated board's own codes, named after px5sim/errors.h.
constexpr px5::error::CodeName kBoardCodeNames[] = {
    {sim::StaleHandle, "StaleHandle", "invalid or stale inner handle (simulated board)"},
    {sim::UnknownId, "UnknownId", "unknown parameter id or status selector (simulated board)"},
    {sim::BadType, "BadType", "value or element type not accepted (simulated board)"},
    {sim::NoAccess, "NoAccess", "not writable or not readable (simulated board)"},
    {sim::BadDma, "BadDma", "DMA index out of range (simulated board)"},
    {sim::NullValue, "NullValue", "null value pointer (simulated board)"},
    {sim::OutOfRange, "OutOfRange", "value out of range, or text too long (simulated board)"},
    {sim::IndexOutOfBounds, "IndexOutOfBounds",
     "array index or run out of bounds (simulated board)"},
    {sim::NotOurString, "NotOurString", "text not handed out by this handle (simulated board)"},
    {sim::AcquisitionState, "AcquisitionState",
     "acquisition running or not running (simulated board)"},
    {sim::PictureNotReached, "PictureNotReached", "picture number not reached (simulated board)"},
    {sim::FileNotWritable, "BoardFileNotWritable",
     "configuration file cannot be written (simulated board)"},
    {sim::BadHap, "BadHap", "HAP handle not open (simulated board)"},
    {sim::HapNameMismatch, "HapNameMismatch",
     "HAP name does not match the design (simulated board)"},
    {sim::NoSuchBoard, "NoSuchBoard", "no such board (simulated board)"},
    {sim::BoardInUse, "BoardInUse", "the board already runs an inner handle (simulated board)"},
    {sim::NoDesign, "NoDesign", "no design on the board (simulated board)"},
    {sim::UnknownRegister, "UnknownRegister", "unknown register id (simulated board)"},
    {sim::ReadOnlyRegister, "ReadOnlyRegister", "the register is read-only (simulated board)"},
    {sim::NullPointer, "NullPointer", "null pointer (simulated board)"},
    {sim::NotSimulated, "NotSimulated", "entry not simulated (simulated board)"},
};

}  // namespace

std::string describeCode(int32_t code) {
    const px5::error::CodeName* row = px5::error::findCodeName(code);
    for (const px5::error::CodeName& board : kBoardCodeNames) {
        if (!row && board.code == code) row = &board;
    }
    std::string text = std::to_string(code);
    if (!row) return text + " (a code of the board's libraries, passed on unchanged)";
    return text + " " + row->name + " (" + row->meaning + ")";
}

}  // namespace px5ctl
