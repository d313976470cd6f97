/*
 * Turns an error code into a line that names it. The framework's table, through findCodeName, is
 * asked first, then the simulated board's own codes in kBoardCodeNames; any other code is shown as
 * passed on unchanged from the board's libraries. Every result starts with the code's decimal
 * number, whichever table named it.
 */
#include "ErrorNames.h"

#include "ErrorCodes.h"
#include "px5sim/errors.h"

namespace px5ctl {

namespace {

namespace sim = px5sim::err;

// The simulated board's own codes, named after px5sim/errors.h.
constexpr px5::error::CodeName kBoardCodeNames[] = {
    {sim::StaleHandle, "StaleHandle", "invalid or stale inner handle"},
    {sim::UnknownId, "UnknownId", "unknown parameter id or status selector"},
    {sim::BadType, "BadType", "value or element type not accepted"},
    {sim::NoAccess, "NoAccess", "not writable or not readable"},
    {sim::BadDma, "BadDma", "DMA index out of range"},
    {sim::NullValue, "NullValue", "null value pointer"},
    {sim::OutOfRange, "OutOfRange", "value out of range, or text too long"},
    {sim::IndexOutOfBounds, "IndexOutOfBounds", "array index or run out of bounds"},
    {sim::NotOurString, "NotOurString",
     "text not handed out by this handle, or a string type other than 22"},
    {sim::AcquisitionState, "AcquisitionState", "acquisition running or not running"},
    {sim::PictureNotReached, "PictureNotReached", "picture number not reached"},
    {sim::FileNotWritable, "BoardFileNotWritable", "configuration file cannot be written"},
    {sim::BadHap, "BadHap", "HAP handle not open"},
    {sim::HapNameMismatch, "HapNameMismatch", "HAP name does not match the design"},
    {sim::NoSuchBoard, "NoSuchBoard", "no such board"},
    {sim::BoardInUse, "BoardInUse", "the board already runs an inner handle"},
    {sim::NoDesign, "NoDesign", "no design on the board"},
    {sim::UnknownRegister, "UnknownRegister", "unknown register id"},
    {sim::ReadOnlyRegister, "ReadOnlyRegister", "the register is read-only"},
    {sim::NullPointer, "NullPointer", "null pointer"},
    {sim::NotSimulated, "NotSimulated", "entry not simulated"},
};

}  // namespace

std::string describeCode(int32_t code) {
    const std::string number = std::to_string(code);
    // The framework's table wins when both tables hold a code, so a board row with the same number
    // is then never shown.
    if (const px5::error::CodeName* row = px5::error::findCodeName(code))
        return number + " " + row->name + " (" + row->meaning + ")";
    // A linear scan: the first board row holding the code names it, and the meaning is marked as
    // the simulated board's.
    for (const px5::error::CodeName& row : kBoardCodeNames) {
        if (row.code == code)
            return number + " " + row.name + " (" + row.meaning +
                   "; a code of the simulated board)";
    }
    // An unknown code keeps only its number.
    return number + " (a code of the board's libraries, passed on unchanged)";
}

}  // namespace px5ctl
