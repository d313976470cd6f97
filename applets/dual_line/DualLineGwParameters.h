// The design parameters that the dual line-scan applets drive: one slot per
// parameter, in slot order, with the direction in which the applet uses it and
// the value type code it passes to the SDK library. Each port's image path is
// written once ('#' its camera process); blocks the area design carries as well
// come from DesignParameterBlocks.h. Morvek's list is the base; Quenlo's is
// Morvek's edited by name (Quenlo.cpp).
#pragma once

#include <array>
#include <string_view>

#include "design/DesignParameterBlocks.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::dual_line::detail {

using namespace px5::applet::rows;
using namespace px5::applet::table;
using namespace px5::applet::design_rows;

// clang-format off
// Port N's image path: slots 0 to 35 for port A (camera process 0), 36 to 71
// for port B.
struct MorvekPortRows {
    // N picks the port as in the event table: numbered<> fills '#' so each row names that port's
    // camera process. Of the 36 slots per port, 9 are written here: 2 reads, then 3 writes, then 4
    // writes. sorterInputRows<N>() and resortShiftAndSimulatorRows<N>() therefore supply the other
    // 27. Rows given no GwType keep the default type of R or W; TapOrder and
    // ReferenceTapMirror_Field name GwType::Run, and LUTcontent names GwType::RunOrElement.
    template <int N>
    consteval auto operator()() const {
        // Argument order is slot order. For port A the two RAM widths take slots 0 and 1, followed
        // by the sorter inputs, the three tap geometry rows, and the resort, shift and simulator
        // rows. LUT content, trigger Y offset, Y length and image height come last, ending at slot
        // 35. Adding or removing a row here shifts every later slot of both ports and of the whole
        // list, because port B's copy starts right after port A's, at slot 36.
        return joinRows(
            std::array{
                R(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_RamAddressWidth", N>()),
                R(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_RamDataWidth", N>()),
            },
            sorterInputRows<N>(),
            std::array{
                W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_DummyTaps", N>()),
                W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_TapOrder", N>(), GwType::Run),
                W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", N>(), GwType::Run),
            },
            resortShiftAndSimulatorRows<N>(),
            std::array{
                W(numbered<"Device1_Process#_LookupTable_LookupTable_LUTcontent", N>(), GwType::RunOrElement),
                W(numbered<"Device1_Process#_Trigger_Trigger_YOffset", N>()),
                W(numbered<"Device1_Process#_Trigger_Trigger_YLength", N>()),
                W(numbered<"Device1_Process#_ImageHeight_ImageHeight", N>()),
            });
    }
};

// The declared 256 has to equal the sum of the joined pieces: 72 port rows, 16 board status rows,
// 8 camera interface rows, 10 region and status rows, 24 simulator and selector rows, and 126
// trigger-side rows (130 to 255). In the hand-written blocks a per-port setting mostly appears as
// its Process0 row followed by its Process1 row. Each input source is followed by its Input_Select
// row, and each shared Process2 output is a SelectSignal_Select and Polarity_Invert pair. The
// trailing slot numbers are only comments and need renumbering by hand after any insertion.
inline constexpr std::array<GwParameter, 256> kMorvekGwParameters = joinRows(
    repeatedGroup<2, MorvekPortRows{}>(),  // 0 to 71
    boardStatusRows(),  // 72 to 87
    dualCameraInterfaceRows(),  // 88 to 95
    std::array{  // 96 to 105
        // Region of interest, overflow and fill level of both ports
        W("Device1_Process0_Buffer_0_DRAM_A_0_XLength"),  // 96
        W("Device1_Process1_Buffer_0_DRAM_A_0_XLength"),  // 97
        W("Device1_Process0_Buffer_0_DRAM_A_0_YLength"),  // 98
        W("Device1_Process1_Buffer_0_DRAM_A_0_YLength"),  // 99
        W("Device1_Process0_Buffer_0_DRAM_A_0_XOffset"),  // 100
        W("Device1_Process1_Buffer_0_DRAM_A_0_XOffset"),  // 101
        R("Device1_Process0_Overflow_OverflowOccurred"),  // 102
        R("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel"),  // 103
        R("Device1_Process1_Overflow_OverflowOccurred"),  // 104
        R("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel"),  // 105
    },
    dualSimulatorAndSelectorRows(),  // 106 to 129
    std::array{  // 130 to 255
        // The LUT switch of both ports
        W("Device1_Process0_LookupTable_EnableLUT_Value"),  // 130
        W("Device1_Process1_LookupTable_EnableLUT_Value"),  // 131
        // Line trigger, ExSync, shaft encoder, image trigger and flash of both ports
        W("Device1_Process0_Trigger_Trigger_LineTriggerMode"),  // 132
        W("Device1_Process1_Trigger_Trigger_LineTriggerMode"),  // 133
        W("Device1_Process0_Trigger_Trigger_ExsyncEnable"),  // 134
        W("Device1_Process1_Trigger_Trigger_ExsyncEnable"),  // 135
        W("Device1_Process0_Trigger_Trigger_LineTrgInSourceA"),  // 136
        W("Device1_Process0_Trigger_InputSignal_LineTrgInSourceA_Input_Select"),  // 137
        W("Device1_Process1_Trigger_Trigger_LineTrgInSourceA"),  // 138
        W("Device1_Process1_Trigger_InputSignal_LineTrgInSourceA_Input_Select"),  // 139
        W("Device1_Process0_Trigger_Trigger_LineTrgInPolarity"),  // 140
        W("Device1_Process1_Trigger_Trigger_LineTrgInPolarity"),  // 141
        W("Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime", GwType::Double),  // 142
        RW("Device1_Process2_Trigger_Inputs_Debounce8_Prescale_Period"),  // 143
        W("Device1_Process1_Trigger_Trigger_LineTrgDebouncingTime", GwType::Double),  // 144
        W("Device1_Process0_Trigger_Trigger_LineTrgDownscaler"),  // 145
        W("Device1_Process1_Trigger_Trigger_LineTrgDownscaler"),  // 146
        W("Device1_Process0_Trigger_Trigger_LineTrgPhase"),  // 147
        W("Device1_Process1_Trigger_Trigger_LineTrgPhase"),  // 148
        W("Device1_Process0_Trigger_Trigger_EncoderABMode"),  // 149
        W("Device1_Process1_Trigger_Trigger_EncoderABMode"),  // 150
        W("Device1_Process0_Trigger_Trigger_LineTrgInSourceB"),  // 151
        W("Device1_Process0_Trigger_InputSignal_LineTrgInSourceB_Input_Select"),  // 152
        W("Device1_Process1_Trigger_Trigger_LineTrgInSourceB"),  // 153
        W("Device1_Process1_Trigger_InputSignal_LineTrgInSourceB_Input_Select"),  // 154
        W("Device1_Process0_Trigger_Trigger_EncoderABLead"),  // 155
        W("Device1_Process1_Trigger_Trigger_EncoderABLead"),  // 156
        W("Device1_Process0_Trigger_Trigger_EncoderCompensation"),  // 157
        W("Device1_Process1_Trigger_Trigger_EncoderCompensation"),  // 158
        RW("Device1_Process0_Trigger_Trigger_EncoderCompensationCount"),  // 159
        RW("Device1_Process1_Trigger_Trigger_EncoderCompensationCount"),  // 160
        W("Device1_Process0_Trigger_Trigger_ExsyncPeriod", GwType::Double),  // 161
        W("Device1_Process1_Trigger_Trigger_ExsyncPeriod", GwType::Double),  // 162
        W("Device1_Process0_Trigger_Trigger_ExsyncExposure", GwType::Double),  // 163
        W("Device1_Process1_Trigger_Trigger_ExsyncExposure", GwType::Double),  // 164
        W("Device1_Process0_Trigger_Trigger_ExsyncPolarity"),  // 165
        W("Device1_Process1_Trigger_Trigger_ExsyncPolarity"),  // 166
        W("Device1_Process0_Trigger_Trigger_Exsync2Delay", GwType::Double),  // 167
        W("Device1_Process1_Trigger_Trigger_Exsync2Delay", GwType::Double),  // 168
        W("Device1_Process0_Camera_FvalMode"),  // 169
        W("Device1_Process0_Trigger_CameraFVALMode_SelectSource"),  // 170
        W("Device1_Process0_Trigger_Trigger_ImgTriggerMode"),  // 171
        W("Device1_Process0_Trigger_Trigger_MaxGatedHeight"),  // 172
        W("Device1_Process1_Camera_FvalMode"),  // 173
        W("Device1_Process1_Trigger_CameraFVALMode_SelectSource"),  // 174
        W("Device1_Process1_Trigger_Trigger_ImgTriggerMode"),  // 175
        W("Device1_Process1_Trigger_Trigger_MaxGatedHeight"),  // 176
        W("Device1_Process0_Trigger_Trigger_ImgTriggerEnable"),  // 177
        W("Device1_Process1_Trigger_Trigger_ImgTriggerEnable"),  // 178
        W("Device1_Process0_Trigger_Trigger_FlashEnable"),  // 179
        W("Device1_Process1_Trigger_Trigger_FlashEnable"),  // 180
        R("Device1_Process0_Trigger_Trigger_ImgTrgIsBusy"),  // 181
        R("Device1_Process1_Trigger_Trigger_ImgTrgIsBusy"),  // 182
        W("Device1_Process0_Trigger_Trigger_ImgTrgInSource"),  // 183
        W("Device1_Process0_Trigger_InputSignal_ImgTrgInSource_Input_Select"),  // 184
        W("Device1_Process1_Trigger_Trigger_ImgTrgInSource"),  // 185
        W("Device1_Process1_Trigger_InputSignal_ImgTrgInSource_Input_Select"),  // 186
        W("Device1_Process0_Trigger_Trigger_ImgTrgInPolarity"),  // 187
        W("Device1_Process1_Trigger_Trigger_ImgTrgInPolarity"),  // 188
        W("Device1_Process0_Trigger_Trigger_ImgTrgDelay"),  // 189
        W("Device1_Process1_Trigger_Trigger_ImgTrgDelay"),  // 190
        W("Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime", GwType::Double),  // 191
        W("Device1_Process1_Trigger_Trigger_ImgTrgDebouncingTime", GwType::Double),  // 192
        W("Device1_Process0_Trigger_Trigger_FlashPolarity"),  // 193
        W("Device1_Process1_Trigger_Trigger_FlashPolarity"),  // 194
        W("Device1_Process0_Trigger_Trigger_FlashDelay"),  // 195
        W("Device1_Process1_Trigger_Trigger_FlashDelay"),  // 196
        W("Device1_Process0_Trigger_Trigger_SoftwareTrgPulse"),  // 197
        W("Device1_Process1_Trigger_Trigger_SoftwareTrgPulse"),  // 198
        W("Device1_Process0_Trigger_Trigger_SoftwareTrgInput"),  // 199
        W("Device1_Process1_Trigger_Trigger_SoftwareTrgInput"),  // 200
        // Output mapping of the shared trigger process
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC1_SelectSignal_Select"),  // 201
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC1_Polarity_Invert"),  // 202
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC1_SelectSignal_Select"),  // 203
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC1_Polarity_Invert"),  // 204
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC2_SelectSignal_Select"),  // 205
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC2_Polarity_Invert"),  // 206
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC2_SelectSignal_Select"),  // 207
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC2_Polarity_Invert"),  // 208
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC3_SelectSignal_Select"),  // 209
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC3_Polarity_Invert"),  // 210
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC3_SelectSignal_Select"),  // 211
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC3_Polarity_Invert"),  // 212
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC4_SelectSignal_Select"),  // 213
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger0_CC4_Polarity_Invert"),  // 214
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC4_SelectSignal_Select"),  // 215
        W("Device1_Process2_Trigger_OutputMapping_CamTrigger1_CC4_Polarity_Invert"),  // 216
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_SelectSignal_Select"),  // 217
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select0_Polarity_Invert"),  // 218
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_SelectSignal_Select"),  // 219
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select1_Polarity_Invert"),  // 220
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_SelectSignal_Select"),  // 221
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select2_Polarity_Invert"),  // 222
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_SelectSignal_Select"),  // 223
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select3_Polarity_Invert"),  // 224
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_SelectSignal_Select"),  // 225
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select4_Polarity_Invert"),  // 226
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_SelectSignal_Select"),  // 227
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select5_Polarity_Invert"),  // 228
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_SelectSignal_Select"),  // 229
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select6_Polarity_Invert"),  // 230
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_SelectSignal_Select"),  // 231
        W("Device1_Process2_Trigger_OutputMapping_SelectGPO_Select7_Polarity_Invert"),  // 232
        W("Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_SelectSignal_Select"),  // 233
        W("Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select0_Polarity_Invert"),  // 234
        W("Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_SelectSignal_Select"),  // 235
        W("Device1_Process2_Trigger_OutputMapping_SelectFrontGPO_Select1_Polarity_Invert"),  // 236
        // Inputs, signal analyzers and custom signal events of the shared trigger process
        R("Device1_Process2_Trigger_Inputs_InputStatus_Status"),  // 237
        W("Device1_Process2_Trigger_Analyzer_Analyzer0_Select_SelectSignal_Select"),  // 238
        W("Device1_Process2_Trigger_Analyzer_Analyzer0_Select_Polarity_Invert"),  // 239
        R("Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodCurrent", GwType::Double),  // 240
        R("Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMax", GwType::Double),  // 241
        R("Device1_Process2_Trigger_Analyzer_Analyzer0_PeriodMin", GwType::Double),  // 242
        R("Device1_Process2_Trigger_Analyzer_Analyzer0_PulseCountSignal_Status"),  // 243
        W("Device1_Process2_Trigger_Analyzer_Analyzer1_Select_SelectSignal_Select"),  // 244
        W("Device1_Process2_Trigger_Analyzer_Analyzer1_Select_Polarity_Invert"),  // 245
        R("Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodCurrent", GwType::Double),  // 246
        R("Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMax", GwType::Double),  // 247
        R("Device1_Process2_Trigger_Analyzer_Analyzer1_PeriodMin", GwType::Double),  // 248
        R("Device1_Process2_Trigger_Analyzer_Analyzer1_PulseCountSignal_Status"),  // 249
        R("Device1_Process2_Trigger_Analyzer_Difference_Status", GwType::Int64),  // 250
        W("Device1_Process2_Trigger_Analyzer_Clear_Value"),  // 251
        W("Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_SelectSignal_Select"),  // 252
        W("Device1_Process2_Trigger_Events_SelectCustomSignalEvent0_Polarity_Invert"),  // 253
        W("Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_SelectSignal_Select"),  // 254
        W("Device1_Process2_Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert"),  // 255
    });
// clang-format on

}  // namespace px5::dual_line::detail
