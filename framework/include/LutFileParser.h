// LUT text files: the lookup tables of an applet's image path, one table per
// colour channel ("[red]", "[green]", "[blue]") or a single "[gray]" table.
//
//   # Lut data file v1.1
//
//   [red]
//
//   id=0;
//   nrOfElements=4096;
//   format=0;
//   number=0;
//   0,0;
//   1,1;
//   ...
//
// Lines end with CR LF on every platform; readers accept CR LF and LF.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// One lookup table as it travels between a caller and a file.
struct LutTable {
    int32_t* values = nullptr;  // nrOfElements entries
    int32_t id = 0;             // channel number as stored in the file
    int32_t nrOfElements = 0;
    int32_t format = 0;  // stored and read back
    uint8_t number = 0;  // stored and read back (low 8 bits of the file's integer)
    // Owns `values` after a successful read; a caller that writes a table of
    // its own points `values` at its array and leaves this empty.
    std::unique_ptr<int32_t[]> storage;
};

class LutFileParser {
public:
    // Pass as the expected entry count to accept any count (up to kMaxElements).
    static constexpr int32_t kAnyCount = -1;
    static constexpr int32_t kMaxElements = 1 << 20;

    LutFileParser() = default;
    ~LutFileParser();
    LutFileParser(const LutFileParser&) = delete;
    LutFileParser& operator=(const LutFileParser&) = delete;

    // True when the file can be opened for reading.
    static bool checkFileExist(const char* path);

    // Write a colour or gray file in place of the file at `path`: the new file
    // is written whole under a short name of its own in the same folder and
    // then moved over `path` in one step, so a reader sees the earlier file or
    // the new one, and on any failure the earlier file stays as it was and
    // nothing is left behind (a symbolic link stays, the file it names is
    // replaced or made). 0; -1 when `path` names anything but a regular file
    // this process may write (or nothing yet), or the new file cannot be made
    // in its folder (nothing written); -2070 for a table with a negative count
    // or no values; -5001 when writing or moving the new file fails.
    int writeRgbLut(const char* path, const LutTable& red, const LutTable& green,
                    const LutTable& blue);
    int writeGrayLut(const char* path, const LutTable& table);

    // Read the table of the section `marker` ("[red]", "[green]", "[blue]",
    // "[gray]"). The section must start with a line that is exactly the
    // marker and hold the keys id, nrOfElements, format and number, then one
    // value line "i,v;" for every index i from 0 in order, and nothing else but
    // empty lines up to the next section or the end of the file. With
    // expectedElements not kAnyCount, nrOfElements must equal it.
    // 0; -1 when the file cannot be opened; -5001 when the content does not
    // hold such a table; -500 when the entries cannot be allocated. The table
    // is changed only on success.
    int readLut(const char* path, LutTable& table, const char* marker, int32_t expectedElements);
    // The three colour tables from one file; all three change or none.
    int readRgbLut(const char* path, LutTable& red, LutTable& green, LutTable& blue,
                   int32_t expectedElements);

    // The outcome of the last write, which is complete when it returns: 0 when
    // it succeeded or no file was written since, nonzero when writing or
    // moving its file failed. The next read or write clears it.
    int closeFile();

    // The table of a section from the text of a file (as readLut).
    static int parseLut(std::string_view text, LutTable& table, const char* marker,
                        int32_t expectedElements);

private:
    int writeFile(const char* path, std::string_view text);

    bool writeFailed = false;  // the last write's file could not be written or moved
};
