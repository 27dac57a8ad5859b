#pragma once
// The HID feature-report layout of chip commands: eight command bytes c0..c7, sent as an
// 8-byte report (report id 0) or, on 9-byte chips, after a leading report id 1; answers use
// the same layout. Pure functions; any thread.
#include <array>
#include <cstdint>

namespace vexa {

enum class ReportSize { Eight, Nine };

namespace ChipReport {

constexpr int kCommandBytes = 8;
constexpr int kMaxReportBytes = 9;
constexpr int kRequestTypeSet = 0x21;
constexpr int kRequestSetReport = 0x09;
constexpr int kRequestTypeGet = 0xA1;
constexpr int kRequestGetReport = 0x01;
constexpr int kTimeoutMs = 1000;

using Command = std::array<uint8_t, kCommandBytes>;
using Report = std::array<uint8_t, kMaxReportBytes>;

int reportLength(ReportSize size);
// wValue of SET_REPORT and GET_REPORT: feature report (0x0300) plus the report id.
int reportValue(ReportSize size);
// The bytes on the wire; the first reportLength(size) bytes are sent.
Report encode(const Command& command, ReportSize size);
// Answer byte cN of a report read back.
uint8_t answerByte(const Report& report, ReportSize size, int n);

Command xdataRead(int address);
Command xdataWrite(int address, uint8_t value);
Command sfrRead(uint8_t reg);
Command sfrWrite(uint8_t reg, uint8_t value);
Command eepromRead(int address);
Command eepromWrite(int address, uint8_t value);
Command flashRead(int address);
Command flashWriteWord(int address, const uint8_t data[4]);
Command flashWriteByte(int address, uint8_t value);
Command flashErase(int sector);

Command setVideoIn(int width, int height, uint8_t colour);
Command setVideoOut(uint8_t code, int width, int height);
Command setTransferMode();
Command setStartTrans(bool on);
Command setVideoOn(bool on);
Command setPowerOn();

} // namespace ChipReport
} // namespace vexa
