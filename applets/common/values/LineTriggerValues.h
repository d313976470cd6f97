// The cached values of the line trigger of one port (handlers/LineTrigger.h).
#pragma once

#include <cstdint>

namespace px5::applet {

// Cached values of one port (fields named after the parameter they hold).
struct LineTriggerValues {
    // Line trigger and ExSync; times in µs.
    std::int32_t lineTriggerMode = 1;        // FG_LINETRIGGERMODE, GRABBER_CONTROLLED
    std::int32_t exsyncOn = 1;               // FG_EXSYNCON, FG_ON
    std::int32_t lineTriggerInSrc = 1;       // FG_LINETRIGGERINSRC, TRGINSRC_GPI_1
    std::int32_t lineTriggerInPolarity = 0;  // FG_LINETRIGGERINPOLARITY, HIGH_ON_ZERO_HIGH
    double lineTriggerDebouncing = 0.112;    // FG_LINETRIGGERDEBOUNCING
    std::int32_t lineDownscale = 1;          // FG_LINE_DOWNSCALE
    std::int32_t lineDownscaleInit = 1;      // FG_LINE_DOWNSCALEINIT
    double linePeriode = 200.0;              // FG_LINEPERIODE
    double lineExposure = 19.0;              // FG_LINEEXPOSURE
    std::int32_t exsyncPolarity = 1;         // FG_EXSYNCPOLARITY, FG_HIGH
    double lineTriggerDelay = 0.0;           // FG_LINETRIGGERDELAY
    // Shaft encoder.
    std::int32_t shaftEncoderOn = 0;                  // FG_SHAFTENCODERON, FG_OFF
    std::int32_t shaftEncoderMode = 1;                // FG_SHAFTENCODERMODE, FILTER_X1
    std::int32_t shaftEncoderInSrc = 2;               // FG_SHAFTENCODERINSRC, TRGINSRC_GPI_2
    std::int32_t shaftEncoderLeading = 0;             // FG_SHAFTENCODERLEADING, SOURCE_A
    std::int32_t shaftEncoderCompensationEnable = 1;  // FG_SHAFTENCODER_COMPENSATION_ENABLE
    std::uint32_t shaftEncoderCompensationCount = 0;  // FG_SHAFTENCODER_COMPENSATION_COUNT
    // Image trigger, flash and software trigger; heights and delays in lines.
    std::int32_t imgTriggerMode = 0;             // FG_IMGTRIGGERMODE, FREE_RUN
    std::int32_t imgTriggerOn = 1;               // FG_IMGTRIGGERON, FG_ON
    std::int32_t flashOn = 1;                    // FG_FLASHON, FG_ON
    std::uint32_t imgTriggerAsyncHeight = 1024;  // FG_IMGTRIGGER_ASYNC_HEIGHT
    std::int32_t imgTriggerInSrc = 0;            // FG_IMGTRIGGERINSRC, TRGINSRC_GPI_0
    std::int32_t imgTriggerInPolarity = 0;       // FG_IMGTRIGGERINPOLARITY
    std::uint32_t imgTriggerGateDelay = 0;       // FG_IMGTRIGGERGATEDELAY
    double imgTriggerDebouncing = 0.112;         // FG_IMGTRIGGERDEBOUNCING, µs
    std::int32_t flashPolarity = 1;              // FG_FLASH_POLARITY, FG_HIGH
    std::uint32_t strobePulseDelay = 0;          // FG_STROBEPULSEDELAY
    std::int32_t sendSoftwareTrigger = 1;        // FG_SENDSOFTWARETRIGGER, FG_APPLY
    std::int32_t setSoftwareTrigger = 0;         // FG_SETSOFTWARETRIGGER, FG_LOW
};

}  // namespace px5::applet
