// The slots of the Contact-ID event record, one row per slot in slot order:
// the English source text of each event name. Every slot starts empty.

#include "logical/Alarm/AlarmTextSlot.h"

#include <iterator>

#include "logical/Alarm/AlarmTranslation.h"

namespace corvane {

const AlarmTextSlot kContactIdEventTextSlots[] = {
    {"Instant Alarm"},                                     // 0
    {"Fire Alarm"},                                        // 1
    {"Duress Report"},                                     // 2
    {"24H Silent Alarm"},                                  // 3
    {"24H Audible Alarm"},                                 // 4
    {"24 H Aux Zone Alarm"},                               // 5
    {"24 H Vib Zone Alarm"},                               // 6
    {"Emergency Call Help Alarm"},                         // 7
    {"Perimeter Alarm"},                                   // 8
    {"Internal Delayed Alarm"},                            // 9
    {"Delayed Alarm"},                                     // 10
    {"Device Tampering Alarm"},                            // 11
    {"AC Power Off"},                                      // 12
    {"Low Battery Voltage"},                               // 13
    {"Panel Reset"},                                       // 14
    {"Printer Disconnected"},                              // 15
    {"Telephone Disconnected"},                            // 16
    {"XBUS Module Disconnection"},                         // 17
    {"Disarming"},                                         // 18
    {"Auto Disarming"},                                    // 19
    {"Clear"},                                             // 20
    {"Instant Disarming"},                                 // 21
    {"Key Zone Disarming"},                                // 22
    {"Stay Disarming"},                                    // 23
    {"Activate Trigger by Schedule"},                      // 24
    {"Auto arm/diarm failed."},                            // 25
    {"Failed to activate the trigger."},                   // 26
    {"Failed to deactivate the trigger"},                  // 27
    {"Failed to auto disarm."},                            // 28
    {"Bypass"},                                            // 29
    {"Partition Group Bypass"},                            // 30
    {"Manual Test Report"},                                // 31
    {"Scheduled Test Report"},                             // 32
    {"Enter Programming"},                                 // 33
    {"Exit Programming"},                                  // 34
    {"Emergency Alarm"},                                   // 35
    {"Soft Fire Alarm"},                                   // 36
    {"Soft Burglary Alarm"},                               // 37
    {"Keypad Disconnected"},                               // 38
    {"KBUS Relay Disconnection"},                          // 39
    {"KBUS GP/K Disconnection"},                           // 40
    {"KBUS MN/K Disconnection"},                           // 41
    {"Mobile network Disconnected"},                       // 42
    {"SIM Card Exception"},                                // 43
    {"IP Address Conflict"},                               // 44
    {"Network Disconnected"},                              // 45
    {"Motion Detection Alarm Started"},                    // 46
    {"Tampering Alarm Started"},                           // 47
    {"Video Signal Loss"},                                 // 48
    {"Input/output Format Mismatch"},                      // 49
    {"Video Input Exception"},                             // 50
    {"Hard disk is full."},                                // 51
    {"Hard Disk Exception"},                               // 52
    {"Failed to upload the picture."},                     // 53
    {"Bus Search."},                                       // 54
    {"Bus Register."},                                     // 55
    {"Single-Zone Disarming"},                             // 56
    {"Instant Alarm Recovered"},                           // 57
    {"Fire Alarm Recovered"},                              // 58
    {"24H Silent Alarm Recovered"},                        // 59
    {"24H Audible Alarm Recovered"},                       // 60
    {"24 H Aux Zone Alarm Recovered"},                     // 61
    {"24 H Vib Zone Alarm Recovered"},                     // 62
    {"Emergency Call Help Alarm Restore"},                 // 63
    {"Perimeter Alarm Recovered"},                         // 64
    {"Internal Delayed Alarm Recovered"},                  // 65
    {"Delayed Alarm Recovered"},                           // 66
    {"Device Tampering Alarm Recovered"},                  // 67
    {"Keypad Connected"},                                  // 68
    {"AC Power On"},                                       // 69
    {"Normal Battery Voltage"},                            // 70
    {"Printer Recovered"},                                 // 71
    {"Telephone Connected"},                               // 72
    {"XBUS Module Connection Recovered"},                  // 73
    {"Sensor Tampered"},                                   // 74
    {"Sensor Tamper Recovered"},                           // 75
    {"Arming"},                                            // 76
    {"Auto Arming"},                                       // 77
    {"Instant Arming"},                                    // 78
    {"Key Zone Arming"},                                   // 79
    {"Stay Arming"},                                       // 80
    {"Forced Arming"},                                     // 81
    {"Deactivate Trigger by Schedule"},                    // 82
    {"Bypass Recovered"},                                  // 83
    {"Partition Group Bypass Recovered"},                  // 84
    {"KBUS Relay Connected"},                              // 85
    {"GP/K (on keyboard Bus) Recovered"},                  // 86
    {"MN/K (on keyboard Bus) Recovered"},                  // 87
    {"Mobile network Connected"},                          // 88
    {"SIM Card Recovered"},                                // 89
    {"IP address is normal."},                             // 90
    {"Network is normal."},                                // 91
    {"Motion Detection Alarm Stopped"},                    // 92
    {"Tampering Alarm Stopped"},                           // 93
    {"Video Signal Recovered"},                            // 94
    {"Input/output Format Recovered"},                     // 95
    {"Video Input Recovered"},                             // 96
    {"Hard disk is free."},                                // 97
    {"Hard Disk Recovered"},                               // 98
    {"Single-Zone Arming"},                                // 99
    {"Add Detector"},                                      // 100
    {"Delete Detector"},                                   // 101
    {"Wireless Detector Offline"},                         // 102
    {"Wireless Detector Online"},                          // 103
    {"Wireless Detector Undervoltage"},                    // 104
    {"Wireless Detector Power Recovered"},                 // 105
    {"Bus Shorting Out"},                                  // 106
    {"Bus Shorting Out Recover"},                          // 107
    {"Extend Module Fault"},                               // 108
    {"Extend Module Fault Recover"},                       // 109
    {"Consult"},                                           // 110
    {"Consult Recovered"},                                 // 111
    {"BUS Open-circuit Restored"},                         // 112
    {"TimeOut Zone Alarm"},                                // 113
    {"TimeOut Zone Recover"},                              // 114
    {"Extend Module Remove"},                              // 115
    {"Extend Module Recover"},                             // 116
    {"Extend Module Loss"},                                // 117
    {"Extend Module Loss Recover"},                        // 118
    {"BUS Open Circuit Alarm"},                            // 119
    {"Zone 24H No Theft Alarm"},                           // 120
    {"Zone 24H No Theft Alarm Recovered", kSameAsSource},  // 121
    {"TWenty Four Hour Zone Recovered", kSameAsSource},    // 122
    {"Normal Extension Module Voltage"},                   // 123
    {"Extension Module AC PowerOn"},                       // 124
    {"Battery Test Fault Recovered"},                      // 125
    {"Extension Module Low Voltage"},                      // 126
    {"Extension Module AC Power Down"},                    // 127
    {"Battery Test Fault"},                                // 128
    {"System Around Fault"},                               // 129
    {"User Password Add"},                                 // 130
    {"User Password Delete"},                              // 131
    {"User Password Change"},                              // 132
    {"Cancel"},                                            // 133
    {"Single Zone Arming"},                                // 134
    {"Host Program Changed"},                              // 135
    {"Pace Test Mode"},                                    // 136
    {"Telephone Connection Test"},                         // 137
    {"Keypad Unlocked"},                                   // 138
    {"Keypad Locked"},                                     // 139
    {"Wi-Fi Communication Fault"},                         // 140
    {"RF Signal Exception"},                               // 141
    {"Well Connected Wi-Fi"},                              // 142
    {"Normal RF Signal"},                                  // 143
    {"Wireless Repeater Tampered"},                        // 144
    {"Wireless Repeater Restored"},                        // 145
    {"Zone Open-Circuit Alarm"},                           // 146
    {"Zone Short-Circuit Alarm"},                          // 147
    {"Wireless Repeater Disconnected"},                    // 148
    {"Wireless Repeater Connected"},                       // 149
    {"Network Flow Exceeded"},                             // 150
    {"Delete Extension Module"},                           // 151
    {"Add Extension Module"},                              // 152
    {"Delete Wireless Repeater"},                          // 153
    {"Add Wireless Repeater"},                             // 154
    {"Delete Wireless Siren"},                             // 155
    {"Add Wireless Siren"},                                // 156
    {"Wireless Siren Tampered"},                           // 157
    {"Wireless Siren Restored"},                           // 158
    {"Wireless Siren Disconnected"},                       // 159
    {"Wireless Siren Connected"},                          // 160
};
static_assert(std::size(kContactIdEventTextSlots) == CIDAlarmTranslation::kSlotCount, "one row per slot");

}  // namespace corvane
