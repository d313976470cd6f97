// The design parameters that the dual base area applets drive: one slot per
// parameter, in slot order, with the direction in which the applet uses it and the
// value type code it passes to the SDK library. Each port's image path is written
// once ('#' its camera process); blocks the line-scan design carries as well come
// from DesignParameterBlocks.h. Tavrin's list is the base; Selvar's and Dravos'
// lists are Tavrin's edited by name, per port where a port's rows go.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "design/DesignParameterBlocks.h"
#include "design/SorterEdits.h"
#include "rows/TableEdits.h"
#include "rows/TableRows.h"

namespace px5::dual_area {

// The row type and its helpers are the engine's (TableRows.h).
using namespace px5::applet::rows;

namespace detail {

using namespace px5::applet::table;
using namespace px5::applet::design_rows;

// Only the second camera has a slave-mode switch (it may follow the first).
template <int N>
consteval auto slaveModeRows() {
    // Gives an empty array for port A and a one-row array for port B, so port B's block is one
    // slot longer: 52 rows at slots 0 to 51, then 53 at 52 to 104. if constexpr is needed because
    // the branches return arrays of different sizes and so different types, which a single deduced
    // return type could not hold.
    if constexpr (N == 0) {
        // Zero elements, so joinRows adds nothing to port A's block at this point.
        return std::array<GwParameter, 0>{};
    } else {
        // Class template argument deduction makes this a one-element array of W's result type. It
        // lands between the pulse-form clear row and the external-trigger select row.
        return std::array{
            W(numbered<"Device1_Process2_Trigger_TriggerCam#_Synchronize_SlaveMode_Select", N>())};
    }
}

// clang-format off
// Port N's image path and its trigger camera's controls: slots 0 to 51 for
// port A (camera process 0), 52 to 104 for port B.
struct TavrinPortRows {
    // Templated on N so that repeatedGroup<2, TavrinPortRows{}> instantiates it once per port. In
    // names under Device1_Process#, N picks the camera process. In names under
    // Device1_Process2_Trigger, Process2 stays fixed and N fills only the TriggerCam# or Cam#
    // part, so these rows address port N's trigger camera within that one process.
    template <int N>
    consteval auto operator()() const {
        // joinRows concatenates the groups in argument order, and a row's slot is its position.
        // Reordering or inserting here shifts every later slot in both ports and in the shared
        // rows from 105 on. The slot numbers beside the rows further down hold only while these
        // blocks keep their sizes. Selvar's and Dravos' lists find rows here by name, so renaming
        // a row leaves their edits naming the old one.
        return joinRows(
            std::array{
                R(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", N>()),
                R(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth", N>()),
            },
            sorterInputRows<N>(),
            std::array{
                W(numbered<"Device1_Process#_Buffer_0_LineAddrGen_Taps", N>()),
                W(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_OperationMode", N>()),
                W(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_YLength", N>()),
                W(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_YOffset", N>()),
                W(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_InputFrameHeight", N>()),
                W(numbered<"Device1_Process#_Buffer_0_InterleaveLines_LineLength", N>()),
                W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_TapOrder", N>(), GwType::Run),
                W(numbered<"Device1_Process#_Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field", N>(), GwType::Run),
                W(numbered<"Device1_Process#_Buffer_0_LineAddrGen_StartLine", N>(), GwType::Run),
                W(numbered<"Device1_Process#_Buffer_0_LineAddrGen_StepLine", N>(), GwType::Run),
            },
            resortShiftAndSimulatorRows<N>(),
            std::array{
                W(numbered<"Device1_Process#_LookupTable_R_LUTcontent", N>(), GwType::RunOrElement),
                W(numbered<"Device1_Process#_LookupTable_G_LUTcontent", N>(), GwType::RunOrElement),
                W(numbered<"Device1_Process#_LookupTable_B_LUTcontent", N>(), GwType::RunOrElement),
                W(numbered<"Device1_Process#_Bayer_White_BayerInit", N>(), GwType::Int32),
                W(numbered<"Device1_Process#_Bayer_Bayer_BayerInit", N>(), GwType::Int32),
                W(numbered<"Device1_Process2_Trigger_TriggerCam#_PulseFormGenerators_Clear_Mode", N>()),
            },
            slaveModeRows<N>(),
            std::array{
                W(numbered<"Device1_Process2_Trigger_TriggerCam#_TriggerMode_SelectExternal_Select", N>()),
                W(numbered<"Device1_Process2_Trigger_TriggerCam#_PulseFormGenerators_Enable_Select", N>()),
                W(numbered<"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode", N>()),
                W(numbered<"Device1_Process2_Trigger_TriggerCam#_Generators_ClearQueuePulse_Mode", N>()),
                W(numbered<"Device1_Process2_Trigger_TriggerCam#_Generators_EnableQueue_Select", N>()),
                W(numbered<"Device1_Process2_Trigger_TriggerCam#_Downscale_Clear_Mode", N>()),
                W(numbered<"Device1_Process2_Trigger_TriggerCam#_Generators_ClearDownscale_Mode", N>()),
            });
    }
};

// The blocks add up to the 297 in the type: 105 port rows, 16 board status, 8 camera interface, 10
// buffer geometry and status, 24 simulator and selector, and 134 in the last block. Changing a
// block's length means changing this count and the slot comments. Most per-camera controls come as
// a Cam0 row then its Cam1 row, but 133 to 138 and 187 to 190 list one camera's rows before the
// other's. The eight GPO selects (267 to 282) and two front selects (283 to 286) each take a value
// row then a polarity row.
inline constexpr std::array<GwParameter, 297> kTavrinGwParameters = joinRows(
    repeatedGroup<2, TavrinPortRows{}>(),  // 0 to 104
    boardStatusRows(),  // 105 to 120
    dualCameraInterfaceRows(),  // 121 to 128
    std::array{  // 129 to 138
        W("Device1_Process0_Buffer_0_DRAM_A_0_XLength"),  // 129
        W("Device1_Process1_Buffer_0_DRAM_A_0_XLength"),  // 130
        W("Device1_Process0_Buffer_0_DRAM_A_0_XOffset"),  // 131
        W("Device1_Process1_Buffer_0_DRAM_A_0_XOffset"),  // 132
        R("Device1_Process0_Overflow_OverflowOccurred"),  // 133
        R("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel"),  // 134
        R("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel"),  // 135
        R("Device1_Process1_Overflow_OverflowOccurred"),  // 136
        R("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel"),  // 137
        R("Device1_Process1_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel"),  // 138
    },
    dualSimulatorAndSelectorRows(),  // 139 to 162
    std::array{  // 163 to 296
        W("Device1_Process0_Bayer_White_GreenCoefficient", GwType::Double),  // 163
        W("Device1_Process1_Bayer_White_GreenCoefficient", GwType::Double),  // 164
        W("Device1_Process0_Bayer_White_RedCoefficient", GwType::Double),  // 165
        W("Device1_Process1_Bayer_White_RedCoefficient", GwType::Double),  // 166
        W("Device1_Process0_Bayer_White_BlueCoefficient", GwType::Double),  // 167
        W("Device1_Process1_Bayer_White_BlueCoefficient", GwType::Double),  // 168
        W("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number"),  // 169
        W("Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number"),  // 170
        R("Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status"),  // 171
        W("Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode"),  // 172
        W("Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode"),  // 173
        RW("Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period"),  // 174
        R("Device1_Process2_Trigger_TriggerInput_InputStatus_Status"),  // 175
        R("Device1_Process2_Trigger_TriggerInput_InputStatusFrontGPI_Status"),  // 176
        W("Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Value"),  // 177
        W("Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Value"),  // 178
        W("Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert"),  // 179
        W("Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert"),  // 180
        W("Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale"),  // 181
        W("Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale"),  // 182
        W("Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse"),  // 183
        W("Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse"),  // 184
        W("Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode"),  // 185
        W("Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode"),  // 186
        R("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status"),  // 187
        R("Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status"),  // 188
        R("Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status"),  // 189
        R("Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status"),  // 190
        W("Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Select_Value"),  // 191
        W("Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Select_Value"),  // 192
        W("Device1_Process2_Trigger_TriggerCam0_StatisticsSelect_Polarity_Invert"),  // 193
        W("Device1_Process2_Trigger_TriggerCam1_StatisticsSelect_Polarity_Invert"),  // 194
        R("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status"),  // 195
        R("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status"),  // 196
        W("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode"),  // 197
        W("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode"),  // 198
        R("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status"),  // 199
        R("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status"),  // 200
        R("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status"),  // 201
        R("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status"),  // 202
        R("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status"),  // 203
        R("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status"),  // 204
        RW("Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value"),  // 205
        RW("Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value"),  // 206
        W("Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale"),  // 207
        W("Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse"),  // 208
        W("Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale"),  // 209
        W("Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse"),  // 210
        W("Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number"),  // 211
        W("Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select"),  // 212
        W("Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number"),  // 213
        W("Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select"),  // 214
        W("Device1_Process2_Trigger_TriggerCam0_Hysteresis_OnLevel_Number"),  // 215
        W("Device1_Process2_Trigger_TriggerCam1_Hysteresis_OnLevel_Number"),  // 216
        W("Device1_Process2_Trigger_TriggerCam0_Hysteresis_OffLevel_Number"),  // 217
        W("Device1_Process2_Trigger_TriggerCam1_Hysteresis_OffLevel_Number"),  // 218
        W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale"),  // 219
        W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale"),  // 220
        W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse"),  // 221
        W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse"),  // 222
        RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width"),  // 223
        RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay_Width"),  // 224
        RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width"),  // 225
        RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width"),  // 226
        W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale"),  // 227
        W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale"),  // 228
        W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse"),  // 229
        W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse"),  // 230
        RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width"),  // 231
        RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay_Width"),  // 232
        RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width"),  // 233
        RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width"),  // 234
        W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale"),  // 235
        W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale"),  // 236
        W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse"),  // 237
        W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse"),  // 238
        RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width"),  // 239
        RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay_Width"),  // 240
        RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width"),  // 241
        RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width"),  // 242
        W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale"),  // 243
        W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale"),  // 244
        W("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse"),  // 245
        W("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse"),  // 246
        RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width"),  // 247
        RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay_Width"),  // 248
        RW("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width"),  // 249
        RW("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width"),  // 250
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Select_Select_Value"),  // 251
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select0_Polarity_Invert"),  // 252
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Select_Select_Value"),  // 253
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select0_Polarity_Invert"),  // 254
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Select_Select_Value"),  // 255
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select1_Polarity_Invert"),  // 256
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Select_Select_Value"),  // 257
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select1_Polarity_Invert"),  // 258
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Select_Select_Value"),  // 259
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select2_Polarity_Invert"),  // 260
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Select_Select_Value"),  // 261
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select2_Polarity_Invert"),  // 262
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Select_Select_Value"),  // 263
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl0_Select3_Polarity_Invert"),  // 264
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Select_Select_Value"),  // 265
        W("Device1_Process2_Trigger_TriggerOutput_CameraControl1_Select3_Polarity_Invert"),  // 266
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Select_Select_Value"),  // 267
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select0_Polarity_Invert"),  // 268
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Select_Select_Value"),  // 269
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select1_Polarity_Invert"),  // 270
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Select_Select_Value"),  // 271
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select2_Polarity_Invert"),  // 272
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Select_Select_Value"),  // 273
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select3_Polarity_Invert"),  // 274
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Select_Select_Value"),  // 275
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select4_Polarity_Invert"),  // 276
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Select_Select_Value"),  // 277
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select5_Polarity_Invert"),  // 278
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Select_Select_Value"),  // 279
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select6_Polarity_Invert"),  // 280
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Select_Select_Value"),  // 281
        W("Device1_Process2_Trigger_TriggerOutput_SelectOutput_Select7_Polarity_Invert"),  // 282
        W("Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Select_Select_Value"),  // 283
        W("Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select0_Polarity_Invert"),  // 284
        W("Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Select_Select_Value"),  // 285
        W("Device1_Process2_Trigger_TriggerOutput_SelectFrontOutput_Select1_Polarity_Invert"),  // 286
        W("Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select"),  // 287
        W("Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select"),  // 288
        R("Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status"),  // 289
        R("Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status"),  // 290
        W("Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode"),  // 291
        W("Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode"),  // 292
        W("Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode"),  // 293
        W("Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode"),  // 294
        W("Device1_Process2_Trigger_TriggerCam0_OutputEvent_Select_Select"),  // 295
        W("Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select"),  // 296
    });
// clang-format on

// clang-format off
// Camera process N's Bayer stage and its white balance, which only Tavrin has.
template <int N>
consteval std::array<KeyEdit<std::string_view>, 5> removeBayerStage() {
    // Five by-name removals for camera process N: the two BayerInit rows of the port block and
    // that process's three white-balance coefficient rows from the shared slots 163 to 168. Being
    // a template on N, it serves both ports, and both Selvar's and Dravos' port removals start
    // with it. Since removals match by name, renaming one of these rows in kTavrinGwParameters
    // needs the same rename here.
    return {
        removeRow(numbered<"Device1_Process#_Bayer_White_BayerInit", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_Bayer_BayerInit", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_GreenCoefficient", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_RedCoefficient", N>()),
        removeRow(numbered<"Device1_Process#_Bayer_White_BlueCoefficient", N>()),
    };
}
// What Selvar (gray) lacks on each port: the colour lookup tables, the Bayer
// stage and the white balance.
struct SelvarPortRemovals {
    // Instantiated for both ports by repeatedGroup<2, SelvarPortRemovals{}>, giving the 16
    // removals applied to Tavrin's list. Selvar then adds four inserted rows, so its list has 297
    // − 16 + 4 = 285 slots, the count kSelvarGwParameters declares.
    template <int N>
    consteval std::array<KeyEdit<std::string_view>, 8> operator()() const {
        // joinRows appends the three per-colour lookup-table removals after the five Bayer-stage
        // ones, and the result must hold exactly 8 edits to match the return type. In Tavrin these
        // per-colour rows and the Bayer rows sit just before each trigger camera's
        // PulseFormGenerators_Clear_Mode row. Selvar inserts its single LookupTable_LUTcontent row
        // before that same row, so it takes their place in each port block. Both EnableLUT rows go
        // before Cam0's MinimumPeriod row, where the removed coefficient rows had ended.
        return joinRows(removeBayerStage<N>(), std::array<KeyEdit<std::string_view>, 3>{
        removeRow(numbered<"Device1_Process#_LookupTable_R_LUTcontent", N>()),
        removeRow(numbered<"Device1_Process#_LookupTable_G_LUTcontent", N>()),
        removeRow(numbered<"Device1_Process#_LookupTable_B_LUTcontent", N>()),
        });
    }
};
// Selvar: one lookup table and its switch per port in place of the colour ones.
inline constexpr std::array<GwParameter, 285> kSelvarGwParameters = editedRows<285>(
    kTavrinGwParameters,
    repeatedGroup<2, SelvarPortRemovals{}>(),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Clear_Mode", W("Device1_Process0_LookupTable_LookupTable_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Clear_Mode", W("Device1_Process1_LookupTable_LookupTable_LUTcontent", GwType::RunOrElement)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process0_LookupTable_EnableLUT_Value")),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process1_LookupTable_EnableLUT_Value")));
// What Dravos (RGB) lacks on each port ('#' is the port's camera process): the
// RAM geometry of the second buffer level, resort selects 4 to 15, the dynamic
// shift, the Bayer stage and white balance, base mode, fill level and format
// source.
struct DravosPortRemovals {
    template <int N>
    consteval std::array<KeyEdit<std::string_view>, 23> operator()() const {
        return joinRows(px5::applet::removeResortSelects4To15<N>(), removeBayerStage<N>(), std::array<KeyEdit<std::string_view>, 6>{
        removeRow(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_DRAM_A_0_RamDataWidth", N>()),
        removeRow(numbered<"Device1_Process#_OutputFormat_DynamicShift_Shift_Value", N>()),
        removeRow(numbered<"Device1_Process#_Camera_BaseMode", N>()),
        removeRow(numbered<"Device1_Process#_Buffer_0_DRAM_A_0_DRAM_A_1_FillLevel", N>()),
        removeRow(numbered<"Device1_Process#_OutputFormat_FG_FORMAT_SelectSource", N>()),
        });
    }
};
// Dravos: its own RAM geometry reads at the head of each port and the Rgb
// white-balance coefficients.
inline constexpr std::array<GwParameter, 261> kDravosGwParameters = editedRows<261>(
    kTavrinGwParameters,
    repeatedGroup<2, DravosPortRemovals{}>(),
    insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", R("Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth")),
    insertBefore("Device1_Process0_Buffer_0_TapGeometrySorter_SensorWidth", R("Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth")),
    insertBefore("Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth", R("Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth")),
    insertBefore("Device1_Process1_Buffer_0_TapGeometrySorter_SensorWidth", R("Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth")),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process0_WhiteBalance_White_RedCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process1_WhiteBalance_White_RedCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process0_WhiteBalance_White_BlueCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process1_WhiteBalance_White_BlueCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process0_WhiteBalance_White_GreenCoefficient", GwType::Double)),
    insertBefore("Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", W("Device1_Process1_WhiteBalance_White_GreenCoefficient", GwType::Double)));
// clang-format on

}  // namespace detail

// One writer per W or RW slot and one reader per R or RW slot.
static_assert(px5::applet::countAccessors(detail::kTavrinGwParameters, true) == 252);
// Because an RW slot counts as both a writer and a reader, Tavrin has 252 + 68 − 297 = 23 RW
// slots, leaving 229 W and 45 R. Adding, removing or changing the direction of any row fails these
// compile-time checks until the figures are updated.
static_assert(px5::applet::countAccessors(detail::kTavrinGwParameters, false) == 68);
// Selvar: 252 − 16 + 4 = 240 writers, since the asserts' totals show that each of its 16 removed
// rows and 4 inserted rows is a written slot.
static_assert(px5::applet::countAccessors(detail::kSelvarGwParameters, true) == 240);
// Unchanged from Tavrin at 68, as Selvar removes and inserts no read slot.
static_assert(px5::applet::countAccessors(detail::kSelvarGwParameters, false) == 68);
// Dravos removes 23 rows per port, 46 in all. Six of them are the R rows for RAM address width,
// RAM data width and the second-level fill level, so 40 writers go. It inserts six written
// white-balance coefficient rows, giving 252 − 40 + 6 = 218, and its slot count follows as 297 −
// 46 + 10 = 261.
static_assert(px5::applet::countAccessors(detail::kDravosGwParameters, true) == 218);
// The six removed read rows go, and the four RAM-width reads inserted before each port's
// TapGeometrySorter_SensorWidth row are added back: 68 − 6 + 4 = 66.
static_assert(px5::applet::countAccessors(detail::kDravosGwParameters, false) == 66);

}  // namespace px5::dual_area
