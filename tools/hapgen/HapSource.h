// Reader of hapgen's family sources.
//
// A family source lists the applets of one family. The first applet of a family
// carries the whole table; the others are written as differences from a base:
//
//   applet Tavrin appletid 40001 dmas 2 cams 2
//     formats 16 FG_COL24 FG_COL30              output-format metadata per camera
//     W  Device1_Process0_X                     a u32 parameter the applet writes
//     R  Device1_Process0_Y f64 = 48.5 unit=C   type, initial value, attributes
//     RW Device1_Process0_Z u32[4] = [0,1,2,3]
//     twin Process0 Process1 {                  each line, then each line with
//       W Device1_Process0_A                    Process0 replaced by Process1
//     }
//     cameras { ... }                           each line once per camera process
//     value Device1_Process0_Y 50.0             initial value of a declared name
//     event Device1_Process0_Overflow           a design event (kind=2 default)
//     register 16 BoardId 32 ro 0x50583501
//     include common/board.hapsrc              the lines of another source
//   end
//   applet Selvar base Tavrin appletid 40002
//     remove Device1_Process0_X ...             names the base has
//     add W Device1_Process0_Q                  a parameter line
//     replace W Device1_Process0_Z u32[8]       a new declaration of a base name
//   end
//
// `#` starts a comment; texts are quoted with the escapes \" \\ \xHH; in a text
// value `${applet}` stands for the applet's name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "HapDesign.h"

namespace px5::hapgen {

struct OutputFormats {
    std::string maxBits;
    std::vector<std::string> formats;
};

struct FamilyApplet {
    Design design;
    OutputFormats outputFormats;
};

// Reads a family source (includes are relative to `includeRoot`), resolves every
// applet's differences and expands the metadata. Throws HapError.
std::vector<FamilyApplet> readFamily(const std::filesystem::path& source,
                                     const std::filesystem::path& includeRoot);

// Checks names, duplicates, types and values, array lengths, board-status values,
// the metadata of every camera process and the debug modules it names. Throws
// HapError naming every problem found.
void validate(const FamilyApplet& applet);

}  // namespace px5::hapgen
